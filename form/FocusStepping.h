// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where Tab, Shift+Tab and the arrow keys move the focus, as the class library's forms move it,
// over the table's tab sequence. Which control may take the focus at the moment (the selected
// radio button alone being its group's tab stop, a hidden or disabled control none) only a
// front-end knows, so it answers through the predicate, asked with a row of `controls`.

#include "MainFormTable.h"

#include <algorithm> // std::find
#include <cstddef>
#include <optional>

namespace form {

namespace detail {

// The place of `row` in the tab sequence, or tabSequence.size() when it has none.
constexpr std::size_t placeInTabSequence(std::size_t row)
{
    return std::size_t(std::find(tabSequence.begin(), tabSequence.end(), row) -
                       tabSequence.begin());
}

} // namespace detail

// The row that Tab (forward) or Shift+Tab reaches from `fromRow`: the next row of the tab
// sequence, round and round, that `isTabStop(row)` accepts. From a row that the predicate
// refuses, the search starts at its place all the same; from a row not in the sequence (or no
// row), at the sequence's start going forward, at its end going back. It is `fromRow` itself
// where that is the only row accepted, and nothing where no row is.
template <typename Predicate>
std::optional<std::size_t> nextTabStop(std::size_t fromRow, bool forward, Predicate &&isTabStop)
{
    const std::size_t count = tabSequence.size();
    std::size_t place = detail::placeInTabSequence(fromRow);
    if (place == count && forward) {
        place = count - 1; // the step forward goes to the first
    }
    for (std::size_t step = 0; step < count; ++step) {
        place = (place + (forward ? 1 : count - 1)) % count;
        if (isTabStop(tabSequence[place])) {
            return tabSequence[place];
        }
    }
    return std::nullopt;
}

// The row that an arrow key (Right and Down forward, Left and Up back) reaches from `fromRow`:
// the next row of the tab sequence with the same parent, round and round, that
// `canTakeFocus(row)` accepts. A row that the predicate refuses still has its place among its
// siblings. It is `fromRow` itself where that is the only sibling accepted; nothing where none
// is, or where `fromRow` is not in the sequence.
template <typename Predicate>
std::optional<std::size_t> nextSibling(std::size_t fromRow, bool forward, Predicate &&canTakeFocus)
{
    const std::size_t count = tabSequence.size();
    std::size_t place = detail::placeInTabSequence(fromRow);
    if (place == count) {
        return std::nullopt;
    }
    const std::string_view parent = controls[fromRow].parent;
    for (std::size_t step = 0; step < count; ++step) {
        place = (place + (forward ? 1 : count - 1)) % count;
        const std::size_t row = tabSequence[place];
        if (controls[row].parent == parent && canTakeFocus(row)) {
            return row;
        }
    }
    return std::nullopt;
}

} // namespace form
