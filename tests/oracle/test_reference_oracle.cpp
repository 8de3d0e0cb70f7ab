// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The oracle alone against cases worked out by hand, so that it and the production code cannot
// agree on a misreading of the rules without one of these rows failing.

#include "HexText.h"
#include "ReferenceCheck.h"
#include "ReferenceConversion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace std::string_view_literals; // rows with an embedded NUL need their full length

struct ConversionRow {
    const char *name;
    std::u16string_view text;
    std::optional<std::int32_t> value;
};

constexpr std::optional<std::int32_t> fails = std::nullopt;
constexpr char16_t loneSurrogate[] = {u'1', char16_t{0xD800}, u'2'};

const ConversionRow conversionRows[] = {
    {"largest decimal", u"2147483647", 2147483647},
    {"one past the largest", u"2147483648", fails},
    {"one past the largest after plus", u"+2147483648", fails},
    {"smallest decimal", u"-2147483648", -2147483647 - 1},
    {"one below the smallest", u"-2147483649", fails},
    {"largest after leading zeros", u"000000000002147483647", 2147483647},
    {"one past the largest after leading zeros", u"00000000000000000002147483648", fails},
    {"eleven digits", u"99999999999", fails},
    {"twenty digits", u"18446744073709551616", fails},
    {"empty text", u"", fails},
    {"spaces only", u"   ", fails},
    {"plain", u"12", 12},
    {"leading spaces", u"  12", 12},
    {"trailing space fails", u"12 ", fails},
    {"tab before fails", u"\t12", fails},
    {"no-break space before fails", u"\u00A012", fails},
    {"plus", u"+12", 12},
    {"minus", u"-12", -12},
    {"space then minus", u" -12", -12},
    {"space after sign fails", u"- 12", fails},
    {"two signs fail", u"+-12", fails},
    {"sign alone fails", u"-", fails},
    {"minus zero", u"-0", 0},
    {"leading zeros", u"0000000000000007", 7},
    {"dollar prefix", u"$1F", 31},
    {"dollar prefix lower case", u"$1f", 31},
    {"x prefix", u"x1F", 31},
    {"X prefix", u"X1F", 31},
    {"0x prefix", u"0x1F", 31},
    {"0X prefix", u"0X1F", 31},
    {"hex after sign", u"-0x10", -16},
    {"hex after plus", u"+$1", 1},
    {"largest positive pattern", u"$7FFFFFFF", 2147483647},
    {"all ones pattern", u"$FFFFFFFF", -1},
    {"smallest pattern", u"$80000000", -2147483647 - 1},
    {"smallest pattern negated", u"-$80000000", -2147483647 - 1},
    {"all ones negated", u"-$FFFFFFFF", 1},
    {"one past the smallest pattern negated", u" -x80000001", 2147483647},
    {"largest pattern negated", u"-$7FFFFFFF", -2147483647},
    {"hex leading zeros", u"$00000000FF", 255},
    {"many hex leading zeros", u"$000000000000FFFFFFFF", -1},
    {"nine significant hex digits", u"$100000000", fails},
    {"hex zero", u"0x0", 0},
    {"dollar alone", u"$", fails},
    {"x alone", u"x", fails},
    {"0x alone", u"0x", fails},
    {"0X alone after sign", u"-0X", fails},
    {"letter past F after dollar", u"$G", fails},
    {"letter past f after 0x", u"0xg", fails},
    {"prefix after a zero", u"00x5", fails},
    {"dollar after a zero", u"0$5", fails},
    {"sign after prefix", u"$-5", fails},
    {"two prefixes", u"$0x5", fails},
    {"decimal point", u"1.5", fails},
    {"comma", u"1,000", fails},
    {"exponent", u"1e3", fails},
    {"letter after digits", u"12a", fails},
    {"letter before digits", u"a12", fails},
    {"hex letter without prefix", u"F", fails},
    {"dotless i for one", u"\u0131", fails},
    {"full-width one", u"\uFF11", fails},
    {"Arabic-Indic zero", u"\u0660", fails},
    {"minus sign U+2212", u"\u221212", fails},
    {"lone surrogate between digits", std::u16string_view(loneSurrogate, 3), fails},
    {"NUL after digits", u"12\0"sv, fails},
};

TEST(ReferenceConversion, WorkedCases)
{
    for (const ConversionRow &row : conversionRows) {
        EXPECT_EQ(oracle::referenceTryStrToInt(row.text), row.value)
            << row.name << ": " << oracle::hexCodeUnits(row.text);
    }
}

