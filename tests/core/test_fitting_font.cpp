// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The font size of the large boxes: the largest whole pixel size from 35 down to 8 at which the
// text fits, measured here with a fake of fixed width per code unit so that every row's size
// follows by hand from the rule.

#include "U16Printing.h"

#include "drill/FittingFont.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Every code unit is as wide as the font is high.
int squareUnits(std::u16string_view text, int pixels)
{
    return int(text.size()) * pixels;
}

struct FitRow {
    const char *name;
    std::u16string_view text;
    int availableWidth;
    int pixels;
};

void PrintTo(const FitRow &row, std::ostream *os)
{
    *os << row.name << ": " << testtext::describe(row.text) << " in " << row.availableWidth
        << " pixels";
}

class FittingFont : public ::testing::TestWithParam<FitRow> {};

TEST_P(FittingFont, largestSizeAtWhichTheTextFits)
{
    const FitRow &row = GetParam();
    EXPECT_EQ(drill::fittingFontPixels(row.text, row.availableWidth, squareUnits), row.pixels);
}

// clang-format off
const FitRow rows[] = {
    {"fits at 35 exactly", u"15", 70, 35},
    {"fits at 35 with room", u"1", 60, 35},
    {"one pixel short takes 34", u"15", 69, 34},
    {"first fitting size, not one less", u"9801", 100, 25},
    {"one pixel below a size takes the next", u"9801", 99, 24},
    {"fits at 8 exactly", u"9999800001", 80, 8},
    {"ten units just too wide stay at 8", u"9999800001", 79, 8},
    {"never fits stops at 8", u"4611686014132420609", 52, 8},
    {"no room at all stops at 8", u"1", 0, 8},
    {"negative room stops at 8", u"1", -5, 8},
    {"empty text keeps 35", u"", 52, 35},
    {"empty text in no room keeps 35", u"", 0, 35},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rows, FittingFont, ::testing::ValuesIn(rows), testtext::RowName{});

TEST(FittingFontMeasuring, asksFromTheLargestSizeDownAndStopsAtTheFirstFit)
{
    std::vector<int> asked;
    const std::u16string_view text = u"-590";
    const int pixels =
        drill::fittingFontPixels(text, 120, [&](std::u16string_view measured, int size) {
            EXPECT_EQ(measured, text);
            asked.push_back(size);
            return squareUnits(measured, size);
        });
    EXPECT_EQ(pixels, 30);
    const std::vector<int> expected = {35, 34, 33, 32, 31, 30};
    EXPECT_EQ(asked, expected);
}

TEST(FittingFontMeasuring, neverAsksBelowTheSmallestSize)
{
    std::vector<int> asked;
    const int pixels =
        drill::fittingFontPixels(u"never fits", 1, [&](std::u16string_view, int size) {
            asked.push_back(size);
            return 1000;
        });
    EXPECT_EQ(pixels, drill::smallestFontPixels);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front(), drill::largestFontPixels);
    for (const int size : asked) {
        EXPECT_GE(size, drill::smallestFontPixels);
    }
}

// A long text, as pasted: its beginning measured at the starting size, and the whole of it only
// where the beginning alone does not rule out every size above the smallest; never at a second
// size. At a measure in proportion to the size that is the size measuring every size would give.
struct LongRow {
    const char *name;
    std::size_t length;
    int largest;
    int availableWidth;
    int pixels;
    bool measuredWhole;
};

// clang-format off
const LongRow longRows[] = {
    {"a pasted page stops at 8 on its beginning", 100000, 35, 52, 8, false},
    {"just longer than measured at every size", 257, 35, 52, 8, false},
    {"fits at the start", 257, 35, 257 * 35, 35, true},
    {"one pixel short takes the next size", 257, 35, 257 * 35 - 1, 34, true},
    {"halfway down", 300, 35, 300 * 20 + 150, 20, true},
    {"from a scaled start", 1000, 57, 1000 * 40, 40, true},
    {"no room stops at 8", 1000, 35, 0, 8, false},
    {"negative room stops at 8", 1000, 35, -5, 8, false},
};
// clang-format on

TEST(FittingFontLongText, measuredOnceAndSizedInProportion)
{
    for (const LongRow &row : longRows) {
        SCOPED_TRACE(row.name);
        const std::u16string text(row.length, u'1');
        std::vector<std::size_t> lengths;
        const int pixels = drill::fittingFontPixelsFrom(
            row.largest, text, row.availableWidth, [&](std::u16string_view measured, int size) {
                EXPECT_EQ(size, row.largest);
                lengths.push_back(measured.size());
                return squareUnits(measured, size);
            });
        EXPECT_EQ(pixels, row.pixels);
        std::vector<std::size_t> expected{drill::measuredBeginning};
        if (row.measuredWhole) {
            expected.push_back(row.length);
        }
        EXPECT_EQ(lengths, expected);
        // Measured at every size, the same text in the same room takes the same size.
        int stepped = row.largest;
        while (stepped > drill::smallestFontPixels &&
               squareUnits(text, stepped) > row.availableWidth) {
            --stepped;
        }
        EXPECT_EQ(pixels, stepped);
    }
}

