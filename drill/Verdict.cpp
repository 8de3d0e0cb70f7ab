// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Verdict.h"

namespace drill {

Verdict judgeAnswer(std::u16string_view answer, std::u16string_view shownResult)
{
    return answer == shownResult ? Verdict::right : Verdict::wrong;
}

std::u16string verdictMessage(std::u16string_view answer, Verdict verdict)
{
    const std::u16string_view suffix = verdict == Verdict::right ? rightSuffix : wrongSuffix;
    std::u16string message;
    message.reserve(verdictPrefix.size() + answer.size() + suffix.size());
    message.append(verdictPrefix).append(answer).append(suffix);
    return message;
}

void countVerdict(DrillState &state, Verdict verdict)
{
    if (verdict == Verdict::right) {
        ++state.DogruSayisi;
    } else {
        ++state.YanlisSayisi;
    }
}

} // namespace drill
