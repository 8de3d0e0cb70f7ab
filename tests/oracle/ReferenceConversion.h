// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace oracle {

// The parts of a text that has the form of a number, as views into that text.
struct NumeralForm {
    std::size_t leadingSpaces = 0;
    std::u16string_view sign;   // empty, "+" or "-"
    std::u16string_view prefix; // empty for decimal, else the hexadecimal prefix as written
    std::u16string_view digits; // at least one, leading zeros included
    unsigned base = 10;

    bool negative() const { return sign == u"-"; }
};

// Matches the whole text against every way of writing a number; nothing when none fits.
std::optional<NumeralForm> matchNumeral(std::u16string_view text);

// The value that the text converts to, or nothing when it does not convert: not of the form,
// or out of range.
std::optional<std::int32_t> referenceTryStrToInt(std::u16string_view text);

} // namespace oracle
