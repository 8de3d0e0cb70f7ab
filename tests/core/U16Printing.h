// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// GoogleTest prints a std::u16string only as escapes, and a second PrintTo for it would be
// ambiguous with its own. So texts are compared through sameText, whose failure message shows
// each text readably and its code units, which is what decides equality here.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio> // std::snprintf
#include <string>
#include <string_view>

namespace testtext {

inline void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

inline std::string hex4(char16_t unit)
{
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%04X", static_cast<unsigned>(unit));
    return buffer;
}

// The text in quotes, in UTF-8, with control characters and lone surrogates escaped so that
// they stay visible, then its length and code units.
inline std::string describe(std::u16string_view text)
{
    std::string out = "u\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (high || low || unit < 0x20 || unit == 0x7F || unit == u'"' || unit == u'\\') {
            out += "\\u" + hex4(unit);
        } else {
            appendUtf8(out, unit);
        }
    }
    out += "\" (" + std::to_string(text.size()) + " code units:";
    for (const char16_t unit : text) {
        out += ' ' + hex4(unit);
    }
    out += ')';
    return out;
}

// For EXPECT_PRED_FORMAT2: equal only with the same length and the same code unit everywhere.
inline ::testing::AssertionResult sameText(const char *actualExpression,
                                           const char *expectedExpression,
                                           std::u16string_view actual, std::u16string_view expected)
{
    if (actual == expected) {
        return ::testing::AssertionSuccess();
    }
    auto failure = ::testing::AssertionFailure();
    failure << actualExpression << " is " << describe(actual) << "\n"
            << expectedExpression << " is " << describe(expected);
    for (std::size_t i = 0; i < actual.size() && i < expected.size(); ++i) {
        if (actual[i] != expected[i]) {
            failure << "\nfirst difference at code unit " << i;
            break;
        }
    }
    return failure;
}

// Row names become test names, which allow only letters, digits and underscores.
inline std::string testName(std::string_view rowName)
{
    std::string name;
    for (const char c : rowName) {
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
}

// Name generator for INSTANTIATE_TEST_SUITE_P over rows that have a `name`.
struct RowName {
    template <typename Row> std::string operator()(const ::testing::TestParamInfo<Row> &info) const
    {
        return testName(info.param.name);
    }
};

} // namespace testtext

#define EXPECT_SAME_TEXT(actual, expected)                                                         \
    EXPECT_PRED_FORMAT2(::testtext::sameText, actual, expected)