TEST(ReferenceConversion, SpansOfAHexadecimalNumeral)
{
    const std::optional<oracle::NumeralForm> form = oracle::matchNumeral(u"  -0x01F");
    ASSERT_TRUE(form.has_value());
    EXPECT_EQ(form->leadingSpaces, 2u);
    EXPECT_TRUE(form->sign == u"-");
    EXPECT_TRUE(form->prefix == u"0x");
    EXPECT_TRUE(form->digits == u"01F");
    EXPECT_EQ(form->base, 16u);
}

TEST(ReferenceConversion, SpansOfADecimalNumeral)
{
    const std::optional<oracle::NumeralForm> form = oracle::matchNumeral(u"0");
    ASSERT_TRUE(form.has_value());
    EXPECT_EQ(form->leadingSpaces, 0u);
    EXPECT_TRUE(form->sign.empty());
    EXPECT_TRUE(form->prefix.empty());
    EXPECT_TRUE(form->digits == u"0");
    EXPECT_EQ(form->base, 10u);
}

struct CalculationRow {
    const char *name;
    std::uint8_t islem;
    std::u16string_view sayi1;
    std::u16string_view sayi2;
    std::optional<std::int64_t> result; // nothing when the division fails
};

constexpr std::optional<std::int64_t> divisionFails = std::nullopt;

const CalculationRow calculationRows[] = {
    {"sum past the largest", 0, u"2147483647", u"1", 2147483648LL},
    {"sum of the smallest", 0, u"-2147483648", u"-2147483648", -4294967296LL},
    {"difference below the smallest", 1, u"-2147483648", u"1", -2147483649LL},
    {"difference from the smallest", 1, u"0", u"-2147483648", 2147483648LL},
    {"product past 32 bits", 2, u"65536", u"65536", 4294967296LL},
    {"product of the smallest and minus one", 2, u"-2147483648", u"-1", 2147483648LL},
    {"product of the smallest with itself", 2, u"-2147483648", u"-2147483648",
     4611686018427387904LL},
    {"product that wrapped in 32 bits", 2, u"99999", u"99999", 9999800001LL},
    {"quotient", 3, u"7", u"2", 3},
    {"negative dividend", 3, u"-7", u"2", -3},
    {"negative divisor", 3, u"7", u"-2", -3},
    {"both negative", 3, u"-7", u"-2", 3},
    {"truncated to zero", 3, u"-1", u"2", 0},
    {"smallest by one", 3, u"-2147483648", u"1", -2147483647LL - 1},
    {"largest by minus one", 3, u"2147483647", u"-1", -2147483647},
    {"smallest by minus one", 3, u"-2147483648", u"-1", 2147483648LL},
    {"by zero", 3, u"5", u"0", divisionFails},
    {"zero by zero", 3, u"0", u"0", divisionFails},
    {"by a text that does not convert", 3, u"5", u"5 ", divisionFails},
    {"by an empty text", 3, u"5", u"", divisionFails},
    {"sum with an empty text", 0, u"5", u"", 5},
};

TEST(ReferenceCheck, Calculations)
{
    for (const CalculationRow &row : calculationRows) {
        oracle::CheckRequest request;
        request.previousIslem = row.islem;
        request.previousSonuc = 4;
        request.sayi1Text = row.sayi1;
        request.sayi2Text = row.sayi2;
        const oracle::CheckOutcome outcome = oracle::referenceCheck(request);
        EXPECT_EQ(outcome.divisionFails, !row.result.has_value()) << row.name;
        EXPECT_EQ(outcome.sonuc, row.result.value_or(4)) << row.name;
        if (!row.result) {
            EXPECT_TRUE(outcome.errorMessage == u"Division by zero") << row.name;
            EXPECT_TRUE(outcome.resultText.empty()) << row.name;
            EXPECT_TRUE(outcome.message.empty()) << row.name;
            EXPECT_EQ(outcome.dogru + outcome.yanlis, 0u) << row.name;
        }
    }
}

TEST(ReferenceCheck, LastCheckedOperationWins)
{
    oracle::CheckRequest request;
    request.topla = true;
    request.carp = true;
    request.sayi1Text = u"3";
    request.sayi2Text = u"4";
    EXPECT_EQ(oracle::referenceCheck(request).islem, 2);
    EXPECT_EQ(oracle::referenceCheck(request).sonuc, 12);
}

