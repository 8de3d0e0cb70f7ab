// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How a fuzz target turns bytes into text: every byte is the code unit of the same value, except
// 0xFF, whose next two bytes (low first) give any code unit. So plain ASCII seeds read as
// themselves and the fuzzer can still reach surrogates, full-width digits and the rest.

#include "HexText.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>  // std::fprintf
#include <cstdlib> // std::abort
#include <string>
#include <string_view>

namespace fuzzinput {

inline constexpr std::uint8_t escape = 0xFF;

inline std::u16string decodeUnits(const std::uint8_t *data, std::size_t size)
{
    std::u16string text;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] != escape) {
            text += static_cast<char16_t>(data[i]);
        } else if (i + 2 < size) {
            text += static_cast<char16_t>(data[i + 1] | (data[i + 2] << 8));
            i += 2;
        } else {
            break;
        }
    }
    return text;
}

// Splits off the bytes up to the next newline; the rest stays in data and size.
inline std::u16string takeLine(const std::uint8_t *&data, std::size_t &size)
{
    std::size_t length = 0;
    while (length < size && data[length] != '\n') {
        ++length;
    }
    std::u16string line = decodeUnits(data, length);
    const std::size_t taken = length < size ? length + 1 : length;
    data += taken;
    size -= taken;
    return line;
}

[[noreturn]] inline void disagree(const std::string &what)
{
    std::fprintf(stderr, "disagreement: %s\n", what.c_str());
    std::abort();
}

inline std::string quoted(std::u16string_view text)
{
    return "[" + oracle::hexCodeUnits(text) + "]";
}

} // namespace fuzzinput
