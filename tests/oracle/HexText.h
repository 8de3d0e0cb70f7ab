// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio> // std::snprintf
#include <string>
#include <string_view>

namespace oracle {

// Every code unit as four hexadecimal digits, so that a failure shows blanks, look-alike digits
// and lone surrogates for what they are.
inline std::string hexCodeUnits(std::u16string_view text)
{
    if (text.empty()) {
        return "(empty)";
    }
    std::string out;
    for (const char16_t unit : text) {
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, "%04X", static_cast<unsigned>(unit));
        if (!out.empty()) {
            out += ' ';
        }
        out += buffer;
    }
    return out;
}

} // namespace oracle
