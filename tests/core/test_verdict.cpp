// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "U16Printing.h"

#include "drill/Calculation.h"
#include "drill/DrillState.h"
#include "drill/IntegerToText.h"
#include "drill/Verdict.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace {

using namespace std::string_view_literals; // rows with an embedded NUL need their full length

using drill::Verdict;

const char *verdictName(Verdict verdict)
{
    return verdict == Verdict::right ? "right" : "wrong";
}

// --- Judging ---

struct JudgingRow {
    const char *name;
    std::u16string_view answer;
    std::u16string_view shownResult;
    Verdict verdict;
};

void PrintTo(const JudgingRow &row, std::ostream *os)
{
    *os << row.name << ": answer " << testtext::describe(row.answer) << ", shown result "
        << testtext::describe(row.shownResult);
}

class Judging : public ::testing::TestWithParam<JudgingRow> {};

TEST_P(Judging, rightOnlyForTheSameCodeUnits)
{
    const JudgingRow &row = GetParam();
    EXPECT_EQ(drill::judgeAnswer(row.answer, row.shownResult), row.verdict);
    // Equality has no direction: an answer that is merely a prefix of the result, or the
    // result of it, must not pass either way round.
    EXPECT_EQ(drill::judgeAnswer(row.shownResult, row.answer), row.verdict);
}

// clang-format off
const JudgingRow lengthRows[] = {
    {"INT64_MIN typed exactly", u"-9223372036854775808", u"-9223372036854775808", Verdict::right},
    {"INT64_MIN one digit short", u"-922337203685477580", u"-9223372036854775808", Verdict::wrong},
    {"INT64_MIN with a digit more", u"-92233720368547758080", u"-9223372036854775808", Verdict::wrong},
    {"last of twenty code units differs", u"-9223372036854775807", u"-9223372036854775808", Verdict::wrong},
    {"first of nineteen code units differs", u"1111111111111111111", u"2111111111111111111", Verdict::wrong},
    {"INT32_MIN typed exactly", u"-2147483648", u"-2147483648", Verdict::right},
    {"same text", u"15", u"15", Verdict::right},
    {"leading zero", u"015", u"15", Verdict::wrong},
    {"longer answer", u"150", u"15", Verdict::wrong},
    {"shorter answer", u"1", u"15", Verdict::wrong},
    {"empty answer", u"", u"15", Verdict::wrong},
    {"two empty texts are equal", u"", u"", Verdict::right},
    {"zero", u"0", u"0", Verdict::right},
    {"double zero", u"00", u"0", Verdict::wrong},
    {"minus zero", u"-0", u"0", Verdict::wrong},
};

const JudgingRow blankAndSignRows[] = {
    {"blank before", u" 15", u"15", Verdict::wrong},
    {"blank after", u"15 ", u"15", Verdict::wrong},
    {"tab before", u"\t15", u"15", Verdict::wrong},
    {"no-break space after", u"15\u00A0", u"15", Verdict::wrong},
    {"plus sign", u"+15", u"15", Verdict::wrong},
    {"negative with hyphen-minus", u"-2", u"-2", Verdict::right},
    {"negative with U+2212 minus", u"\u22122", u"-2", Verdict::wrong},
    {"blank after the minus", u"- 2", u"-2", Verdict::wrong},
    {"blank before the minus", u" -2", u"-2", Verdict::wrong},
};

const JudgingRow notationRows[] = {
    {"negative with a full-width digit", u"-\uFF12", u"-2", Verdict::wrong},
    {"full-width digits", u"\uFF11\uFF15", u"15", Verdict::wrong},
    {"Arabic-Indic digits", u"\u0661\u0665", u"15", Verdict::wrong},
    {"dotless i in place of 1", u"\u01315", u"15", Verdict::wrong},
    {"hexadecimal of the same value", u"$F", u"15", Verdict::wrong},
    {"decimal fraction of the same value", u"15.0", u"15", Verdict::wrong},
    {"grouped digits", u"1,000", u"1000", Verdict::wrong},
    {"NUL after the digits", u"15\0"sv, u"15", Verdict::wrong},
    {"NUL between the digits", u"1\0" u"5"sv, u"15", Verdict::wrong},
    {"lone surrogate after the digits", u"15\xD800", u"15", Verdict::wrong},
};

