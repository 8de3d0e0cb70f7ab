// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm> // std::clamp
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace drill {

// The large boxes show a result in a 35-pixel font, which leaves room for about three digits.
// While a text is wider than its box the font shrinks in whole pixels, down to 8, where every
// text of up to 10 characters fits; a text that is still too wide scrolls.
inline constexpr int largestFontPixels = 35;
inline constexpr int smallestFontPixels = 8;

// A text longer than this is measured once, at the starting size, and the sizes below are judged
// from that one width: a pasted page then costs one measure, not one at every size. Only a text
// of characters without width is this long and still fits a large box at some size.
inline constexpr std::size_t longestTextMeasuredAtEverySize = 256;

// The largest pixel height, from `largestPixels` (at least smallestFontPixels) down to
// smallestFontPixels, at which `textWidth(text, pixels)` is at most `availableWidth`;
// smallestFontPixels when none is. A form scaled to the screen starts from its scaled size.
// A text longer than longestTextMeasuredAtEverySize is measured at the starting size only, and
// takes the largest smaller size at which that width, shrunk in proportion to the size, fits.
template <typename TextWidth>
int fittingFontPixelsFrom(int largestPixels, std::u16string_view text, int availableWidth,
                          TextWidth &&textWidth)
{
    int pixels = largestPixels < smallestFontPixels ? smallestFontPixels : largestPixels;
    if (pixels == smallestFontPixels) {
        return pixels;
    }
    const int widest = textWidth(text, pixels);
    if (widest <= availableWidth) {
        return pixels;
    }
    if (text.size() > longestTextMeasuredAtEverySize) {
        const std::int64_t proportional =
            availableWidth <= 0 ? 0 : std::int64_t(availableWidth) * pixels / widest;
        return int(std::clamp<std::int64_t>(proportional, smallestFontPixels, pixels - 1));
    }
    do {
        --pixels;
    } while (pixels > smallestFontPixels && textWidth(text, pixels) > availableWidth);
    return pixels;
}

// The same from largestFontPixels.
template <typename TextWidth>
int fittingFontPixels(std::u16string_view text, int availableWidth, TextWidth &&textWidth)
{
    return fittingFontPixelsFrom(largestFontPixels, text, availableWidth, textWidth);
}

} // namespace drill
