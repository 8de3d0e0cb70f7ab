// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace drill {

// The whole text as a 32-bit signed integer, or nothing when it does not convert: leading
// U+0020 spaces, at most one sign, then a decimal numeral or a hexadecimal one after "$", "x",
// "X", "0x" or "0X", and nothing after it.
std::optional<std::int32_t> tryStrToInt(std::u16string_view text);

// The same, with the value to give when the text does not convert.
std::int32_t strToIntDef(std::u16string_view text, std::int32_t defaultValue);

} // namespace drill
