// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader says with each "C" button besides its name "C": which box it empties;
// and where a form tells the box's value too, how the two are joined.

#include "U16Printing.h"

#include "form/ClearButtonDescription.h"
#include "form/MainFormTable.h"
#include "form/SpokenBoxValue.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace {

struct DescriptionRow {
    std::string_view button;
    std::u16string_view description;
};

void PrintTo(const DescriptionRow &row, std::ostream *os)
{
    *os << row.button;
}

class ClearButtonDescription : public ::testing::TestWithParam<DescriptionRow> {};

TEST_P(ClearButtonDescription, saysWhichBoxTheButtonEmpties)
{
    const DescriptionRow &row = GetParam();
    const form::Control *button = form::find(row.button);
    ASSERT_NE(button, nullptr);
    EXPECT_SAME_TEXT(form::clearButtonDescription(button->onClick), row.description);
}

// clang-format off
const DescriptionRow rows[] = {
    {"ts1",      u"SAYI1 kutusunu bo\u015Falt\u0131r"},
    {"ts2",      u"SAYI2 kutusunu bo\u015Falt\u0131r"},
    // A keypad key writes a box too, but empties none.
    {"b1",       u""},
    {"Button3",  u""},
    {"bDogruMu", u""},
    {"rTopla",   u""},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Buttons, ClearButtonDescription, ::testing::ValuesIn(rows));

TEST(ClearButtonDescriptions, theTwoButtonsNamedCAreToldApart)
{
    int described = 0;
    std::u16string first;
    for (const form::Control &control : form::controls) {
        const std::u16string description = form::clearButtonDescription(control.onClick);
        if (description.empty()) {
            continue;
        }
        EXPECT_EQ(control.caption, u"C") << control.name;
        EXPECT_NE(description, first) << control.name;
        first = description;
        ++described;
    }
    EXPECT_EQ(described, 2);
}

struct WritingRow {
    const char *name;
    std::string_view button;
    std::u16string_view boxText;
    std::u16string_view description;
};

void PrintTo(const WritingRow &row, std::ostream *os)
{
    *os << row.name;
}

class WritingButtonDescription : public ::testing::TestWithParam<WritingRow> {};

TEST_P(WritingButtonDescription, tellsWhatTheButtonDoesThenItsBox)
{
    const WritingRow &row = GetParam();
    const form::Control *button = form::find(row.button);
    ASSERT_NE(button, nullptr);
    EXPECT_SAME_TEXT(form::writingButtonDescription(button->onClick, row.boxText), row.description);
}

// clang-format off
const WritingRow writingRows[] = {
    {"first C, box empty",          "ts1",      u"",
        u"SAYI1 kutusunu bo\u015Falt\u0131r, SAYI1 bo\u015F"},
    {"second C, box holding 30",    "ts2",      u"30",
        u"SAYI2 kutusunu bo\u015Falt\u0131r, SAYI2 30"},
    {"C, the largest operand",      "ts1",      u"-2147483648",
        u"SAYI1 kutusunu bo\u015Falt\u0131r, SAYI1 -2147483648"},
    {"C, a typed U+2212 and a tab", "ts2",      u"\u22125\t",
        u"SAYI2 kutusunu bo\u015Falt\u0131r, SAYI2 \u22125\t"},
    {"C, a lone space is no empty", "ts1",      u" ",
        u"SAYI1 kutusunu bo\u015Falt\u0131r, SAYI1  "},
    // A keypad key keeps the box's value alone.
    {"first keypad's 1",            "b1",       u"12",          u"SAYI1 12"},
    {"second keypad's 3, empty",    "Button3",  u"",            u"SAYI2 bo\u015F"},
    {"second keypad's 0",           "Button11", u"30",          u"SAYI2 30"},
    // Buttons that write no operand box have no description of this kind.
    {"DOGRU MU",                    "bDogruMu", u"12",          u""},
    {"an operation",                "rTopla",   u"",            u""},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Buttons, WritingButtonDescription, ::testing::ValuesIn(writingRows));

// Every keypad key keeps the words it had before the "C" buttons were told apart, and every
// "C" starts with the words the other forms give it.
TEST(WritingButtonDescriptions, keysTellTheBoxAloneAndEachCStartsWithItsOwnWords)
{
    int keys = 0;
    int clears = 0;
    for (const form::Control &control : form::controls) {
        const std::string_view box = form::boxWrittenBy(control.onClick);
        if (box.empty()) {
            continue;
        }
        SCOPED_TRACE(std::string(control.name));
        const std::u16string description = form::writingButtonDescription(control.onClick, u"7");
        const std::u16string clear = form::clearButtonDescription(control.onClick);
        if (clear.empty()) {
            EXPECT_EQ(description, form::spokenBoxValue(box, u"7"));
            ++keys;
        } else {
            EXPECT_EQ(description.substr(0, clear.size()), clear);
            ++clears;
        }
    }
    EXPECT_EQ(keys, 20);
    EXPECT_EQ(clears, 2);
}

} // namespace
