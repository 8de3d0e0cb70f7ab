// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "IntegerToText.h"

#include <algorithm> // std::reverse

namespace drill {

std::u16string intToStr(std::int64_t value)
{
    // The magnitude in unsigned arithmetic, so that the smallest value has one too.
    std::uint64_t magnitude = static_cast<std::uint64_t>(value);
    if (value < 0) {
        magnitude = 0u - magnitude;
    }

    std::u16string text;
    do {
        text += static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) {
        text += u'-';
    }
    std::reverse(text.begin(), text.end());
    return text;
}

} // namespace drill
