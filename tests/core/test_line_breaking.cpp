// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lines of a message too long for the screen, measured here with a fake font: every code
// unit one pixel wide, but "W" three and a combining acute accent none, so that each row's lines
// follow by hand from the rule.

#include "U16Printing.h"

#include "drill/LineBreaking.h"

#include <gtest/gtest.h>

#include <algorithm> // std::equal, std::min
#include <cstddef>
#include <functional> // std::ref
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

int unitWidth(char16_t unit)
{
    return unit == u'W' ? 3 : unit == u'\u0301' ? 0 : 1;
}

// Counts the code units it looks at, which is what a real measure costs.
struct FakeFont {
    std::size_t looked = 0;
    bool askedPastAParagraph = false;
    bool askedAboutNothing = false;

    std::size_t operator()(std::u16string_view piece, int width)
    {
        if (piece.empty()) {
            askedAboutNothing = true;
        }
        int used = 0;
        std::size_t fit = 0;
        while (fit < piece.size()) {
            ++looked;
            if (piece[fit] == u'\r' || piece[fit] == u'\n') {
                askedPastAParagraph = true;
            }
            used += unitWidth(piece[fit]);
            if (used > width) {
                break;
            }
            ++fit;
        }
        return fit;
    }
};

struct BreakRow {
    const char *name;
    std::u16string_view text;
    int width;
    std::vector<std::u16string_view> lines;
};

void PrintTo(const BreakRow &row, std::ostream *os)
{
    *os << row.name << ": " << testtext::describe(row.text) << " in " << row.width << " pixels";
}

class LineBreaking : public ::testing::TestWithParam<BreakRow> {};

TEST_P(LineBreaking, linesAtMostTheWidthBetweenWordsWhereTheyCanBe)
{
    const BreakRow &row = GetParam();
    FakeFont font;
    const std::vector<drill::TextLine> lines =
        drill::breakIntoLines(row.text, row.width, std::ref(font));
    ASSERT_EQ(lines.size(), row.lines.size());
    std::size_t end = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i));
        EXPECT_GE(lines[i].start, end); // in order, none overlapping
        ASSERT_LE(lines[i].start + lines[i].length, row.text.size());
        EXPECT_SAME_TEXT(row.text.substr(lines[i].start, lines[i].length), row.lines[i]);
        end = lines[i].start + lines[i].length;
    }
    EXPECT_FALSE(font.askedPastAParagraph);
    EXPECT_FALSE(font.askedAboutNothing);
}

