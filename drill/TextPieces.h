// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A message too long for a toolkit to lay out at once is shown in pieces, each a paragraph that
// is laid out on its own as it comes into view: a toolkit lays a paragraph out at a cost that grows
// faster than its length where the text has no spaces, changes direction at every character or
// is one long word of joined letters. The rule for where the pieces end lives here.

#include <cstddef>
#include <string_view>
#include <vector>

namespace drill {

// The longest piece, in code units, but for a character longer than that alone.
inline constexpr std::size_t pieceLength = 256;

// Where the pieces of `text` end, in order, the last at the text's end; none for an empty text.
// A piece is the rest of the text where that is at most `length` code units long; else it ends
// after the last space among its last eighth of `length`, or at `length`, moved back to where the
// character it falls in begins (drill/GraphemeClusters.h), so that no character is cut in two; a
// character longer than `length` from the piece's start is a piece of its own. Each code unit is
// looked at a bounded number of times, so that the cost grows with the text's length.
std::vector<std::size_t> pieceEnds(std::u16string_view text, std::size_t length = pieceLength);

} // namespace drill
