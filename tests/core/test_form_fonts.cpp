// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which controls of the table have a font of their own and which are the large boxes whose font
// shrinks to fit, as each front-end reads them off the table.

#include "U16Printing.h"

#include "form/MainFormTable.h"

#include <gtest/gtest.h>

#include <algorithm> // std::find
#include <array>
#include <ostream>
#include <string>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 4> ownFont{"eSonuc", "eDogru", "eYanlis", "eCevap"};
constexpr std::array<std::string_view, 2> largeBoxes{"eSonuc", "eCevap"};

template <std::size_t N>
bool among(const std::array<std::string_view, N> &names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(FormFonts, theCountsAndTheLargeBoxesAloneHaveAFontOfTheirOwn)
{
    for (const form::Control &control : form::controls) {
        SCOPED_TRACE(std::string(control.name));
        EXPECT_EQ(form::hasOwnFont(control), among(ownFont, control.name));
    }
}

TEST(FormFonts, theAnswerAndTheResultAreTheLargeBoxes)
{
    for (const form::Control &control : form::controls) {
        SCOPED_TRACE(std::string(control.name));
        EXPECT_EQ(form::isLargeBox(control), among(largeBoxes, control.name));
    }
}

// Controls the table does not hold, each differing from the window's font in one way.
struct FontRow {
    const char *name;
    form::Kind kind;
    form::Font font;
    bool ownFont;
    bool largeBox;
};

void PrintTo(const FontRow &row, std::ostream *os)
{
    *os << row.name;
}

class FontOfAControl : public ::testing::TestWithParam<FontRow> {};

TEST_P(FontOfAControl, ownFontAndLargeBox)
{
    const FontRow &row = GetParam();
    form::Control control = *form::find("eSayi1");
    control.kind = row.kind;
    control.font = row.font;
    EXPECT_EQ(form::hasOwnFont(control), row.ownFont);
    EXPECT_EQ(form::isLargeBox(control), row.largeBox);
}

using form::Colour;
using form::Kind;

// clang-format off
const FontRow fontRows[] = {
    {"edit with the window's font", Kind::edit, form::windowFont, false, false},
    {"edit in another colour only", Kind::edit, {11, Colour::red}, true, false},
    {"edit of another size only", Kind::edit, {12, Colour::windowText}, true, false},
    {"edit with the large font", Kind::edit, form::largeFont, true, true},
    {"edit of the large size in blue", Kind::edit, {35, Colour::blue}, true, true},
    {"edit one pixel below the large size", Kind::edit, {34, Colour::windowText}, true, false},
    {"label with the large font is no box", Kind::label, form::largeFont, true, false},
    {"button with the large font is no box", Kind::button, form::largeFont, true, false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rows, FontOfAControl, ::testing::ValuesIn(fontRows), testtext::RowName{});

static_assert(form::isLargeBox(*form::find("eCevap")) && !form::hasOwnFont(*form::find("b1")),
              "usable where the table is walked at compile time");

} // namespace
