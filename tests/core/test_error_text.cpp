// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text of the error box: the message, and one "." when it ends in a code unit above ".".

#include "U16Printing.h"

#include "drill/ErrorText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

namespace {

using namespace std::string_view_literals; // rows with an embedded NUL need their full length

struct ErrorTextRow {
    const char *name;
    std::u16string_view message;
    std::u16string_view shown;
};

void PrintTo(const ErrorTextRow &row, std::ostream *os)
{
    *os << row.name << ": " << testtext::describe(row.message);
}

class ErrorBoxText : public ::testing::TestWithParam<ErrorTextRow> {};

TEST_P(ErrorBoxText, fullStopOnlyAfterACodeUnitAboveIt)
{
    const ErrorTextRow &row = GetParam();
    EXPECT_SAME_TEXT(drill::errorBoxText(row.message), row.shown);
}

// clang-format off
const ErrorTextRow rows[] = {
    {"letter gets a full stop", u"Division by zero", u"Division by zero."},
    {"digit gets a full stop", u"Error 5", u"Error 5."},
    {"full stop stays single", u"Done.", u"Done."},
    {"exclamation stays", u"Stop!", u"Stop!"},
    {"parenthesis stays", u"(x)", u"(x)"},
    {"blank stays", u"end ", u"end "},
    {"hyphen stays", u"a-", u"a-"},
    {"comma stays", u"a,", u"a,"},
    {"slash gets one", u"a/", u"a/."},
    {"zero gets one", u"a0", u"a0."},
    {"colon gets one", u"Note:", u"Note:."},
    {"question mark gets one", u"Why?", u"Why?."},
    {"Turkish letter gets one", u"Yanl\u0131\u015F", u"Yanl\u0131\u015F."},
    {"no-break space gets one", u"a\u00A0", u"a\u00A0."},
    {"lone surrogate gets one", u"a\xD800", u"a\xD800."},
    {"tab stays", u"a\t", u"a\t"},
    {"trailing NUL stays", u"a\0"sv, u"a\0"sv},
    {"only a full stop stays", u".", u"."},
    {"empty stays empty", u"", u""},
    {"the typecast message", u"Invalid class typecast", u"Invalid class typecast."},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rows, ErrorBoxText, ::testing::ValuesIn(rows), testtext::RowName{});

} // namespace
