// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a text may be cut: each row's text walked from its start, character by character, must
// fall into exactly the characters a reader sees.

#include "U16Printing.h"

#include "drill/GraphemeClusters.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct ClusterRow {
    const char *name;
    std::vector<std::u16string_view> characters; // the text is them one after another
};

void PrintTo(const ClusterRow &row, std::ostream *os)
{
    *os << row.name;
}

class GraphemeClusters : public ::testing::TestWithParam<ClusterRow> {};

TEST_P(GraphemeClusters, aTextFallsIntoTheCharactersAReaderSees)
{
    const ClusterRow &row = GetParam();
    std::u16string text;
    for (const std::u16string_view character : row.characters) {
        text += character;
    }
    std::size_t start = 0;
    for (const std::u16string_view character : row.characters) {
        SCOPED_TRACE(testtext::describe(character));
        const std::size_t end = drill::clusterEnd(text, start);
        ASSERT_GT(end, start);
        ASSERT_LE(end, text.size());
        EXPECT_SAME_TEXT(std::u16string_view(text).substr(start, end - start), character);
        start = end;
    }
    EXPECT_EQ(start, text.size());
    EXPECT_EQ(drill::clusterEnd(text, text.size()), text.size());
}

// clang-format off
const ClusterRow rows[] = {
    {"letters and digits each alone", {u"a", u"1", u" ", u"\u0131", u"\u015F"}},
    {"a pair of surrogates is one", {u"\U0001F600", u"\U0001F600", u"x"}},
    {"lone surrogates stand alone", {u"\xD83D", u"a", u"\xDE00", u"\xDE00"}},
    {"marks stay on their letter", {u"a\u0301\u0323", u"e\u0300", u"o"}},
    {"a mark on a space stays on it", {u" \u0301", u"a"}},
    {"a mark outside the first plane", {u"a\U0001D167", u"b"}},
    {"a mark with nothing before is one", {u"\u0301", u"a"}},
    {"Arabic letters with harakat", {u"\u0628\u0650", u"\u0633\u0652", u"\u0645\u0650", u" "}},
    {"Hebrew points stay", {u"\u05E9\u05C1\u05B8", u"\u05DC"}},
    {"Thai vowels and tones stay", {u"\u0E44", u"\u0E21\u0E48", u"\u0E04\u0E33", u"\u0E01"}},
    {"Devanagari conjunct of three", {u"\u0928\u094D\u0926\u0940", u"\u0915\u094D\u0937", u"\u0932"}},
    {"Devanagari vowel sign before in view, after in text", {u"\u0939\u093F", u"\u0928"}},
    {"virama before a letter of another script", {u"\u0915\u094D", u"a"}},
    {"virama at the end", {u"\u0915\u094D"}},
    {"Bengali conjunct", {u"\u0995\u09CD\u09B7\u09BE", u"\u09B2"}},
    {"zero width joiners hold a family", {u"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466", u"x"}},
    {"skin tone stays on its hand", {u"\U0001F44D\U0001F3FD", u"\U0001F44D"}},
    {"skin tone and joiner", {u"\U0001F469\U0001F3FD\u200D\U0001F4BB", u"a"}},
    {"variation selector stays", {u"\u2764\uFE0F", u"\u2764"}},
    {"keycap", {u"1\uFE0F\u20E3", u"2"}},
    {"rainbow flag", {u"\U0001F3F3\uFE0F\u200D\U0001F308", u"\U0001F1F9\U0001F1F7"}},
    {"flags pair their letters", {u"\U0001F1F9\U0001F1F7", u"\U0001F1EF\U0001F1F5", u"\U0001F1FA"}},
    {"tag sequence of a flag", {u"\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F", u"a"}},
    {"Hangul syllables each one", {u"\uD55C", u"\uAE00"}},
    {"Hangul jamo make one syllable", {u"\u1112\u1161\u11AB", u"\u1100\u1173"}},
    {"Arabic number sign goes with what follows", {u"\u06001", u"2"}},
    {"Thai sara am and Lao am are spacing marks", {u"\u0E19\u0E33", u"\u0EA5\u0EB3"}},
    {"half-width voiced mark", {u"\uFF76\uFF9E", u"\uFF76"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rows, GraphemeClusters, ::testing::ValuesIn(rows), testtext::RowName{});

} // namespace
