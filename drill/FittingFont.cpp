// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FittingFont.h"

#include "Utf16.h"

namespace drill {

// Out of line: inlined into a caller that measures a short literal, the cut's index on the path
// never taken reads to GCC as out of the literal's bounds.
std::u16string_view measuredBeginningOf(std::u16string_view text)
{
    std::u16string_view first = text.substr(0, measuredBeginning);
    if (first.size() < text.size() && isHighSurrogate(first.back())) {
        first.remove_suffix(1);
    }
    return first;
}

} // namespace drill
