// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told after a keypad key or a "C" button has acted: the box the
// button writes, by the box's spoken name, and the box's new text, or "boş" for none.

#include "U16Printing.h"

#include "form/MainFormTable.h"
#include "form/SpokenBoxValue.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace {

struct SpokenRow {
    std::string_view button;
    std::u16string_view boxText;
    std::u16string_view spoken;
};

void PrintTo(const SpokenRow &row, std::ostream *os)
{
    *os << row.button << " with " << testtext::describe(row.boxText);
}

class SpokenBoxValue : public ::testing::TestWithParam<SpokenRow> {};

TEST_P(SpokenBoxValue, namesTheBoxTheButtonWritesAndItsText)
{
    const SpokenRow &row = GetParam();
    const form::Control *button = form::find(row.button);
    ASSERT_NE(button, nullptr);
    const std::string_view box = form::boxWrittenBy(button->onClick);
    EXPECT_SAME_TEXT(form::spokenBoxValue(box, row.boxText), row.spoken);
}

// clang-format off
const SpokenRow rows[] = {
    {"b1",       u"1",          u"SAYI1 1"},
    {"b2",       u"12",         u"SAYI1 12"},
    {"Button10", u"120",        u"SAYI1 120"},
    {"Button3",  u"3",          u"SAYI2 3"},
    {"Button11", u"9999999990", u"SAYI2 9999999990"},
    {"B5",       u"-5",         u"SAYI1 -5"},
    {"B9",       u"\u0131\u015Fi\u011F\u00FC\u00F6\u00E7I\u0130",
                 u"SAYI1 \u0131\u015Fi\u011F\u00FC\u00F6\u00E7I\u0130"},
    {"ts1",      u"",           u"SAYI1 bo\u015F"},
    {"ts2",      u"",           u"SAYI2 bo\u015F"},
    // A text of spaces is a text: it is said as it is, not as an empty box.
    {"ts2",      u" ",          u"SAYI2  "},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Buttons, SpokenBoxValue, ::testing::ValuesIn(rows));

TEST(SpokenBoxValueButtons, everyKeypadKeyAndClearButtonWritesItsOwnOperandBox)
{
    int first = 0;
    int second = 0;
    for (const form::Control &control : form::controls) {
        const std::string_view box = form::boxWrittenBy(control.onClick);
        if (control.parent == "GroupBox2" || control.name == "ts1") {
            EXPECT_EQ(box, "eSayi1") << control.name;
            ++first;
        } else if (control.parent == "GroupBox3" || control.name == "ts2") {
            EXPECT_EQ(box, "eSayi2") << control.name;
            ++second;
        } else {
            EXPECT_TRUE(box.empty()) << control.name;
        }
    }
    EXPECT_EQ(first, 11);
    EXPECT_EQ(second, 11);
}

TEST(SpokenBoxValueButtons, aBoxIsSpokenByItsLabelsCaption)
{
    for (const form::LabelFor &pair : form::editLabels) {
        EXPECT_SAME_TEXT(form::spokenBoxName(pair.edit), form::find(pair.label)->caption);
    }
    EXPECT_TRUE(form::spokenBoxName("bDogruMu").empty());
}

} // namespace