const JudgingRow letterRows[] = {
    {"precomposed letters alike", u"Do\u011Fru", u"Do\u011Fru", Verdict::right},
    {"precomposed and decomposed dotted I", u"\u0130", u"I\u0307", Verdict::wrong},
    {"precomposed and decomposed g with breve", u"Do\u011Fru", u"Dog\u0306ru", Verdict::wrong},
    {"dotless i and capital I", u"\u0131", u"I", Verdict::wrong},
    {"lower and upper case", u"ff", u"FF", Verdict::wrong},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Lengths, Judging, ::testing::ValuesIn(lengthRows), testtext::RowName{});
INSTANTIATE_TEST_SUITE_P(BlanksAndSigns, Judging, ::testing::ValuesIn(blankAndSignRows),
                         testtext::RowName{});
INSTANTIATE_TEST_SUITE_P(Notations, Judging, ::testing::ValuesIn(notationRows),
                         testtext::RowName{});
INSTANTIATE_TEST_SUITE_P(Letters, Judging, ::testing::ValuesIn(letterRows), testtext::RowName{});

// --- The message ---

TEST(MessageTexts, prefixIsPlainAsciiEndingInAColon)
{
    EXPECT_SAME_TEXT(drill::verdictPrefix, u"CEVABINIZ:");
    ASSERT_EQ(drill::verdictPrefix.size(), 10u);
    // Both are the ASCII capital, not the dotted U+0130.
    EXPECT_EQ(drill::verdictPrefix[5], char16_t{0x0049});
    EXPECT_EQ(drill::verdictPrefix[7], char16_t{0x0049});
    EXPECT_EQ(drill::verdictPrefix[9], u':');
}

TEST(MessageTexts, rightSuffixHasItsTurkishLetters)
{
    EXPECT_SAME_TEXT(drill::rightSuffix, u" Tebrikler... \u0130\u015Flem Do\u011Fru!");
    ASSERT_EQ(drill::rightSuffix.size(), 26u);
    EXPECT_EQ(drill::rightSuffix[0], u' ');
    EXPECT_EQ(drill::rightSuffix[14], char16_t{0x0130});
    EXPECT_EQ(drill::rightSuffix[15], char16_t{0x015F});
    EXPECT_EQ(drill::rightSuffix[22], char16_t{0x011F});
}

TEST(MessageTexts, wrongSuffixHasItsTurkishLetters)
{
    EXPECT_SAME_TEXT(drill::wrongSuffix, u" Maalesef... \u0130\u015Flem Yanl\u0131\u015F!");
    ASSERT_EQ(drill::wrongSuffix.size(), 26u);
    EXPECT_EQ(drill::wrongSuffix[0], u' ');
    EXPECT_EQ(drill::wrongSuffix[13], char16_t{0x0130});
    EXPECT_EQ(drill::wrongSuffix[14], char16_t{0x015F});
    EXPECT_EQ(drill::wrongSuffix[23], char16_t{0x0131});
    EXPECT_EQ(drill::wrongSuffix[24], char16_t{0x015F});
}

struct MessageRow {
    const char *name;
    std::u16string_view answer;
    Verdict verdict;
    std::u16string_view message;
};

void PrintTo(const MessageRow &row, std::ostream *os)
{
    *os << row.name << ": " << testtext::describe(row.answer) << ", " << verdictName(row.verdict);
}

class VerdictMessage : public ::testing::TestWithParam<MessageRow> {};

TEST_P(VerdictMessage, joinsPrefixAnswerAndSuffix)
{
    const MessageRow &row = GetParam();
    const std::u16string message = drill::verdictMessage(row.answer, row.verdict);
    EXPECT_SAME_TEXT(message, row.message);
    EXPECT_EQ(message.size(), 10 + row.answer.size() + 26);
}

