// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a long message's pieces end: each row's text, cut into pieces of at most the row's
// length, must give the row's pieces, which are the text again when joined.

#include "U16Printing.h"

#include "drill/TextPieces.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct PiecesRow {
    const char *name;
    std::size_t length;
    std::vector<std::u16string> pieces; // the text is them one after another
};

void PrintTo(const PiecesRow &row, std::ostream *os)
{
    *os << row.name;
}

std::u16string repeated(std::u16string_view unit, std::size_t times)
{
    std::u16string text;
    for (std::size_t i = 0; i < times; ++i) {
        text += unit;
    }
    return text;
}

class TextPieces : public ::testing::TestWithParam<PiecesRow> {};

TEST_P(TextPieces, aTextIsCutWhereTheRuleSays)
{
    const PiecesRow &row = GetParam();
    std::u16string text;
    std::vector<std::size_t> expected;
    for (const std::u16string &piece : row.pieces) {
        text += piece;
        expected.push_back(text.size());
    }
    EXPECT_EQ(drill::pieceEnds(text, row.length), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TextPieces,
    ::testing::Values(
        PiecesRow{"empty text has no piece", 16, {}}, PiecesRow{"one code unit", 16, {u"a"}},
        PiecesRow{"exactly a piece long is one piece", 16, {repeated(u"a", 16)}},
        PiecesRow{"one past a piece is two", 16, {repeated(u"a", 16), u"a"}},
        PiecesRow{"pieces of the length", 8, {u"abcdefgh", u"ijklmnop", u"qr"}},
        PiecesRow{"after a space in the last eighth", 16, {u"abcdefghijklmn ", u"opqrstuvw"}},
        PiecesRow{"a space at the very end of the length", 16, {u"abcdefghijklmno ", u"pq"}},
        PiecesRow{"a space before the last eighth is not looked for",
                  16,
                  {u"abcdefghijk lmno", u"pqrstu"}},
        PiecesRow{"the last of two spaces", 32, {u"abcdefghijklmnopqrstuvwxyz a b ", u"cdefgh"}},
        PiecesRow{
            "a surrogate pair at the cut stays whole", 8, {u"abcdefg", u"\U0001F600abcdef", u"gh"}},
        PiecesRow{"a letter's marks stay with it", 8, {u"abcdef", u"g\u0301\u0302abcde", u"fgh"}},
        PiecesRow{
            "a mark after a space stays with it", 16, {u"abcdefghijklmn", u" \u0301opqrstuvw"}},
        PiecesRow{"an emoji with joiners stays whole",
                  16,
                  {u"abcdefghij", u"\U0001F468\u200D\U0001F469\u200D\U0001F467abcd"}},
        PiecesRow{
            "a flag's two letters stay together", 8, {u"abcdefg", u"\U0001F1F9\U0001F1F7abcd"}},
        PiecesRow{"a character longer than a piece is one of its own",
                  4,
                  {u"a\u0301\u0301\u0301\u0301\u0301", u"bcde", u"f"}},
        PiecesRow{"a pasted page in pieces of 512",
                  512,
                  {repeated(u"\u0639", 512), repeated(u"\u0639", 512), repeated(u"\u0639", 100)}},
        PiecesRow{"a line feed is no cut of its own", 8, {u"ab\ncdefg", u"h"}}),
    testtext::RowName{});

TEST(TextPieces, theDefaultLengthIsAPieceLength)
{
    const std::u16string text = repeated(u"a", drill::pieceLength + 1);
    EXPECT_EQ(drill::pieceEnds(text), (std::vector<std::size_t>{drill::pieceLength, text.size()}));
}

} // namespace