TEST(ReferenceCheck, NothingCheckedKeepsTheOperation)
{
    oracle::CheckRequest request;
    request.sayi1Text = u"9";
    request.sayi2Text = u"3";
    EXPECT_EQ(oracle::referenceCheck(request).sonuc, 12);
    request.previousIslem = 3;
    EXPECT_EQ(oracle::referenceCheck(request).islem, 3);
    EXPECT_EQ(oracle::referenceCheck(request).sonuc, 3);
}

TEST(ReferenceCheck, FailedDivisionKeepsOperandsAndResult)
{
    oracle::CheckRequest request;
    request.bol = true;
    request.previousSonuc = 4;
    request.sayi1Text = u"5";
    request.sayi2Text = u"0";
    const oracle::CheckOutcome outcome = oracle::referenceCheck(request);
    EXPECT_EQ(outcome.islem, 3);
    EXPECT_EQ(outcome.sayi1, 5);
    EXPECT_EQ(outcome.sayi2, 0);
    EXPECT_EQ(outcome.sonuc, 4);
}

struct VerdictRow {
    const char *name;
    std::u16string_view sayi1;
    std::u16string_view answer;
    bool right;
    std::u16string_view message;
};

const VerdictRow verdictRows[] = {
    {"right", u"15", u"15", true, u"CEVABINIZ:15 Tebrikler... \u0130\u015Flem Do\u011Fru!"},
    {"leading zero", u"15", u"015", false,
     u"CEVABINIZ:015 Maalesef... \u0130\u015Flem Yanl\u0131\u015F!"},
    {"longer", u"15", u"150", false,
     u"CEVABINIZ:150 Maalesef... \u0130\u015Flem Yanl\u0131\u015F!"},
    {"shorter", u"15", u"1", false, u"CEVABINIZ:1 Maalesef... \u0130\u015Flem Yanl\u0131\u015F!"},
    {"blank before", u"15", u" 15", false,
     u"CEVABINIZ: 15 Maalesef... \u0130\u015Flem Yanl\u0131\u015F!"},
    {"plus sign", u"15", u"+15", false,
     u"CEVABINIZ:+15 Maalesef... \u0130\u015Flem Yanl\u0131\u015F!"},
    {"empty answer", u"15", u"", false,
     u"CEVABINIZ: Maalesef... \u0130\u015Flem Yanl\u0131\u015F!"},
    {"negative right", u"-2", u"-2", true,
     u"CEVABINIZ:-2 Tebrikler... \u0130\u015Flem Do\u011Fru!"},
    {"minus sign U+2212", u"-2", u"\u22122", false,
     u"CEVABINIZ:\u22122 Maalesef... \u0130\u015Flem Yanl\u0131\u015F!"},
    {"zero as 00", u"0", u"00", false,
     u"CEVABINIZ:00 Maalesef... \u0130\u015Flem Yanl\u0131\u015F!"},
    {"operand that does not convert counts as zero", u"4294967294", u"0", true,
     u"CEVABINIZ:0 Tebrikler... \u0130\u015Flem Do\u011Fru!"},
};

TEST(ReferenceCheck, Verdicts)
{
    for (const VerdictRow &row : verdictRows) {
        oracle::CheckRequest request;
        request.sayi1Text = row.sayi1;
        request.sayi2Text = u"0";
        request.answer = row.answer;
        request.previousDogru = 255;
        request.previousYanlis = 255;
        const oracle::CheckOutcome outcome = oracle::referenceCheck(request);
        EXPECT_EQ(outcome.right, row.right) << row.name;
        EXPECT_TRUE(outcome.message == row.message)
            << row.name << ": " << oracle::hexCodeUnits(outcome.message);
        EXPECT_EQ(outcome.dogru, row.right ? 256u : 255u) << row.name;
        EXPECT_EQ(outcome.yanlis, row.right ? 255u : 256u) << row.name;
    }
}

TEST(ReferenceCheck, DecimalTextAtTheLimits)
{
    EXPECT_TRUE(oracle::referenceDecimalText(0) == u"0");
    EXPECT_TRUE(oracle::referenceDecimalText(-2147483648LL) == u"-2147483648");
    EXPECT_TRUE(oracle::referenceDecimalText(4611686018427387904LL) == u"4611686018427387904");
    EXPECT_TRUE(oracle::referenceDecimalText(-4294967296LL) == u"-4294967296");
}

} // namespace