// clang-format off
const MessageRow messageRows[] = {
    {"right answer", u"15", Verdict::right, u"CEVABINIZ:15 Tebrikler... \u0130\u015Flem Do\u011Fru!"},
    {"wrong answer", u"015", Verdict::wrong, u"CEVABINIZ:015 Maalesef... \u0130\u015Flem Yanl\u0131\u015F!"},
    {"empty answer", u"", Verdict::wrong, u"CEVABINIZ: Maalesef... \u0130\u015Flem Yanl\u0131\u015F!"},
    {"empty answer judged right", u"", Verdict::right, u"CEVABINIZ: Tebrikler... \u0130\u015Flem Do\u011Fru!"},
    {"blanks kept as typed", u" 15 ", Verdict::wrong, u"CEVABINIZ: 15  Maalesef... \u0130\u015Flem Yanl\u0131\u015F!"},
    {"tab kept as typed", u"\t15", Verdict::wrong, u"CEVABINIZ:\t15 Maalesef... \u0130\u015Flem Yanl\u0131\u015F!"},
    {"negative answer", u"-2", Verdict::right, u"CEVABINIZ:-2 Tebrikler... \u0130\u015Flem Do\u011Fru!"},
    {"U+2212 minus kept", u"\u22122", Verdict::wrong, u"CEVABINIZ:\u22122 Maalesef... \u0130\u015Flem Yanl\u0131\u015F!"},
    {"decomposed letter kept", u"I\u0307", Verdict::wrong, u"CEVABINIZ:I\u0307 Maalesef... \u0130\u015Flem Yanl\u0131\u015F!"},
    {"lone surrogate kept", u"\xD800", Verdict::wrong, u"CEVABINIZ:\xD800 Maalesef... \u0130\u015Flem Yanl\u0131\u015F!"},
    {"embedded NUL kept", u"1\0" u"5"sv, Verdict::wrong, u"CEVABINIZ:1\0" u"5 Maalesef... \u0130\u015Flem Yanl\u0131\u015F!"sv},
    {"format characters kept", u"%s&1{0}", Verdict::wrong, u"CEVABINIZ:%s&1{0} Maalesef... \u0130\u015Flem Yanl\u0131\u015F!"},
    {"INT64_MIN answer", u"-9223372036854775808", Verdict::right, u"CEVABINIZ:-9223372036854775808 Tebrikler... \u0130\u015Flem Do\u011Fru!"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Answers, VerdictMessage, ::testing::ValuesIn(messageRows),
                         testtext::RowName{});

// --- Counting ---

struct CountRow {
    const char *name;
    std::uint32_t before;
};

void PrintTo(const CountRow &row, std::ostream *os)
{
    *os << row.name << ": " << row.before;
}

class Counting : public ::testing::TestWithParam<CountRow> {};

// A state whose other fields all differ from what counting could leave in them.
drill::DrillState busyState()
{
    drill::DrillState state;
    state.Islem = 2;
    state.Sayi1 = -5;
    state.Sayi2 = 9;
    state.Sonuc = -45;
    state.DogruSayisi = 11;
    state.YanlisSayisi = 13;
    return state;
}

void expectOnlyCountersDiffer(const drill::DrillState &state)
{
    const drill::DrillState busy = busyState();
    EXPECT_EQ(state.Islem, busy.Islem);
    EXPECT_EQ(state.Sayi1, busy.Sayi1);
    EXPECT_EQ(state.Sayi2, busy.Sayi2);
    EXPECT_EQ(state.Sonuc, busy.Sonuc);
}

TEST_P(Counting, rightAddsOneToTheRightCountOnly)
{
    drill::DrillState state = busyState();
    state.DogruSayisi = GetParam().before;
    drill::countVerdict(state, Verdict::right);
    EXPECT_EQ(state.DogruSayisi, GetParam().before + 1);
    EXPECT_EQ(state.YanlisSayisi, 13u);
    expectOnlyCountersDiffer(state);
}

TEST_P(Counting, wrongAddsOneToTheWrongCountOnly)
{
    drill::DrillState state = busyState();
    state.YanlisSayisi = GetParam().before;
    drill::countVerdict(state, Verdict::wrong);
    EXPECT_EQ(state.YanlisSayisi, GetParam().before + 1);
    EXPECT_EQ(state.DogruSayisi, 11u);
    expectOnlyCountersDiffer(state);
}

const CountRow countRows[] = {
    {"largest 8-bit count", 255},
    {"largest 16-bit count", 65535},
    {"largest count but one", 4294967294u},
    {"zero", 0},
    {"one", 1},
    {"one below the 8-bit limit", 254},
    {"past the 8-bit limit", 256},
};

INSTANTIATE_TEST_SUITE_P(Counts, Counting, ::testing::ValuesIn(countRows), testtext::RowName{});

TEST(CountingFromStart, the256thRightAnswerShows256)
{
    drill::DrillState state;
    for (int answer = 1; answer <= 256; ++answer) {
        drill::countVerdict(state, Verdict::right);
    }
    EXPECT_EQ(state.DogruSayisi, 256u);
    EXPECT_SAME_TEXT(drill::intToStr(state.DogruSayisi), u"256");
    EXPECT_EQ(state.YanlisSayisi, 0u);

    drill::countVerdict(state, Verdict::wrong);
    EXPECT_EQ(state.YanlisSayisi, 1u);
    EXPECT_EQ(state.DogruSayisi, 256u);
}

// --- One check of an exercise, without the window ---

struct ExerciseRow {
    const char *name;
    drill::Operation operation;
    std::u16string_view sayi1Text;
    std::u16string_view sayi2Text;
    std::u16string_view answer;
    Verdict verdict;
};

void PrintTo(const ExerciseRow &row, std::ostream *os)
{
    *os << row.name << ": answer " << testtext::describe(row.answer);
}

class Exercise : public ::testing::TestWithParam<ExerciseRow> {};

TEST_P(Exercise, judgesTheTypedAnswerAgainstTheExactResult)
{
    const ExerciseRow &row = GetParam();
    drill::CheckedOperations checked;
    checked.topla = row.operation == drill::Operation::addition;
    checked.cikar = row.operation == drill::Operation::subtraction;
    checked.carp = row.operation == drill::Operation::multiplication;
    checked.bol = row.operation == drill::Operation::division;

    drill::DrillState state;
    const std::u16string shownResult =
        drill::intToStr(drill::computeExpectedResult(state, checked, row.sayi1Text, row.sayi2Text));
    const Verdict verdict = drill::judgeAnswer(row.answer, shownResult);
    EXPECT_EQ(verdict, row.verdict) << "shown result " << testtext::describe(shownResult);
    drill::countVerdict(state, verdict);
    EXPECT_EQ(state.DogruSayisi, row.verdict == Verdict::right ? 1u : 0u);
    EXPECT_EQ(state.YanlisSayisi, row.verdict == Verdict::wrong ? 1u : 0u);
}

// clang-format off
const ExerciseRow exerciseRows[] = {
    {"twelve plus three", drill::Operation::addition, u"12", u"3", u"15", Verdict::right},
    {"twelve plus three with a leading zero", drill::Operation::addition, u"12", u"3", u"015", Verdict::wrong},
    {"three minus five", drill::Operation::subtraction, u"3", u"5", u"-2", Verdict::right},
    {"three minus five with U+2212 minus", drill::Operation::subtraction, u"3", u"5", u"\u22122", Verdict::wrong},
    {"five minus five typed as minus zero", drill::Operation::subtraction, u"5", u"5", u"-0", Verdict::wrong},
    {"99999 times 99999", drill::Operation::multiplication, u"99999", u"99999", u"9999800001", Verdict::right},
    {"99999 times 99999 wrapped to 32 bits", drill::Operation::multiplication, u"99999", u"99999", u"1409865409", Verdict::wrong},
    {"INT_MIN by minus one", drill::Operation::division, u"-2147483648", u"-1", u"2147483648", Verdict::right},
    {"INT_MIN times INT_MIN", drill::Operation::multiplication, u"-2147483648", u"-2147483648", u"4611686018427387904", Verdict::right},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Exercises, Exercise, ::testing::ValuesIn(exerciseRows),
                         testtext::RowName{});

} // namespace
