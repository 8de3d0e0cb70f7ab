// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "U16Printing.h"

#include "drill/IntegerToText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <limits>
#include <locale>
#include <ostream>
#include <string>
#include <string_view>

namespace {

constexpr std::int64_t int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t int64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();

struct TextRow {
    const char *name;
    std::int64_t value;
    std::u16string_view text;
};

void PrintTo(const TextRow &row, std::ostream *os)
{
    *os << row.name << ": " << row.value;
}

class IntegerToText : public ::testing::TestWithParam<TextRow> {};

TEST_P(IntegerToText, givesPlainDecimal)
{
    const TextRow &row = GetParam();
    EXPECT_SAME_TEXT(drill::intToStr(row.value), row.text);
}

// clang-format off
const TextRow rows[] = {
    {"INT64_MIN", int64Min, u"-9223372036854775808"},
    {"INT64_MIN plus one", int64Min + 1, u"-9223372036854775807"},
    {"INT64_MAX", int64Max, u"9223372036854775807"},
    {"INT32_MIN", int32Min, u"-2147483648"},
    {"one below INT32_MIN", int32Min - 1, u"-2147483649"},
    {"INT32_MAX", int32Max, u"2147483647"},
    {"one past INT32_MAX", int32Max + 1, u"2147483648"},
    {"2 to the 32", 4294967296, u"4294967296"},
    {"zero", 0, u"0"},
    {"minus one", -1, u"-1"},
    {"one", 1, u"1"},
    {"nine", 9, u"9"},
    {"ten", 10, u"10"},
    {"minus ten", -10, u"-10"},
    {"zeros inside", 100200, u"100200"},
    {"a million without grouping", 1000000, u"1000000"},
    {"minus a million without grouping", -1000000, u"-1000000"},
    {"largest 8-bit count", 255, u"255"},
    {"one past the largest 8-bit count", 256, u"256"},
    {"product of two five-digit numbers", 9999800001, u"9999800001"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Values, IntegerToText, ::testing::ValuesIn(rows), testtext::RowName{});

std::u16string asciiToU16(std::string_view text)
{
    return std::u16string(text.begin(), text.end());
}

std::u16string referenceText(std::int64_t value)
{
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return asciiToU16(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

// Where a digit is carried or a length changes, on both sides of zero.
TEST(IntegerToTextSweep, agreesAtEveryPowerOfTenAndItsNeighbours)
{
    for (std::int64_t power = 1; power <= int64Max / 10; power *= 10) {
        for (const std::int64_t value :
             {power - 1, power, power + 1, -(power - 1), -power, -(power + 1)}) {
            EXPECT_SAME_TEXT(drill::intToStr(value), referenceText(value)) << "value " << value;
        }
    }
}

// A locale that groups digits in threes, as a stream on it would.
class GroupingPunctuation : public std::numpunct<char> {
protected:
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

class GlobalLocaleGroups : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ =
            std::locale::global(std::locale(std::locale::classic(), new GroupingPunctuation));
    }
    void TearDown() override { std::locale::global(previous_); }

private:
    std::locale previous_;
};

TEST_F(GlobalLocaleGroups, textIsTheSameOnEveryLocale)
{
    EXPECT_SAME_TEXT(drill::intToStr(1234567), u"1234567");
    EXPECT_SAME_TEXT(drill::intToStr(-9876543210), u"-9876543210");
}

} // namespace
