// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "U16Printing.h"

#include "drill/Calculation.h"
#include "drill/DrillState.h"
#include "drill/Errors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <initializer_list>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>

namespace {

using drill::Operation;

constexpr std::int32_t intMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t intMax = std::numeric_limits<std::int32_t>::max();

// The error box shows an error by its kind's message, so a test of an error checks both.
// The message is plain ASCII here, so what() must be the same bytes.
template <typename Kind, typename Statement>
::testing::AssertionResult throwsWithMessage(Statement statement, std::string_view message)
{
    const std::u16string expected(message.begin(), message.end());
    try {
        statement();
    } catch (const Kind &error) {
        if (error.message() != expected || std::string_view(error.what()) != message) {
            return ::testing::AssertionFailure()
                   << "threw the expected kind, but its message is "
                   << testtext::describe(error.message()) << " and what() is \"" << error.what()
                   << "\", not \"" << message << "\"";
        }
        return ::testing::AssertionSuccess();
    } catch (const std::exception &error) {
        return ::testing::AssertionFailure() << "threw another kind: " << error.what();
    } catch (...) {
        return ::testing::AssertionFailure() << "threw something that is no std::exception";
    }
    return ::testing::AssertionFailure() << "threw nothing";
}

#define EXPECT_THROW_MSG(statement, Kind, message)                                                 \
    EXPECT_TRUE(throwsWithMessage<Kind>([&] { statement; }, message)) << #statement

const char *operationName(Operation operation)
{
    switch (operation) {
    case Operation::addition:
        return "addition";
    case Operation::subtraction:
        return "subtraction";
    case Operation::multiplication:
        return "multiplication";
    case Operation::division:
        return "division";
    }
    return "unknown operation";
}

drill::CheckedOperations checkedOf(std::initializer_list<Operation> operations)
{
    drill::CheckedOperations checked;
    for (const Operation operation : operations) {
        switch (operation) {
        case Operation::addition:
            checked.topla = true;
            break;
        case Operation::subtraction:
            checked.cikar = true;
            break;
        case Operation::multiplication:
            checked.carp = true;
            break;
        case Operation::division:
            checked.bol = true;
            break;
        }
    }
    return checked;
}

const drill::CheckedOperations noneChecked{};

std::uint8_t code(Operation operation)
{
    return static_cast<std::uint8_t>(operation);
}

// --- The arithmetic ---

struct CalculationRow {
    const char *name;
    Operation operation;
    std::int32_t left;
    std::int32_t right;
    std::int64_t result;
};

void PrintTo(const CalculationRow &row, std::ostream *os)
{
    *os << row.name << ": " << row.left << ' ' << operationName(row.operation) << ' ' << row.right;
}

class Calculation : public ::testing::TestWithParam<CalculationRow> {};

TEST_P(Calculation, givesTheExactResult)
{
    const CalculationRow &row = GetParam();
    EXPECT_EQ(drill::calculate(row.operation, row.left, row.right), row.result);
}

// clang-format off
const CalculationRow additionRows[] = {
    {"INT_MAX plus one", Operation::addition, intMax, 1, 2147483648},
    {"INT_MIN plus minus one", Operation::addition, intMin, -1, -2147483649},
    {"INT_MAX plus INT_MAX", Operation::addition, intMax, intMax, 4294967294},
    {"INT_MIN plus INT_MIN", Operation::addition, intMin, intMin, -4294967296},
    {"INT_MIN plus INT_MAX", Operation::addition, intMin, intMax, -1},
    {"twelve plus three", Operation::addition, 12, 3, 15},
    {"to zero", Operation::addition, -5, 5, 0},
};

const CalculationRow subtractionRows[] = {
    {"INT_MIN minus one", Operation::subtraction, intMin, 1, -2147483649},
    {"zero minus INT_MIN", Operation::subtraction, 0, intMin, 2147483648},
    {"INT_MAX minus INT_MIN", Operation::subtraction, intMax, intMin, 4294967295},
    {"INT_MIN minus INT_MAX", Operation::subtraction, intMin, intMax, -4294967295},
    {"INT_MAX minus minus one", Operation::subtraction, intMax, -1, 2147483648},
    {"left minus right", Operation::subtraction, 3, 5, -2},
    {"minus a negative", Operation::subtraction, -3, -5, 2},
};

const CalculationRow multiplicationRows[] = {
    {"65536 times 65536", Operation::multiplication, 65536, 65536, 4294967296},
    {"INT_MIN times minus one", Operation::multiplication, intMin, -1, 2147483648},
    {"INT_MIN times INT_MIN", Operation::multiplication, intMin, intMin, 4611686018427387904},
    {"INT_MAX times INT_MAX", Operation::multiplication, intMax, intMax, 4611686014132420609},
    {"INT_MIN times INT_MAX", Operation::multiplication, intMin, intMax, -4611686016279904256},
    {"99999 times 99999", Operation::multiplication, 99999, 99999, 9999800001},
    {"negative times positive", Operation::multiplication, -3, 4, -12},
    {"zero times INT_MIN", Operation::multiplication, 0, intMin, 0},
};

const CalculationRow divisionRows[] = {
    {"INT_MIN by minus one", Operation::division, intMin, -1, 2147483648},
    {"INT_MIN by one", Operation::division, intMin, 1, intMin},
    {"INT_MAX by minus one", Operation::division, intMax, -1, -2147483647},
    {"INT_MIN by INT_MIN", Operation::division, intMin, intMin, 1},
    {"INT_MIN by INT_MAX", Operation::division, intMin, intMax, -1},
    {"INT_MAX by INT_MIN", Operation::division, intMax, intMin, 0},
    {"positive by positive truncates", Operation::division, 7, 2, 3},
    {"negative by positive truncates toward zero", Operation::division, -7, 2, -3},
    {"positive by negative truncates toward zero", Operation::division, 7, -2, -3},
    {"negative by negative truncates toward zero", Operation::division, -7, -2, 3},
    {"minus one by two is zero", Operation::division, -1, 2, 0},
    {"one by minus two is zero", Operation::division, 1, -2, 0},
    {"exact negative quotient", Operation::division, -6, 3, -2},
    {"zero by negative", Operation::division, 0, -5, 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Addition, Calculation, ::testing::ValuesIn(additionRows),
                         testtext::RowName{});
INSTANTIATE_TEST_SUITE_P(Subtraction, Calculation, ::testing::ValuesIn(subtractionRows),
                         testtext::RowName{});
INSTANTIATE_TEST_SUITE_P(Multiplication, Calculation, ::testing::ValuesIn(multiplicationRows),
                         testtext::RowName{});
INSTANTIATE_TEST_SUITE_P(Division, Calculation, ::testing::ValuesIn(divisionRows),
                         testtext::RowName{});

struct DividendRow {
    const char *name;
    std::int32_t dividend;
};

void PrintTo(const DividendRow &row, std::ostream *os)
{
    *os << row.name << ": " << row.dividend;
}

class DivisionByZero : public ::testing::TestWithParam<DividendRow> {};

TEST_P(DivisionByZero, throwsEDivByZero)
{
    EXPECT_THROW_MSG(drill::calculate(Operation::division, GetParam().dividend, 0),
                     drill::EDivByZero, "Division by zero");
}

const DividendRow dividendRows[] = {
    {"INT_MIN", intMin}, {"INT_MAX", intMax}, {"five", 5}, {"zero", 0}, {"minus one", -1},
};

INSTANTIATE_TEST_SUITE_P(Dividends, DivisionByZero, ::testing::ValuesIn(dividendRows),
                         testtext::RowName{});

// --- One computation of an exercise and the state it leaves ---

TEST(ExpectedResult, firstCallWithNothingCheckedAdds)
{
    drill::DrillState state;
    EXPECT_EQ(drill::computeExpectedResult(state, noneChecked, u"12", u"3"), 15);
    EXPECT_EQ(state.Islem, code(Operation::addition));
    EXPECT_EQ(state.Sayi1, 12);
    EXPECT_EQ(state.Sayi2, 3);
    EXPECT_EQ(state.Sonuc, 15);
}

TEST(ExpectedResult, nothingCheckedKeepsTheDivisionOfTheCallBefore)
{
    drill::DrillState state;
    EXPECT_EQ(drill::computeExpectedResult(state, checkedOf({Operation::division}), u"8", u"2"), 4);
    EXPECT_EQ(drill::computeExpectedResult(state, noneChecked, u"9", u"3"), 3);
    EXPECT_EQ(state.Islem, code(Operation::division));
    EXPECT_EQ(state.Sonuc, 3);
}

TEST(ExpectedResult, operandsAreReadAfreshOnEveryCall)
{
    drill::DrillState state;
    drill::computeExpectedResult(state, checkedOf({Operation::multiplication}), u"6", u"7");
    EXPECT_EQ(drill::computeExpectedResult(state, noneChecked, u"", u""), 0);
    EXPECT_EQ(state.Sayi1, 0);
    EXPECT_EQ(state.Sayi2, 0);
    EXPECT_EQ(state.Sonuc, 0);
}

TEST(ExpectedResult, failedDivisionKeepsThePreviousResult)
{
    drill::DrillState state;
    ASSERT_EQ(drill::computeExpectedResult(state, checkedOf({Operation::addition}), u"1", u"3"), 4);
    EXPECT_THROW_MSG(
        drill::computeExpectedResult(state, checkedOf({Operation::division}), u"5", u"0"),
        drill::EDivByZero, "Division by zero");
    EXPECT_EQ(state.Islem, code(Operation::division));
    EXPECT_EQ(state.Sayi1, 5);
    EXPECT_EQ(state.Sayi2, 0);
    EXPECT_EQ(state.Sonuc, 4);
}

TEST(ExpectedResult, failedFirstDivisionLeavesTheResultAtZero)
{
    drill::DrillState state;
    EXPECT_THROW_MSG(
        drill::computeExpectedResult(state, checkedOf({Operation::division}), u"-7", u""),
        drill::EDivByZero, "Division by zero");
    EXPECT_EQ(state.Islem, code(Operation::division));
    EXPECT_EQ(state.Sayi1, -7);
    EXPECT_EQ(state.Sayi2, 0);
    EXPECT_EQ(state.Sonuc, 0);
}

TEST(ExpectedResult, computationLeavesTheCountersAlone)
{
    drill::DrillState state;
    state.DogruSayisi = 7;
    state.YanlisSayisi = 300;
    drill::computeExpectedResult(state, checkedOf({Operation::subtraction}), u"9", u"4");
    EXPECT_THROW_MSG(
        drill::computeExpectedResult(state, checkedOf({Operation::division}), u"9", u"0"),
        drill::EDivByZero, "Division by zero");
    EXPECT_EQ(state.DogruSayisi, 7u);
    EXPECT_EQ(state.YanlisSayisi, 300u);
}

// Which code the checked buttons give: the last checked in the order +, -, x, / wins.
struct CheckedRow {
    const char *name;
    drill::CheckedOperations checked;
    Operation operation;
    std::int64_t resultOf8And2;
};

void PrintTo(const CheckedRow &row, std::ostream *os)
{
    *os << row.name;
}

class CheckedButtons : public ::testing::TestWithParam<CheckedRow> {};

TEST_P(CheckedButtons, lastCheckedWinsWhateverCameBefore)
{
    const CheckedRow &row = GetParam();
    for (const Operation before : {Operation::addition, Operation::subtraction,
                                   Operation::multiplication, Operation::division}) {
        drill::DrillState state;
        state.Islem = code(before);
        EXPECT_EQ(drill::computeExpectedResult(state, row.checked, u"8", u"2"), row.resultOf8And2)
            << "after " << operationName(before);
        EXPECT_EQ(state.Islem, code(row.operation)) << "after " << operationName(before);
    }
}

// clang-format off
const CheckedRow checkedRows[] = {
    {"topla", checkedOf({Operation::addition}), Operation::addition, 10},
    {"cikar", checkedOf({Operation::subtraction}), Operation::subtraction, 6},
    {"carp", checkedOf({Operation::multiplication}), Operation::multiplication, 16},
    {"bol", checkedOf({Operation::division}), Operation::division, 4},
    {"topla and cikar", checkedOf({Operation::addition, Operation::subtraction}), Operation::subtraction, 6},
    {"topla and carp", checkedOf({Operation::addition, Operation::multiplication}), Operation::multiplication, 16},
    {"topla and bol", checkedOf({Operation::addition, Operation::division}), Operation::division, 4},
    {"cikar and carp", checkedOf({Operation::subtraction, Operation::multiplication}), Operation::multiplication, 16},
    {"carp and bol", checkedOf({Operation::multiplication, Operation::division}), Operation::division, 4},
    {"all but bol", checkedOf({Operation::addition, Operation::subtraction, Operation::multiplication}), Operation::multiplication, 16},
    {"all four", checkedOf({Operation::addition, Operation::subtraction, Operation::multiplication, Operation::division}), Operation::division, 4},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Combinations, CheckedButtons, ::testing::ValuesIn(checkedRows),
                         testtext::RowName{});

struct KeptRow {
    const char *name;
    Operation operation;
    std::int64_t resultOf9And3;
};

void PrintTo(const KeptRow &row, std::ostream *os)
{
    *os << row.name;
}

class NothingChecked : public ::testing::TestWithParam<KeptRow> {};

TEST_P(NothingChecked, keepsTheOperationCode)
{
    const KeptRow &row = GetParam();
    drill::DrillState state;
    state.Islem = code(row.operation);
    EXPECT_EQ(drill::computeExpectedResult(state, noneChecked, u"9", u"3"), row.resultOf9And3);
    EXPECT_EQ(state.Islem, code(row.operation));
}

const KeptRow keptRows[] = {
    {"keeps addition", Operation::addition, 12},
    {"keeps subtraction", Operation::subtraction, 6},
    {"keeps multiplication", Operation::multiplication, 27},
    {"keeps division", Operation::division, 3},
};

INSTANTIATE_TEST_SUITE_P(Previous, NothingChecked, ::testing::ValuesIn(keptRows),
                         testtext::RowName{});

// Operand texts go through the text conversion; the result is exact.
struct OperandRow {
    const char *name;
    Operation operation;
    std::u16string_view sayi1Text;
    std::u16string_view sayi2Text;
    std::int32_t sayi1;
    std::int32_t sayi2;
    std::int64_t result;
};

void PrintTo(const OperandRow &row, std::ostream *os)
{
    *os << row.name << ": " << testtext::describe(row.sayi1Text) << ' '
        << operationName(row.operation) << ' ' << testtext::describe(row.sayi2Text);
}

class OperandTexts : public ::testing::TestWithParam<OperandRow> {};

TEST_P(OperandTexts, recordsOperandsAndResult)
{
    const OperandRow &row = GetParam();
    drill::DrillState state;
    const std::int64_t returned = drill::computeExpectedResult(state, checkedOf({row.operation}),
                                                               row.sayi1Text, row.sayi2Text);
    EXPECT_EQ(returned, row.result);
    EXPECT_EQ(state.Sonuc, row.result);
    EXPECT_EQ(state.Islem, code(row.operation));
    EXPECT_EQ(state.Sayi1, row.sayi1);
    EXPECT_EQ(state.Sayi2, row.sayi2);
}

// clang-format off
const OperandRow operandRows[] = {
    {"INT_MIN by minus one", Operation::division, u"-2147483648", u"-1", intMin, -1, 2147483648},
    {"INT_MAX plus INT_MAX", Operation::addition, u"2147483647", u"2147483647", intMax, intMax, 4294967294},
    {"65536 times 65536", Operation::multiplication, u"65536", u"65536", 65536, 65536, 4294967296},
    {"99999 times 99999", Operation::multiplication, u"99999", u"99999", 99999, 99999, 9999800001},
    {"zero minus INT_MIN", Operation::subtraction, u"0", u"-2147483648", 0, intMin, 2147483648},
    {"hex operand", Operation::addition, u"$FFFFFFFF", u"1", -1, 1, 0},
    {"negated hex INT_MIN minus one", Operation::subtraction, u"-$80000000", u"1", intMin, 1, -2147483649},
    {"leading spaces and sign", Operation::subtraction, u"  12", u" -3", 12, -3, 15},
    {"out-of-range first operand counts as zero", Operation::addition, u"2147483648", u"5", 0, 5, 5},
    {"unconvertible first operand counts as zero", Operation::division, u"abc", u"5", 0, 5, 0},
    {"empty second operand adds nothing", Operation::addition, u"7", u"", 7, 0, 7},
    {"unconvertible second operand subtracts nothing", Operation::subtraction, u"7", u"7 ", 7, 0, 7},
    {"full-width second operand multiplies by zero", Operation::multiplication, u"7", u"\uFF17", 7, 0, 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Conversion, OperandTexts, ::testing::ValuesIn(operandRows),
                         testtext::RowName{});

// A second operand text that gives 0, whether it fails to convert or converts to 0.
struct DivisorTextRow {
    const char *name;
    std::u16string_view sayi2Text;
};

void PrintTo(const DivisorTextRow &row, std::ostream *os)
{
    *os << row.name << ": " << testtext::describe(row.sayi2Text);
}

class ZeroDivisorText : public ::testing::TestWithParam<DivisorTextRow> {};

TEST_P(ZeroDivisorText, throwsWithDivisionAndAddsNothingWithAddition)
{
    const DivisorTextRow &row = GetParam();
    drill::DrillState state;
    EXPECT_THROW_MSG(
        drill::computeExpectedResult(state, checkedOf({Operation::division}), u"7", row.sayi2Text),
        drill::EDivByZero, "Division by zero");
    EXPECT_EQ(
        drill::computeExpectedResult(state, checkedOf({Operation::addition}), u"7", row.sayi2Text),
        7);
}

const DivisorTextRow divisorTextRows[] = {
    {"empty", u""},
    {"spaces only", u"   "},
    {"trailing space", u"2 "},
    {"tab", u"\t2"},
    {"letters", u"abc"},
    {"out of range", u"4294967298"},
    {"Arabic-Indic digit", u"\u0662"},
    {"zero", u"0"},
    {"minus zero", u"-0"},
    {"hex zero", u"$0"},
};

INSTANTIATE_TEST_SUITE_P(Texts, ZeroDivisorText, ::testing::ValuesIn(divisorTextRows),
                         testtext::RowName{});

// --- The error family ---

template <typename Base> bool divisionByZeroIsCaughtAs()
{
    try {
        drill::calculate(Operation::division, 1, 0);
    } catch (const Base &) {
        return true;
    } catch (...) {
        return false;
    }
    return false;
}

TEST(Errors, divisionByZeroIsAnIntegerErrorOfTheRunTimeLibrary)
{
    EXPECT_TRUE(divisionByZeroIsCaughtAs<drill::EDivByZero>());
    EXPECT_TRUE(divisionByZeroIsCaughtAs<drill::EIntError>());
    EXPECT_TRUE(divisionByZeroIsCaughtAs<drill::EExternal>());
    EXPECT_TRUE(divisionByZeroIsCaughtAs<drill::Exception>());
    EXPECT_TRUE(divisionByZeroIsCaughtAs<std::exception>());
    EXPECT_FALSE(divisionByZeroIsCaughtAs<drill::EInvalidCast>());
}

TEST(Errors, invalidCastIsNoProcessorFault)
{
    EXPECT_THROW_MSG(throw drill::EInvalidCast(), drill::Exception, "Invalid class typecast");
    bool caughtAsExternal = false;
    try {
        throw drill::EInvalidCast();
    } catch (const drill::EExternal &) {
        caughtAsExternal = true;
    } catch (const drill::Exception &) {
    }
    EXPECT_FALSE(caughtAsExternal);
}

struct Utf8Row {
    const char *name;
    std::u16string_view text;
    std::string_view utf8;
};

void PrintTo(const Utf8Row &row, std::ostream *os)
{
    *os << row.name << ": " << testtext::describe(row.text);
}

class MessageInUtf8 : public ::testing::TestWithParam<Utf8Row> {};

TEST_P(MessageInUtf8, convertsEveryCodeUnit)
{
    const Utf8Row &row = GetParam();
    EXPECT_EQ(drill::toUtf8(row.text), row.utf8);
    EXPECT_EQ(std::string_view(drill::Exception(std::u16string(row.text)).what()), row.utf8);
}

// clang-format off
const Utf8Row utf8Rows[] = {
    {"empty", u"", ""},
    {"ASCII", u"Division by zero", "Division by zero"},
    {"Turkish letters", u"\u0130\u015Flem Do\u011Fru Yanl\u0131\u015F", "\xC4\xB0\xC5\x9Flem Do\xC4\x9F" "ru Yanl\xC4\xB1\xC5\x9F"},
    {"last one-byte code", u"\x7F", "\x7F"},
    {"first two-byte code", u"\u0080", "\xC2\x80"},
    {"last two-byte code", u"\u07FF", "\xDF\xBF"},
    {"first three-byte code", u"\u0800", "\xE0\xA0\x80"},
    {"last code of the basic plane", u"\uFFFF", "\xEF\xBF\xBF"},
    {"surrogate pair", u"\U0001D7CF", "\xF0\x9D\x9F\x8F"},
    {"last code point", u"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
    {"lone high surrogate", u"a\xD800" u"b", "a\xEF\xBF\xBD" "b"},
    {"lone low surrogate", u"\xDC00", "\xEF\xBF\xBD"},
    {"high surrogate at the end", u"a\xDBFF", "a\xEF\xBF\xBD"},
    {"surrogates in the wrong order", u"\xDC00\xD800", "\xEF\xBF\xBD\xEF\xBF\xBD"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Texts, MessageInUtf8, ::testing::ValuesIn(utf8Rows), testtext::RowName{});

} // namespace
