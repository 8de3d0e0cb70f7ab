// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A message too long for the screen is broken into lines once and only the lines in view are
// drawn, so that a page-long verdict costs its length once. The rule lives here; the front-end
// measures, with its own font, how much of a text fits a width.

#include "GraphemeClusters.h"
#include "Utf16.h"

#include <algorithm> // std::min, std::max
#include <cstddef>
#include <string_view>
#include <vector>

namespace drill {

// A line of a text: `length` code units from `start`, its line end not among them.
struct TextLine {
    std::size_t start;
    std::size_t length;

    friend constexpr bool operator==(const TextLine &, const TextLine &) = default;
};

// The lines of `text` at most `width` wide, where `fittingUnits(piece, width)` is how many code
// units from the start of `piece` fit in `width` (it is asked with the rest of a paragraph,
// never an empty one, and should measure no more of it than it needs). A line ends at a line feed,
// a carriage return or "\r\n", which belong to no line; a text ending in one has an empty last
// line, and an empty text none. A line that does not reach its paragraph's end ends after its
// last space, where one lies before the first code unit that does not fit and that code unit
// is no space itself (a space there begins the next line); else, where a word alone is wider
// than the line, after as much as fits. It never ends inside a character as a reader sees it
// (GraphemeClusters.h), a surrogate pair, a letter with its marks, a conjunct, a joined emoji or
// a flag, but before it; and it holds at least one such character, fitting or not, unless that is
// longer than any real one. Each code unit
// is looked at a bounded number of times beyond what the measure costs, so that the cost grows
// with the text's length.
// The first `length` code units of `paragraph` cut back to the end of the last whole character
// among them, or on to the end of the first character where that alone is cut. A run of marks or
// joiners longer than any character a font draws as one is cut where the line is full, between
// code points; nothing past that length is looked at.
inline std::size_t wholeCharactersIn(std::u16string_view paragraph, std::size_t length)
{
    const std::u16string_view looked = paragraph.substr(0, std::max(length, longestCharacter) + 2);
    std::size_t whole = clusterEnd(looked, 0);
    if (whole > length) {
        if (whole <= longestCharacter) {
            return whole;
        }
        std::size_t cut = std::max<std::size_t>(length, 1);
        if (isHighSurrogate(paragraph[cut - 1]) && isLowSurrogate(paragraph[cut])) {
            cut = cut > 1 ? cut - 1 : cut + 1;
        }
        return cut;
    }
    while (whole < length) {
        const std::size_t next = clusterEnd(looked, whole);
        if (next > length) {
            break;
        }
        whole = next;
    }
    return whole;
}

// No more than `mostLines` lines are made, the first of all; what they do not reach is not looked
// at, so that asking whether a text is taller than a height costs only that height's lines.
template <typename FittingUnits>
std::vector<TextLine> breakIntoLines(std::u16string_view text, int width,
                                     FittingUnits &&fittingUnits,
                                     std::size_t mostLines = std::size_t(-1))
{
    std::vector<TextLine> lines;
    const auto paragraphEndFrom = [text](std::size_t from) {
        return std::min(text.find_first_of(u"\r\n", from), text.size());
    };
    std::size_t start = 0;
    std::size_t paragraphEnd = paragraphEndFrom(0);
    while (start < text.size() && lines.size() < mostLines) {
        const std::u16string_view paragraph = text.substr(start, paragraphEnd - start);
        std::size_t length =
            paragraph.empty()
                ? 0
                : std::min<std::size_t>(fittingUnits(paragraph, width), paragraph.size());
        if (length < paragraph.size() && paragraph[length] != u' ') {
            const std::size_t space = paragraph.substr(0, length).find_last_of(u' ');
            if (space != std::u16string_view::npos) {
                length = space + 1;
            }
        }
        if (length < paragraph.size()) {
            length = wholeCharactersIn(paragraph, length);
        }
        lines.push_back({start, length});
        start += length;
        if (start == paragraphEnd && paragraphEnd < text.size()) {
            start += text.substr(paragraphEnd, 2) == u"\r\n" ? 2 : 1;
            if (start == text.size() && lines.size() < mostLines) {
                lines.push_back({start, 0});
            }
            paragraphEnd = paragraphEndFrom(start);
        }
    }
    return lines;
}

} // namespace drill
