// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where a text may be cut without changing how it reads: never inside what a reader takes for
// one character, a letter with its marks, a syllable, a conjunct, an emoji with its joiners,
// skin tone and variation selector, or a flag's two letters. The rule is Unicode's extended
// grapheme clusters, simplified where it would need more than a character's own class: after
// a zero width joiner nothing begins a character of its own.

#include <cstddef>
#include <string_view>

namespace drill {

// No character that a font draws as one is longer, in code units, than this: the longest emoji
// sequences, a family with a skin tone for each, take about thirty. A longer run of marks or
// joiners is no one character on the screen.
inline constexpr std::size_t longestCharacter = 32;

// The end of the character that begins at `start`, which must be a place where one begins; the
// text's size from its end. A lone surrogate is a character of its own.
std::size_t clusterEnd(std::u16string_view text, std::size_t start);

} // namespace drill
