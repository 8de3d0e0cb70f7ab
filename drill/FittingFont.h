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

// A text longer than this is not measured at every size: first its beginning alone, which for a
// pasted page is already too wide at the smallest size; else the whole of it once, at the
// starting size, the sizes below judged from that one width. Only a text of characters without
// width is this long and still fits a large box at some size.
inline constexpr std::size_t longestTextMeasuredAtEverySize = 256;
// The beginning of a long text that is measured first.
inline constexpr std::size_t measuredBeginning = 64;

// The beginning of a long text that is measured first: its first measuredBeginning code units,
// less a high surrogate at the cut, so that no half of a pair is measured.
std::u16string_view measuredBeginningOf(std::u16string_view text);

// A measure for a front-end whose own measure costs the length of what it measures, at every
// size: a text longer than measuredBeginning is first measured by its beginning, and where that
// alone is wider than `availableWidth` with a pixel per pixel of the size to spare (for a
// kerning pair or a cluster cut at its end), its width stands for the whole text's, which is too
// wide all the same; else the whole text is measured. At a size where the text fits, it is the
// whole text's width.
template <typename TextWidth>
int widthJudgedByBeginning(std::u16string_view text, int pixels, int availableWidth,
                           TextWidth &&textWidth)
{
    if (text.size() > measuredBeginning) {
        const int beginning = textWidth(measuredBeginningOf(text), pixels);
        if (std::int64_t(beginning) > std::int64_t(availableWidth) + pixels) {
            return beginning;
        }
    }
    return textWidth(text, pixels);
}

// The largest pixel height, from `largestPixels` (at least smallestFontPixels) down to
// smallestFontPixels, at which `textWidth(text, pixels)` is at most `availableWidth`;
// smallestFontPixels when none is. A form scaled to the screen starts from its scaled size.
// A text longer than longestTextMeasuredAtEverySize takes the smallest size where its
// beginning at the starting size, less a pixel per pixel of the size for a kerning pair or a
// cluster cut at its end, shrunk in proportion to the size, is still wider than the room at the
// size above the smallest; else it is measured whole at the starting size and takes the largest
// smaller size at which that width, shrunk in proportion, fits.
template <typename TextWidth>
int fittingFontPixelsFrom(int largestPixels, std::u16string_view text, int availableWidth,
                          TextWidth &&textWidth)
{
    int pixels = largestPixels < smallestFontPixels ? smallestFontPixels : largestPixels;
    if (pixels == smallestFontPixels) {
        return pixels;
    }
    const bool longText = text.size() > longestTextMeasuredAtEverySize;
    if (longText) {
        const std::int64_t beginning =
            std::int64_t(textWidth(measuredBeginningOf(text), pixels)) - pixels;
        if (beginning * (smallestFontPixels + 1) > std::int64_t(availableWidth) * pixels) {
            return smallestFontPixels;
        }
    }
    const int widest = textWidth(text, pixels);
    if (widest <= availableWidth) {
        return pixels;
    }
    if (longText) {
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
