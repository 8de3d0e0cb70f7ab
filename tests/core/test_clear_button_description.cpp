// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader says with each "C" button besides its name "C": which box it empties.

#include "U16Printing.h"

#include "form/ClearButtonDescription.h"
#include "form/MainFormTable.h"

#include <gtest/gtest.h>

#include <ostream>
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

} // namespace
