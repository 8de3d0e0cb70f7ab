// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DrillState.h"

#include <string>
#include <string_view>

namespace drill {

enum class Verdict { right, wrong };

inline constexpr std::u16string_view verdictPrefix = u"CEVABINIZ:";
inline constexpr std::u16string_view rightSuffix = u" Tebrikler... \u0130\u015Flem Do\u011Fru!";
inline constexpr std::u16string_view wrongSuffix =
    u" Maalesef... \u0130\u015Flem Yanl\u0131\u015F!";

// Right only when the answer is, code unit for code unit, the shown result: no trimming, no
// case folding, no reading as numbers.
Verdict judgeAnswer(std::u16string_view answer, std::u16string_view shownResult);

// The prefix, the answer as typed and the verdict's suffix, joined with nothing between them.
std::u16string verdictMessage(std::u16string_view answer, Verdict verdict);

// Adds one right or one wrong answer to the score.
void countVerdict(DrillState &state, Verdict verdict);

} // namespace drill
