// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The form's growth on a screen of another resolution: the window font at the resolution, the
// factor from the measured height of "0", and the fitting font's range from the scaled size.

#include "U16Printing.h"

#include "drill/FittingFont.h"
#include "drill/FormScaling.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

struct MulDivRow {
    int number, numerator, denominator, result;
};
constexpr MulDivRow mulDivRows[] = {
    {11, 120, 96, 14},                // 13.75
    {11, 144, 96, 17},                // 16.5: a half goes up
    {11, 192, 96, 22},                // exact
    {35, 21, 13, 57},                 // 56.54
    {35, 17, 13, 46},                 // 45.77
    {429, 17, 13, 561},               // 561.0
    {13, 17, 13, 17},   {1, 1, 2, 1}, // 0.5
    {1, 1, 3, 0},                     // 0.33
    {-1, 1, 2, -1},                   // -0.5: away from zero
    {-3, 1, 2, -2},                   // -1.5
    {3, -1, 2, -2},     {-3, -1, 2, 2}, {0, 17, 13, 0},
};

TEST(FormScaling, MulDivRoundsToNearestWithHalvesAwayFromZero)
{
    for (const MulDivRow &row : mulDivRows) {
        EXPECT_EQ(drill::mulDiv(row.number, row.numerator, row.denominator), row.result)
            << row.number << " * " << row.numerator << " / " << row.denominator;
    }
    // The intermediate product may exceed 32 bits.
    EXPECT_EQ(drill::mulDiv(2000000000, 3, 4), 1500000000);
}

struct ScaleRow {
    const char *name;
    int pixelsPerInch;
    int windowFont;  // the window's font at that resolution
    int textHeight;  // "0" measured in it
    int clientWidth; // 429 scaled
    int largeFont;   // 35 scaled
    int countFont;   // 11 scaled, an own font
    bool changes;
};
constexpr ScaleRow scaleRows[] = {
    {"96 keeps everything", 96, 11, 13, 429, 35, 11, false},
    {"96 keeps everything whatever 0 measures", 96, 11, 15, 429, 35, 11, false},
    {"120 with Wine's Tahoma", 120, 14, 17, 561, 46, 14, true},
    {"144 with Wine's Tahoma", 144, 17, 21, 693, 57, 18, true},
    {"192", 192, 22, 27, 891, 73, 23, true},
    {"100 where 0 still measures 13", 100, 11, 13, 429, 35, 11, false},
    {"72 shrinks", 72, 8, 10, 330, 27, 8, true},
};

TEST(FormScaling, TheTableGrowsByTheMeasuredHeightOverThirteen)
{
    for (const ScaleRow &row : scaleRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(drill::windowFontPixels(11, row.pixelsPerInch), row.windowFont);
        const drill::FormScale scale = drill::formScale(row.pixelsPerInch, row.textHeight);
        EXPECT_EQ(!scale.changesNothing(), row.changes);
        EXPECT_EQ(scale(429), row.clientWidth);
        EXPECT_EQ(scale(35), row.largeFont);
        EXPECT_EQ(scale(11), row.countFont);
        EXPECT_EQ(scale(0), 0);
    }
}

// Every code unit is as wide as the font is high.
int squareUnits(std::u16string_view text, int pixels)
{
    return int(text.size()) * pixels;
}

struct FitRow {
    const char *name;
    int largest;
    std::u16string_view text;
    int availableWidth;
    int pixels;
};
constexpr FitRow fitRows[] = {
    {"fits at the scaled size", 57, u"12", 120, 57},
    {"one pixel too narrow", 57, u"12", 113, 56},
    {"shrinks in whole pixels below 35", 57, u"1234", 120, 30},
    {"stops at 8", 57, u"1234567890123456789", 100, 8},
    {"at 35 as unscaled", 35, u"123", 100, 33},
    {"a largest below 8 is 8", 5, u"1", 100, 8},
};

TEST(FormScaling, FittingFontStartsAtTheScaledSize)
{
    for (const FitRow &row : fitRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(
            drill::fittingFontPixelsFrom(row.largest, row.text, row.availableWidth, squareUnits),
            row.pixels);
    }
    // From 35 it is the unscaled rule.
    for (int width = 0; width < 400; width += 7) {
        EXPECT_EQ(
            drill::fittingFontPixelsFrom(drill::largestFontPixels, u"12345", width, squareUnits),
            drill::fittingFontPixels(u"12345", width, squareUnits));
    }
}

} // namespace
