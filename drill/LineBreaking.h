// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A message too long for the screen is broken into lines once and only the lines in view are
// drawn, so that a page-long verdict costs its length once. The rule lives here; the front-end
// measures, with its own font, how much of a text fits a width.

#include "Utf16.h"

#include <algorithm> // std::min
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
// than the line, after as much as fits, but never inside a surrogate pair; and it holds at least
// one code unit, fitting or not. Each code unit is looked at a bounded number of times beyond what
// the measure costs, so that the cost grows with the text's length.
template <typename FittingUnits>
std::vector<TextLine> breakIntoLines(std::u16string_view text, int width,
                                     FittingUnits &&fittingUnits)
{
    std::vector<TextLine> lines;
    const auto paragraphEndFrom = [text](std::size_t from) {
        return std::min(text.find_first_of(u"\r\n", from), text.size());
    };
    std::size_t start = 0;
    std::size_t paragraphEnd = paragraphEndFrom(0);
    while (start < text.size()) {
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
        if (length > 1 && start + length < text.size() &&
            isHighSurrogate(text[start + length - 1])) {
            --length;
        }
        if (length == 0 && !paragraph.empty()) {
            length = 1;
        }
        lines.push_back({start, length});
        start += length;
        if (start == paragraphEnd && paragraphEnd < text.size()) {
            start += text.substr(paragraphEnd, 2) == u"\r\n" ? 2 : 1;
            if (start == text.size()) {
                lines.push_back({start, 0});
            }
            paragraphEnd = paragraphEndFrom(start);
        }
    }
    return lines;
}

} // namespace drill
