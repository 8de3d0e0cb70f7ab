// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The halves of a surrogate pair, at the limits of each range and one past them.

#include "U16Printing.h"

#include "drill/Utf16.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct UnitRow {
    const char *name;
    char16_t unit;
    bool high;
    bool low;
};

void PrintTo(const UnitRow &row, std::ostream *os)
{
    *os << row.name;
}

class Surrogates : public ::testing::TestWithParam<UnitRow> {};

TEST_P(Surrogates, highAndLowHalvesApart)
{
    const UnitRow &row = GetParam();
    EXPECT_EQ(drill::isHighSurrogate(row.unit), row.high);
    EXPECT_EQ(drill::isLowSurrogate(row.unit), row.low);
}

// clang-format off
const UnitRow rows[] = {
    {"NUL", u'\0', false, false},
    {"ASCII letter", u'a', false, false},
    {"dotless i", u'\u0131', false, false},
    {"last before the surrogates", u'\uD7FF', false, false},
    {"first high", u'\xD800', true, false},
    {"high of an emoji", u'\xD83D', true, false},
    {"last high", u'\xDBFF', true, false},
    {"first low", u'\xDC00', false, true},
    {"low of an emoji", u'\xDE00', false, true},
    {"last low", u'\xDFFF', false, true},
    {"first after the surrogates", u'\uE000', false, false},
    {"replacement character", u'\uFFFD', false, false},
    {"last code unit", u'\uFFFF', false, false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rows, Surrogates, ::testing::ValuesIn(rows), testtext::RowName{});

static_assert(drill::isHighSurrogate(u"\U0001F600"[0]) && drill::isLowSurrogate(u"\U0001F600"[1]),
              "usable where the text is known at compile time");

} // namespace
