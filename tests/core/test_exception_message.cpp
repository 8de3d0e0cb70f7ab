// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The message of an error that escaped a handler, as every front-end's error box shows it: the
// core's own text, a C++ error's what() decoded from UTF-8 with each ill-formed sequence one
// U+FFFD, and one text for whatever else was thrown.

#include "U16Printing.h"

#include "drill/Errors.h"
#include "drill/ExceptionMessage.h"

#include <gtest/gtest.h>

#include <exception>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

using namespace std::string_literals; // what() with an embedded NUL

struct MessageRow {
    const char *name;
    std::exception_ptr error;
    std::u16string_view message;
};

void PrintTo(const MessageRow &row, std::ostream *os)
{
    *os << row.name;
}

std::exception_ptr what(const std::string &text)
{
    return std::make_exception_ptr(std::runtime_error(text));
}

class ExceptionMessage : public ::testing::TestWithParam<MessageRow> {};

TEST_P(ExceptionMessage, isTheTextTheErrorBoxShows)
{
    const MessageRow &row = GetParam();
    EXPECT_SAME_TEXT(drill::exceptionMessage(row.error), row.message);
}

// clang-format off
const MessageRow rows[] = {
    // The core's own errors keep their UTF-16 message, which what() could not carry whole.
    {"division by zero", std::make_exception_ptr(drill::EDivByZero()), u"Division by zero"},
    {"invalid cast", std::make_exception_ptr(drill::EInvalidCast()), u"Invalid class typecast"},
    {"core message with a lone surrogate",
     std::make_exception_ptr(drill::Exception(u"Yanl\u0131\u015F \xD800")), u"Yanl\u0131\u015F \xD800"},
    {"caught as its base class", std::make_exception_ptr(drill::EIntError(u"Integer")), u"Integer"},

    {"ASCII what", what("bad allocation"), u"bad allocation"},
    {"empty what", what(""), u""},
    {"what ends at its first NUL", what("ab\0cd"s), u"ab"},
    {"Turkish letters", what("Yanl\xC4\xB1\xC5\x9F \xC4\xB0\xC5\x9Flem"), u"Yanl\u0131\u015F \u0130\u015Flem"},
    {"emoji becomes a surrogate pair", what("\xF0\x9F\x98\x80!"), u"\U0001F600!"},
    {"smallest two-byte", what("\xC2\x80"), u"\u0080"},
    {"largest two-byte", what("\xDF\xBF"), u"\u07FF"},
    {"smallest three-byte", what("\xE0\xA0\x80"), u"\u0800"},
    {"last before the surrogates", what("\xED\x9F\xBF"), u"\uD7FF"},
    {"first after the surrogates", what("\xEE\x80\x80"), u"\uE000"},
    {"largest three-byte", what("\xEF\xBF\xBF"), u"\uFFFF"},
    {"smallest four-byte", what("\xF0\x90\x80\x80"), u"\U00010000"},
    {"largest code point", what("\xF4\x8F\xBF\xBF"), u"\U0010FFFF"},

    {"lone continuation byte", what("x\x80y"), u"x\uFFFDy"},
    {"two continuation bytes", what("\x80\xBF"), u"\uFFFD\uFFFD"},
    {"continuation after a whole character", what("\xC3\xA7\xA7"), u"\u00E7\uFFFD"},
    {"byte that never begins a sequence", what("a\xFF" "b"), u"a\uFFFDb"},
    {"lead byte above the last code point", what("\xF5\x80\x80\x80"), u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"truncated before a letter", what("\xE2\x82x"), u"\uFFFDx"},
    {"truncated at the end", what("a\xE2\x82"), u"a\uFFFD"},
    {"truncated four-byte at the end", what("\xF0\x9F\x98"), u"\uFFFD"},
    {"truncated before another lead", what("\xE2\xC3\xA7"), u"\uFFFD\u00E7"},
    {"overlong NUL", what("\xC0\x80"), u"\uFFFD\uFFFD"},
    {"overlong two-byte slash", what("\xC1\xAF"), u"\uFFFD\uFFFD"},
    {"overlong three-byte", what("\xE0\x80\xAF"), u"\uFFFD\uFFFD\uFFFD"},
    {"overlong four-byte", what("\xF0\x80\x80\xAF"), u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"encoded high surrogate", what("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD"},
    {"encoded low surrogate", what("\xED\xBF\xBF"), u"\uFFFD\uFFFD\uFFFD"},
    {"above the last code point", what("\xF4\x90\x80\x80"), u"\uFFFD\uFFFD\uFFFD\uFFFD"},

    {"an int thrown", std::make_exception_ptr(42), u"Unknown error"},
    {"a text thrown", std::make_exception_ptr(std::u16string(u"not an exception")), u"Unknown error"},
    {"no error at all", std::exception_ptr(), u"Unknown error"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rows, ExceptionMessage, ::testing::ValuesIn(rows), testtext::RowName{});

TEST(ExceptionMessageOfTheCurrentError, isTakenInsideTheHandler)
{
    try {
        throw std::out_of_range("Sonu\xC3\xA7");
    } catch (...) {
        EXPECT_SAME_TEXT(drill::exceptionMessage(std::current_exception()), u"Sonu\u00E7");
    }
}

} // namespace
