// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace drill {

// The large boxes show a result in a 35-pixel font, which leaves room for about three digits.
// While a text is wider than its box the font shrinks in whole pixels, down to 8, where every
// text of up to 10 characters fits; a text that is still too wide scrolls.
inline constexpr int largestFontPixels = 35;
inline constexpr int smallestFontPixels = 8;

// The largest pixel height, from `largestPixels` (at least smallestFontPixels) down to
// smallestFontPixels, at which `textWidth(text, pixels)` is at most `availableWidth`;
// smallestFontPixels when none is. A form scaled to the screen starts from its scaled size.
template <typename TextWidth>
int fittingFontPixelsFrom(int largestPixels, std::u16string_view text, int availableWidth,
                          TextWidth &&textWidth)
{
    int pixels = largestPixels < smallestFontPixels ? smallestFontPixels : largestPixels;
    while (pixels > smallestFontPixels && textWidth(text, pixels) > availableWidth) {
        --pixels;
    }
    return pixels;
}

// The same from largestFontPixels.
template <typename TextWidth>
int fittingFontPixels(std::u16string_view text, int availableWidth, TextWidth &&textWidth)
{
    return fittingFontPixelsFrom(largestFontPixels, text, availableWidth, textWidth);
}

} // namespace drill