TEST(FittingFontLongText, theBeginningIsNotCutInsideASurrogatePair)
{
    std::u16string text;
    while (text.size() < 1000) {
        text += u"a😀";
    }
    std::vector<std::u16string_view> measured;
    drill::fittingFontPixels(text, 52, [&](std::u16string_view shown, int size) {
        measured.push_back(shown);
        return squareUnits(shown, size);
    });
    ASSERT_FALSE(measured.empty());
    const char16_t last = measured.front().back();
    EXPECT_FALSE(last >= 0xD800 && last <= 0xDBFF);
}

TEST(FittingFontLongText, theLongestTextMeasuredAtEverySizeStillIs)
{
    const std::u16string text(drill::longestTextMeasuredAtEverySize, u'1');
    int measures = 0;
    const int pixels =
        drill::fittingFontPixels(text, 52, [&](std::u16string_view measured, int size) {
            ++measures;
            return squareUnits(measured, size);
        });
    EXPECT_EQ(pixels, drill::smallestFontPixels);
    EXPECT_EQ(measures, drill::largestFontPixels - drill::smallestFontPixels);
}

TEST(FittingFontLongText, aWiderMeasureAtSmallSizesIsNotMeasuredAgain)
{
    // A font whose small sizes are relatively wider (hinting rounds each advance up) is measured
    // at the starting size only; the size is judged from there.
    const std::u16string text(1000, u'1');
    std::vector<int> asked;
    const int pixels =
        drill::fittingFontPixels(text, 1000 * 20, [&](std::u16string_view measured, int size) {
            asked.push_back(size);
            return int(measured.size()) * (size + 2);
        });
    // Its beginning, then the whole of it, both at the starting size.
    EXPECT_EQ(asked, std::vector<int>(2, drill::largestFontPixels));
    EXPECT_EQ(pixels, 1000 * 20 * drill::largestFontPixels / (1000 * 37));
}

TEST(FittingFontLimits, thirtyFiveDownToEight)
{
    EXPECT_EQ(drill::largestFontPixels, 35);
    EXPECT_EQ(drill::smallestFontPixels, 8);
}

// The beginning of a long text that is measured first, cut where no half of a pair is left.
struct BeginningRow {
    const char *name;
    std::u16string text;
    std::size_t length;
};

void PrintTo(const BeginningRow &row, std::ostream *os)
{
    *os << row.name << ": " << row.text.size() << " code units";
}

class MeasuredBeginning : public ::testing::TestWithParam<BeginningRow> {};

TEST_P(MeasuredBeginning, isTheFirstCodeUnitsNoPairCut)
{
    const BeginningRow &row = GetParam();
    const std::u16string_view beginning = drill::measuredBeginningOf(row.text);
    EXPECT_EQ(beginning.data(), row.text.data());
    EXPECT_EQ(beginning.size(), row.length);
}

const BeginningRow beginningRows[] = {
    {"empty text", u"", 0},
    {"short text whole", u"12345", 5},
    {"as long as the beginning, whole", std::u16string(64, u'1'), 64},
    {"one longer, cut", std::u16string(65, u'1'), 64},
    {"pasted page, cut", std::u16string(100000, u'1'), 64},
    {"pair across the cut, before it", std::u16string(63, u'1') + u"\U0001F600", 63},
    {"pair just before the cut, kept", std::u16string(62, u'1') + u"\U0001F600" + u"1", 64},
    {"lone high surrogate ending the text, kept", std::u16string(63, u'1') + u"\xD83D", 64},
};

INSTANTIATE_TEST_SUITE_P(Rows, MeasuredBeginning, ::testing::ValuesIn(beginningRows),
                         testtext::RowName{});

// A long text judged by its beginning where that alone is too wide by more than a pixel per
// pixel of the size; else measured whole.
struct JudgedRow {
    const char *name;
    std::size_t length;
    int availableWidth;
    std::vector<std::size_t> measured;
    int width;
};

void PrintTo(const JudgedRow &row, std::ostream *os)
{
    *os << row.name << ": " << row.length << " code units in " << row.availableWidth
        << " pixels at 10";
}

class WidthJudgedByBeginning : public ::testing::TestWithParam<JudgedRow> {};

TEST_P(WidthJudgedByBeginning, measuresTheBeginningFirstOnlyWhereItCanDecide)
{
    const JudgedRow &row = GetParam();
    const std::u16string text(row.length, u'1');
    std::vector<std::size_t> measured;
    const int width = drill::widthJudgedByBeginning(text, 10, row.availableWidth,
                                                    [&](std::u16string_view shown, int size) {
                                                        EXPECT_EQ(size, 10);
                                                        measured.push_back(shown.size());
                                                        return squareUnits(shown, size);
                                                    });
    EXPECT_EQ(measured, row.measured);
    EXPECT_EQ(width, row.width);
}

// clang-format off
const JudgedRow judgedRows[] = {
    {"as long as the beginning, measured whole", 64, 10, {64}, 640},
    {"short text measured whole", 10, 10, {10}, 100},
    {"beginning too wide stands for the whole", 65, 10, {64}, 640},
    {"pasted page judged by its beginning", 100000, 52, {64}, 640},
    {"beginning one pixel within the margin, measured whole", 1000, 631, {64, 1000}, 10000},
    {"beginning at the margin exactly, measured whole", 1000, 630, {64, 1000}, 10000},
    {"beginning one pixel past the margin", 1000, 629, {64}, 640},
    {"room for all of it, measured whole", 1000, 10000, {64, 1000}, 10000},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rows, WidthJudgedByBeginning, ::testing::ValuesIn(judgedRows),
                         testtext::RowName{});

} // namespace
