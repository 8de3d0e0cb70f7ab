// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextPieces.h"

#include "GraphemeClusters.h"

#include <algorithm> // std::max

namespace drill {

std::vector<std::size_t> pieceEnds(std::u16string_view text, std::size_t length)
{
    length = std::max<std::size_t>(length, 1);
    const std::size_t reach = length / 8;
    std::vector<std::size_t> ends;
    std::size_t start = 0;
    while (start < text.size()) {
        if (text.size() - start <= length) {
            ends.push_back(text.size());
            break;
        }
        std::size_t wanted = start + length;
        const std::size_t space = text.substr(wanted - reach, reach).find_last_of(u' ');
        if (space != std::u16string_view::npos) {
            wanted = wanted - reach + space + 1;
        }
        std::size_t end = clusterEnd(text, start);
        while (end < wanted) {
            const std::size_t next = clusterEnd(text, end);
            if (next > wanted) {
                break;
            }
            end = next;
        }
        ends.push_back(end);
        start = end;
    }
    return ends;
}

} // namespace drill
