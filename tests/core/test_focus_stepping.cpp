// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where Tab, Shift+Tab and the arrow keys move the focus over the table's tab sequence, with
// the front-end's word on which controls may take it at the moment.

#include "U16Printing.h"

#include "form/FocusStepping.h"
#include "form/MainFormTable.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

namespace {

// The state of the window a row is stepped in, as the front-end would answer.
enum class Window {
    starting,     // the table's tab stops: rTopla the selected radio button
    rCarpChecked, // the selection moved to rCarp
    everyControl, // every focusable control accepted
    nothing,      // no control accepted
    onlyECevap,
    onlyB1,
    allButB1,
    allButB2,
};

bool accepts(Window window, std::size_t row)
{
    const form::Control &control = form::controls[row];
    switch (window) {
    case Window::starting:
        return control.tabStop;
    case Window::rCarpChecked:
        return control.kind == form::Kind::radioButton ? control.name == "rCarp" : control.tabStop;
    case Window::everyControl:
        return true;
    case Window::nothing:
        return false;
    case Window::onlyECevap:
        return control.name == "eCevap";
    case Window::onlyB1:
        return control.name == "b1";
    case Window::allButB1:
        return control.name != "b1";
    case Window::allButB2:
        return control.name != "b2";
    }
    return false;
}

// The row of a control's name; "" for a row past the table's end.
std::size_t rowOf(std::string_view name)
{
    return name.empty() ? form::controls.size() : form::indexOf(name);
}

std::string_view nameOf(std::optional<std::size_t> row)
{
    return row ? form::controls[*row].name : std::string_view("nothing");
}

struct StepRow {
    const char *name;
    std::string_view from;
    bool forward;
    Window window;
    std::string_view reached; // "nothing" where no row is given
};

void PrintTo(const StepRow &row, std::ostream *os)
{
    *os << row.name << ": from " << (row.from.empty() ? "no row" : row.from)
        << (row.forward ? " forward" : " back");
}

class TabStepping : public ::testing::TestWithParam<StepRow> {};

TEST_P(TabStepping, reachesTheNextAcceptedRowRoundTheSequence)
{
    const StepRow &row = GetParam();
    const auto reached = form::nextTabStop(rowOf(row.from), row.forward,
                                           [&](std::size_t r) { return accepts(row.window, r); });
    EXPECT_EQ(nameOf(reached), row.reached);
}

// clang-format off
const StepRow tabRows[] = {
    {"forward to the next key", "b1", true, Window::starting, "b2"},
    {"back to the key before", "b2", false, Window::starting, "b1"},
    {"from one keypad to the other", "Button10", true, Window::starting, "Button1"},
    {"forward from the last wraps to the first", "ts2", true, Window::starting, "b1"},
    {"back from the first wraps to the last", "b1", false, Window::starting, "ts2"},
    {"into the selected radio button", "Button11", true, Window::starting, "rTopla"},
    {"past the unselected radio buttons", "rTopla", true, Window::starting, "eSayi1"},
    {"back past the unselected radio buttons", "eSayi1", false, Window::starting, "rTopla"},
    {"into a radio selected later", "Button11", true, Window::rCarpChecked, "rCarp"},
    {"back into a radio selected later", "eSayi1", false, Window::rCarpChecked, "rCarp"},
    {"from the panel's boxes in their own order", "eSonuc", true, Window::starting, "bDogruMu"},
    {"a refused row steps on from its place", "rCikar", true, Window::starting, "eSayi1"},
    {"a refused row steps back from its place", "rCikar", false, Window::starting, "rTopla"},
    {"every control accepted takes the next radio", "rTopla", true, Window::everyControl, "rCikar"},
    {"from a label forward starts at the first", "Label1", true, Window::starting, "b1"},
    {"from a label back starts at the last", "Label1", false, Window::starting, "ts2"},
    {"from a container forward starts at the first", "PP", true, Window::starting, "b1"},
    {"from no row forward starts at the first", "", true, Window::starting, "b1"},
    {"from no row back starts at the last", "", false, Window::starting, "ts2"},
    {"from a label to the only accepted row", "Label3", true, Window::onlyECevap, "eCevap"},
    {"from elsewhere to the only accepted row", "b1", false, Window::onlyECevap, "eCevap"},
    {"the only accepted row reaches itself", "eCevap", true, Window::onlyECevap, "eCevap"},
    {"nothing accepted reaches nothing", "b1", true, Window::nothing, "nothing"},
    {"nothing accepted from no row reaches nothing", "", false, Window::nothing, "nothing"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rows, TabStepping, ::testing::ValuesIn(tabRows), testtext::RowName{});

TEST(TabCycle, forwardIsTheStartingCycleAndBackIsItReversed)
{
    const auto tabStop = [](std::size_t row) { return accepts(Window::starting, row); };
    const std::size_t count = form::startingTabCycle.size();
    std::size_t at = form::indexOf("ts2");
    for (std::size_t step = 0; step < count; ++step) {
        at = form::nextTabStop(at, true, tabStop).value();
        EXPECT_EQ(form::controls[at].name, form::startingTabCycle[step]);
    }
    for (std::size_t step = 1; step <= count; ++step) {
        at = form::nextTabStop(at, false, tabStop).value();
        EXPECT_EQ(form::controls[at].name, form::startingTabCycle[(2 * count - 1 - step) % count]);
    }
}

class SiblingStepping : public ::testing::TestWithParam<StepRow> {};

TEST_P(SiblingStepping, reachesTheNextAcceptedSiblingRoundItsParent)
{
    const StepRow &row = GetParam();
    const auto reached = form::nextSibling(rowOf(row.from), row.forward,
                                           [&](std::size_t r) { return accepts(row.window, r); });
    EXPECT_EQ(nameOf(reached), row.reached);
}

// clang-format off
const StepRow siblingRows[] = {
    {"right to the next key", "b1", true, Window::starting, "b2"},
    {"left from the first key wraps to the last", "b1", false, Window::starting, "Button10"},
    {"right from the last key wraps to the first", "Button10", true, Window::starting, "b1"},
    {"the second keypad stays among its own", "Button11", true, Window::starting, "Button1"},
    {"down to the next radio, tab stop or not", "rTopla", true, Window::everyControl, "rCikar"},
    {"up from the first radio wraps to the last", "rTopla", false, Window::everyControl, "rBol"},
    {"down from the last radio wraps to the first", "rBol", true, Window::everyControl, "rTopla"},
    {"among the panel's controls in tab order", "bDogruMu", true, Window::starting, "eDogru"},
    {"back among the panel's controls", "bDogruMu", false, Window::starting, "eSonuc"},
    {"a refused sibling is passed over", "b1", true, Window::allButB2, "b3"},
    {"a refused row steps on from its place", "b1", true, Window::allButB1, "b2"},
    {"a refused row steps back from its place", "b1", false, Window::allButB1, "Button10"},
    {"the only accepted sibling reaches itself", "b1", true, Window::onlyB1, "b1"},
    {"another parent's only accepted row is no sibling", "Button1", true, Window::onlyB1, "nothing"},
    {"nothing accepted reaches nothing", "b1", true, Window::nothing, "nothing"},
    {"a label reaches nothing", "Label1", true, Window::everyControl, "nothing"},
    {"a container reaches nothing", "GroupBox2", true, Window::everyControl, "nothing"},
    {"no row reaches nothing", "", false, Window::everyControl, "nothing"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rows, SiblingStepping, ::testing::ValuesIn(siblingRows),
                         testtext::RowName{});

TEST(SiblingStepping, asksOnlyAboutSiblings)
{
    const std::size_t from = form::indexOf("rTopla");
    std::vector<std::size_t> asked;
    form::nextSibling(from, true, [&](std::size_t row) {
        asked.push_back(row);
        return false;
    });
    std::vector<std::size_t> expected;
    for (const std::string_view name : {"rCikar", "rCarp", "rBol", "rTopla"}) {
        expected.push_back(form::indexOf(name));
    }
    EXPECT_EQ(asked, expected);
}

} // namespace
