// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How a form laid out in pixels at 96 pixels per inch grows on a screen of another resolution.
// The front-end measures; this only computes, so that the rule is the same wherever it is used.

#include <cstdint>

namespace drill {

inline constexpr int designPixelsPerInch = 96;
// The height of "0" in the window's font at 96 pixels per inch, which the layout was made for.
inline constexpr int designTextHeight = 13;

// number * numerator / denominator, rounded to the nearest whole number with halves away from
// zero, as Windows' MulDiv rounds. The denominator is not 0.
constexpr int mulDiv(int number, int numerator, int denominator)
{
    std::int64_t product = std::int64_t(number) * numerator;
    std::int64_t divisor = denominator;
    const bool negative = (product < 0) != (divisor < 0);
    product = product < 0 ? -product : product;
    divisor = divisor < 0 ? -divisor : divisor;
    const std::int64_t rounded = (product * 2 + divisor) / (divisor * 2);
    return int(negative ? -rounded : rounded);
}

// The window's font height at the screen's resolution: the same at 96.
constexpr int windowFontPixels(int designPixels, int pixelsPerInch)
{
    return pixelsPerInch == designPixelsPerInch
               ? designPixels
               : mulDiv(designPixels, pixelsPerInch, designPixelsPerInch);
}

// The factor every position, size and own font of the form is multiplied by.
struct FormScale {
    int textHeight = designTextHeight; // of "0" in the window's font on this screen

    constexpr bool changesNothing() const { return textHeight == designTextHeight; }
    constexpr int operator()(int designValue) const
    {
        return changesNothing() ? designValue : mulDiv(designValue, textHeight, designTextHeight);
    }
};

// The scale for a screen of that resolution, where "0" in the window's font (scaled to it by
// windowFontPixels) measures `measuredTextHeight`; at 96 nothing changes, whatever it measures.
constexpr FormScale formScale(int pixelsPerInch, int measuredTextHeight)
{
    if (pixelsPerInch == designPixelsPerInch || measuredTextHeight <= 0) {
        return {};
    }
    return {measuredTextHeight};
}

} // namespace drill