// clang-format off
const BreakRow rows[] = {
    {"empty text has no line", u"", 5, {}},
    {"short text is one line", u"abc", 5, {u"abc"}},
    {"text exactly the width", u"abcde", 5, {u"abcde"}},
    {"breaks after the last space that fits", u"ab cde fg", 5, {u"ab ", u"cde ", u"fg"}},
    {"a space just past the cut begins the next line", u"abcde fg", 5, {u"abcde", u" fg"}},
    {"a space as the only one that fits", u" abcdef", 4, {u" ", u"abcd", u"ef"}},
    {"word wider than the line breaks where it is full", u"abcdefghij", 4, {u"abcd", u"efgh", u"ij"}},
    {"wide word after a short one", u"a bcdefgh", 4, {u"a ", u"bcde", u"fgh"}},
    {"trailing spaces that fit stay", u"ab   ", 5, {u"ab   "}},
    {"trailing spaces past the width go on", u"ab   ", 3, {u"ab ", u"  "}},
    {"line feed ends a line", u"ab\ncd", 5, {u"ab", u"cd"}},
    {"CR LF is one line end", u"ab\r\ncd", 5, {u"ab", u"cd"}},
    {"lone CR ends a line", u"ab\rcd", 5, {u"ab", u"cd"}},
    {"LF CR are two line ends", u"ab\n\rcd", 5, {u"ab", u"", u"cd"}},
    {"blank line between", u"ab\n\ncd", 5, {u"ab", u"", u"cd"}},
    {"line end after a full line", u"abcde\nf", 5, {u"abcde", u"f"}},
    {"space before a line end that does not fit", u"abc de\nf", 5, {u"abc ", u"de", u"f"}},
    {"text ending in a line end has an empty last line", u"ab\n", 5, {u"ab", u""}},
    {"text ending in CR LF has an empty last line", u"ab\r\n", 5, {u"ab", u""}},
    {"text of a line end alone", u"\n", 5, {u"", u""}},
    {"surrogate pair at the cut goes to the next line", u"abcd\U0001F600x", 5, {u"abcd", u"\U0001F600x"}},
    {"surrogate pair that fits stays", u"abc\U0001F600x", 5, {u"abc\U0001F600", u"x"}},
    {"lone high surrogate at the end stays", u"abcd\xD83D", 5, {u"abcd\xD83D"}},
    {"word of pairs breaks between pairs", u"\U0001F600\U0001F600\U0001F600", 3, {u"\U0001F600", u"\U0001F600", u"\U0001F600"}},
    {"no room takes a unit a line", u"ab", 0, {u"a", u"b"}},
    {"no room still keeps a pair whole", u"\U0001F600", 0, {u"\U0001F600"}},
    {"letter wider than the line takes a line", u"WW", 2, {u"W", u"W"}},
    {"wide letters fit fewer", u"WWa", 5, {u"W", u"Wa"}},
    {"marks without width fit anywhere", u"e\u0301\u0301\u0301ab", 2, {u"e\u0301\u0301\u0301a", u"b"}},
    {"a mark at the cut goes with its letter", u"abcde\u0323f", 5, {u"abcd", u"e\u0323f"}},
    {"marks past the cut take their letter along", u"abcd\u0323\u0323\u0323", 4, {u"abc", u"d\u0323\u0323\u0323"}},
    {"a letter with marks wider than the line takes a line", u"a\u0323\u0323\u0323b", 2, {u"a\u0323\u0323\u0323", u"b"}},
    {"a mark on a space stays on it", u"ab \u0323cd", 3, {u"ab", u" \u0323", u"cd"}},
    {"a conjunct at the cut goes whole", u"ab\u0915\u094D\u0937", 4, {u"ab", u"\u0915\u094D\u0937"}},
    {"a joined family at the cut goes whole", u"ab\U0001F468\u200D\U0001F469x", 5, {u"ab", u"\U0001F468\u200D\U0001F469", u"x"}},
    {"a family wider than the line takes a line", u"\U0001F468\u200D\U0001F469\u200D\U0001F467x", 3, {u"\U0001F468\u200D\U0001F469\u200D\U0001F467", u"x"}},
    {"flags break between flags", u"\U0001F1F9\U0001F1F7\U0001F1EF\U0001F1F5\U0001F1F9\U0001F1F7", 6, {u"\U0001F1F9\U0001F1F7", u"\U0001F1EF\U0001F1F5", u"\U0001F1F9\U0001F1F7"}},
    {"a run of marks longer than any character is cut where the line is full",
        u"a\u0323\u0323\u0323\u0323\u0323\u0323\u0323"
        u"\u0323\u0323\u0323\u0323\u0323\u0323\u0323\u0323"
        u"\u0323\u0323\u0323\u0323\u0323\u0323\u0323\u0323"
        u"\u0323\u0323\u0323\u0323\u0323\u0323\u0323\u0323"
        u"\u0323\u0323\u0323\u0323",
        20, {u"a\u0323\u0323\u0323\u0323\u0323\u0323\u0323"
        u"\u0323\u0323\u0323\u0323\u0323\u0323\u0323\u0323"
        u"\u0323\u0323\u0323\u0323",
        u"\u0323\u0323\u0323\u0323\u0323\u0323\u0323\u0323"
        u"\u0323\u0323\u0323\u0323\u0323\u0323\u0323\u0323"}},
    {"joined emoji longer than any character are cut between code points",
        u"\U0001F468\u200D\U0001F468\u200D\U0001F468\u200D\U0001F468\u200D"
        u"\U0001F468\u200D\U0001F468\u200D\U0001F468\u200D\U0001F468\u200D"
        u"\U0001F468\u200D\U0001F468\u200D\U0001F468\u200D",
        21, {u"\U0001F468\u200D\U0001F468\u200D\U0001F468\u200D\U0001F468\u200D"
        u"\U0001F468\u200D\U0001F468\u200D\U0001F468\u200D",
        u"\U0001F468\u200D\U0001F468\u200D\U0001F468\u200D\U0001F468\u200D"}},
    {"such a cut inside a pair goes back before it",
        u"\U0001F468\u200D\U0001F468\u200D\U0001F468\u200D\U0001F468\u200D"
        u"\U0001F468\u200D\U0001F468\u200D\U0001F468\u200D\U0001F468\u200D"
        u"\U0001F468\u200D\U0001F468\u200D\U0001F468\u200D",
        19, {u"\U0001F468\u200D\U0001F468\u200D\U0001F468\u200D\U0001F468\u200D"
        u"\U0001F468\u200D\U0001F468\u200D",
        u"\U0001F468\u200D\U0001F468\u200D\U0001F468\u200D\U0001F468\u200D"
        u"\U0001F468\u200D"}},
    {"skin tone stays on its hand", u"abc\U0001F44D\U0001F3FD", 5, {u"abc", u"\U0001F44D\U0001F3FD"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rows, LineBreaking, ::testing::ValuesIn(rows), testtext::RowName{});

// A pasted page costs its length: each code unit is measured about once, whether it is one word
// or many, of letters with marks or of joined emoji alone, and the rule's own search does not run
// back over the lines before.
TEST(LineBreakingCost, aPageIsMeasuredAboutOnce)
{
    for (const std::u16string_view word :
         {u"1", u"abcdefg ", u"a\r\n", u"e\u0323\u0323", u"\U0001F468\u200D\U0001F469\u200D"}) {
        SCOPED_TRACE(testtext::describe(word));
        std::u16string text;
        while (text.size() < 1'000'000) {
            text += word;
        }
        FakeFont font;
        const std::vector<drill::TextLine> lines = drill::breakIntoLines(text, 40, std::ref(font));
        EXPECT_GE(lines.size(), text.size() / 40);
        EXPECT_LE(font.looked, text.size() + text.size() / 4);
    }
}

// Asked for the first lines alone, it gives those of the whole text and measures no further.
TEST(LineBreakingCost, theFirstLinesCostOnlyThemselves)
{
    struct Row {
        std::u16string_view text;
        std::size_t mostLines;
    };
    for (const Row &row : {Row{u"ab cd ef gh", 2}, Row{u"abcdefghij", 1}, Row{u"ab\ncd\n", 3},
                           Row{u"ab\ncd\n", 2}, Row{u"ab", 5}, Row{u"abcdef", 0}}) {
        SCOPED_TRACE(testtext::describe(row.text) + " to " + std::to_string(row.mostLines));
        FakeFont all;
        const std::vector<drill::TextLine> whole =
            drill::breakIntoLines(row.text, 3, std::ref(all));
        FakeFont first;
        const std::vector<drill::TextLine> lines =
            drill::breakIntoLines(row.text, 3, std::ref(first), row.mostLines);
        ASSERT_EQ(lines.size(), std::min(row.mostLines, whole.size()));
        EXPECT_TRUE(std::equal(lines.begin(), lines.end(), whole.begin()));
        // A line measures at most one code unit past itself.
        std::size_t reach = 0;
        for (const drill::TextLine &line : lines) {
            reach += line.length + 1;
        }
        EXPECT_LE(first.looked, reach);
    }
    std::u16string page(1'000'000, u'a');
    FakeFont font;
    EXPECT_EQ(drill::breakIntoLines(page, 40, std::ref(font), 10).size(), 10u);
    EXPECT_LE(font.looked, 10u * 41);
}

} // namespace
