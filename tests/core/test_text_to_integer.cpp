// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "U16Printing.h"

#include "drill/TextToInteger.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string_view>

namespace {

using namespace std::string_view_literals; // rows with an embedded NUL need their full length

constexpr std::int32_t intMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t intMax = std::numeric_limits<std::int32_t>::max();

// Given as the default, so that a text that fails cannot pass for one that converts to 0.
constexpr std::int32_t notConverted = -13579;

struct ConversionRow {
    const char *name;
    std::u16string_view text;
    std::optional<std::int32_t> value; // nothing when the text does not convert
};

void PrintTo(const ConversionRow &row, std::ostream *os)
{
    *os << row.name << ": " << testtext::describe(row.text);
}

class TextToInteger : public ::testing::TestWithParam<ConversionRow> {};

TEST_P(TextToInteger, convertsTheWholeTextOrFails)
{
    const ConversionRow &row = GetParam();
    EXPECT_EQ(drill::tryStrToInt(row.text), row.value);
    EXPECT_EQ(drill::strToIntDef(row.text, notConverted), row.value.value_or(notConverted));
}

TEST(TextToIntegerDefault, aFailedTextGivesExactlyTheDefault)
{
    EXPECT_EQ(drill::strToIntDef(u"", 0), 0);
    EXPECT_EQ(drill::strToIntDef(u"", intMin), intMin);
    EXPECT_EQ(drill::strToIntDef(u"x", intMax), intMax);
}

// clang-format off
const ConversionRow decimalRows[] = {
    {"INT_MAX", u"2147483647", intMax},
    {"one past INT_MAX fails", u"2147483648", std::nullopt},
    {"INT_MIN", u"-2147483648", intMin},
    {"one past INT_MIN fails", u"-2147483649", std::nullopt},
    {"INT_MAX after plus", u"+2147483647", intMax},
    {"INT_MIN magnitude after plus fails", u"+2147483648", std::nullopt},
    {"INT_MIN with leading zeros", u"-00000000002147483648", intMin},
    {"one past INT_MAX with leading zeros fails", u"0002147483648", std::nullopt},
    {"2 to the 32 fails rather than wrapping to 0", u"4294967296", std::nullopt},
    {"2 to the 32 minus 1 fails rather than wrapping to -1", u"4294967295", std::nullopt},
    {"eleven nines fail", u"99999999999", std::nullopt},
    {"2 to the 64 plus 1 fails rather than wrapping to 1", u"18446744073709551617", std::nullopt},
    {"thirty digits fail", u"-123456789012345678901234567890", std::nullopt},
    {"twelve", u"12", 12},
    {"zero", u"0", 0},
    {"minus zero", u"-0", 0},
    {"plus zero", u"+0", 0},
    {"leading zeros", u"0000000000000007", 7},
    {"more leading zeros than 64 bits hold", u"000000000000000000000000000000042", 42},
    {"a leading zero is not octal", u"010", 10},
    {"08 is decimal", u"08", 8},
};

const ConversionRow hexadecimalRows[] = {
    {"hex INT_MAX", u"$7FFFFFFF", intMax},
    {"hex INT_MIN pattern", u"$80000000", intMin},
    {"hex all ones is -1", u"$FFFFFFFF", -1},
    {"nine significant hex digits fail", u"$100000000", std::nullopt},
    {"hex 2 to the 64 fails rather than wrapping to 0", u"$10000000000000000", std::nullopt},
    {"hex 2 to the 64 plus 15 fails rather than wrapping to 15", u"0x1000000000000000F", std::nullopt},
    {"hex INT_MIN pattern negated stays INT_MIN", u"-$80000000", intMin},
    {"hex all ones negated is 1", u"-$FFFFFFFF", 1},
    {"hex one negated", u"-$1", -1},
    {"hex negation wraps to INT_MAX", u"-0x80000001", intMax},
    {"hex after plus", u"+$FFFFFFFF", -1},
    {"hex leading zeros beyond eight digits", u"$00000000FF", 255},
    {"hex all ones after leading zeros", u"0X0000000000FFFFFFFF", -1},
    {"dollar prefix", u"$1F", 31},
    {"dollar prefix lower-case digits", u"$1f", 31},
    {"x prefix", u"x1F", 31},
    {"X prefix", u"X1F", 31},
    {"0x prefix", u"0x1F", 31},
    {"0X prefix", u"0X1F", 31},
    {"hex after sign", u"-0x10", -16},
    {"hex after spaces and sign", u"  -$10", -16},
    {"hex letters of both cases", u"$aBcDeF", 0xABCDEF},
    {"hex zero", u"$0", 0},
    {"dollar alone fails", u"$", std::nullopt},
    {"x alone fails", u"x", std::nullopt},
    {"0x alone fails", u"0x", std::nullopt},
    {"minus and dollar alone fail", u"-$", std::nullopt},
    {"G after dollar fails", u"$G", std::nullopt},
    {"g after 0x fails", u"0xg", std::nullopt},
    {"G after hex digits fails", u"$1FG", std::nullopt},
    {"prefix after a zero digit fails", u"00x5", std::nullopt},
    {"dollar after a digit fails", u"0$5", std::nullopt},
    {"minus after prefix fails", u"$-5", std::nullopt},
    {"plus after prefix fails", u"0x+5", std::nullopt},
    {"two prefixes fail", u"$x5", std::nullopt},
    {"repeated 0x prefix fails", u"0x0x5", std::nullopt},
    {"space after prefix fails", u"$ 5", std::nullopt},
    {"space inside 0x fails", u"0 x5", std::nullopt},
    {"hex letters without prefix fail", u"FF", std::nullopt},
    {"h suffix is no prefix", u"1Fh", std::nullopt},
    {"hash is no prefix", u"#1F", std::nullopt},
};

const ConversionRow blankAndSignRows[] = {
    {"empty text fails", u"", std::nullopt},
    {"three spaces fail", u"   ", std::nullopt},
    {"leading spaces", u"  12", 12},
    {"trailing space fails", u"12 ", std::nullopt},
    {"leading tab fails", u"\t12", std::nullopt},
    {"trailing tab fails", u"12\t", std::nullopt},
    {"leading line feed fails", u"\n12", std::nullopt},
    {"trailing carriage return fails", u"12\r", std::nullopt},
    {"no-break space fails", u"\u00A012", std::nullopt},
    {"ideographic space fails", u"\u300012", std::nullopt},
    {"space inside numeral fails", u"1 2", std::nullopt},
    {"plus", u"+12", 12},
    {"minus", u"-12", -12},
    {"space then minus", u" -12", -12},
    {"space after sign fails", u"- 12", std::nullopt},
    {"plus then minus fails", u"+-12", std::nullopt},
    {"minus then plus fails", u"-+12", std::nullopt},
    {"two minus signs fail", u"--12", std::nullopt},
    {"two plus signs fail", u"++12", std::nullopt},
    {"minus alone fails", u"-", std::nullopt},
    {"plus alone fails", u"+", std::nullopt},
    {"spaces then minus alone fail", u"  -", std::nullopt},
    {"sign after digits fails", u"12-", std::nullopt},
    {"U+2212 minus fails", u"\u221212", std::nullopt},
    {"en dash fails", u"\u201312", std::nullopt},
    {"full-width plus fails", u"\uFF0B12", std::nullopt},
};

const ConversionRow malformedRows[] = {
    {"decimal point fails", u"1.5", std::nullopt},
    {"trailing decimal point fails", u"12.", std::nullopt},
    {"comma fails", u"1,000", std::nullopt},
    {"dot grouping fails", u"1.000", std::nullopt},
    {"apostrophe grouping fails", u"1'000", std::nullopt},
    {"underscore grouping fails", u"1_000", std::nullopt},
    {"exponent fails", u"1e3", std::nullopt},
    {"letter after digits fails", u"12a", std::nullopt},
    {"letter before digits fails", u"a12", std::nullopt},
    {"binary prefix fails", u"0b101", std::nullopt},
};

// Each code unit counts by its whole 16 bits: several rows hold one whose low byte alone would
// read as a digit, a blank, a sign or a prefix.
const ConversionRow foreignCodeUnitRows[] = {
    {"dotless i in place of 1 fails", u"\u01312", std::nullopt},
    {"dotted capital I in place of 0 fails", u"1\u0130", std::nullopt},
    {"full-width digits fail", u"\uFF11\uFF12", std::nullopt},
    {"Arabic-Indic digit fails", u"\u0660", std::nullopt},
    {"Arabic-Indic digit after a digit fails", u"1\u0660", std::nullopt},
    {"Devanagari digit fails", u"\u0967", std::nullopt},
    {"digit outside the basic plane fails", u"\U0001D7CF", std::nullopt},
    {"lone high surrogate fails", u"1\xD800" u"2", std::nullopt},
    {"lone low surrogate fails", u"12\xDC00", std::nullopt},
    {"lone surrogate alone fails", u"\xD800", std::nullopt},
    {"embedded NUL fails", u"1\0" u"2"sv, std::nullopt},
    {"trailing NUL fails", u"12\0"sv, std::nullopt},
    {"leading NUL fails", u"\0" u"12"sv, std::nullopt},
    {"low byte of a space fails", u"\u012012", std::nullopt},
    {"low byte of a minus fails", u"\u012D12", std::nullopt},
    {"low byte of a plus fails", u"\u012B12", std::nullopt},
    {"low byte of a dollar fails", u"\u01241F", std::nullopt},
    {"low byte of an x fails", u"0\u01781F", std::nullopt},
    {"low byte of a hex digit fails", u"$1\u0146", std::nullopt},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Decimal, TextToInteger, ::testing::ValuesIn(decimalRows),
                         testtext::RowName{});
INSTANTIATE_TEST_SUITE_P(Hexadecimal, TextToInteger, ::testing::ValuesIn(hexadecimalRows),
                         testtext::RowName{});
INSTANTIATE_TEST_SUITE_P(BlanksAndSigns, TextToInteger, ::testing::ValuesIn(blankAndSignRows),
                         testtext::RowName{});
INSTANTIATE_TEST_SUITE_P(Malformed, TextToInteger, ::testing::ValuesIn(malformedRows),
                         testtext::RowName{});
INSTANTIATE_TEST_SUITE_P(ForeignCodeUnits, TextToInteger, ::testing::ValuesIn(foreignCodeUnitRows),
                         testtext::RowName{});

} // namespace
