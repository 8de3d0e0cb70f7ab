// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// A click reaches the handler the table binds, by its own name, with the sender as it was given;
// a control bound to no handler reaches none.

#include "U16Printing.h"

#include "form/ClickDispatch.h"
#include "form/MainFormTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Records each handler called and the sender it got.
class RecordingForm {
public:
    struct Call {
        std::string handler;
        const int *sender;
    };
    std::vector<Call> calls;

    void PreSayilar1(const int &sender) { calls.push_back({"PreSayilar1", &sender}); }
    void PreSayilar2(const int &sender) { calls.push_back({"PreSayilar2", &sender}); }
    void ts1Click(const int &sender) { calls.push_back({"ts1Click", &sender}); }
    void ts2Click(const int &sender) { calls.push_back({"ts2Click", &sender}); }
    void bDogruMuClick(const int &sender) { calls.push_back({"bDogruMuClick", &sender}); }
};

struct DispatchRow {
    const char *name;
    form::Handler handler;
    std::string_view called; // empty for none
};

void PrintTo(const DispatchRow &row, std::ostream *os)
{
    *os << row.name;
}

class ClickDispatch : public ::testing::TestWithParam<DispatchRow> {};

TEST_P(ClickDispatch, callsTheBoundHandlerOnceWithTheSender)
{
    const DispatchRow &row = GetParam();
    RecordingForm form;
    const int sender = 7;
    form::dispatchClick(form, row.handler, sender);
    if (row.called.empty()) {
        EXPECT_TRUE(form.calls.empty());
        return;
    }
    ASSERT_EQ(form.calls.size(), 1u);
    EXPECT_EQ(form.calls.front().handler, row.called);
    EXPECT_EQ(form.calls.front().sender, &sender);
}

// clang-format off
const DispatchRow rows[] = {
    {"no handler", form::Handler::none, ""},
    {"first keypad", form::Handler::PreSayilar1, "PreSayilar1"},
    {"second keypad", form::Handler::PreSayilar2, "PreSayilar2"},
    {"first clear button", form::Handler::ts1Click, "ts1Click"},
    {"second clear button", form::Handler::ts2Click, "ts2Click"},
    {"check button", form::Handler::bDogruMuClick, "bDogruMuClick"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rows, ClickDispatch, ::testing::ValuesIn(rows), testtext::RowName{});

TEST(ClickDispatchOfTheTable, everyBoundControlReachesItsHandler)
{
    for (const form::Control &control : form::controls) {
        SCOPED_TRACE(std::string(control.name));
        RecordingForm form;
        form::dispatchClick(form, control.onClick, 0);
        EXPECT_EQ(form.calls.size(), control.onClick == form::Handler::none ? 0u : 1u);
    }
}

// A sender that can only be moved reaches the handler moved, not copied.
struct MovingForm {
    std::unique_ptr<int> received;
    void PreSayilar1(std::unique_ptr<int> sender) { received = std::move(sender); }
    void PreSayilar2(std::unique_ptr<int>) {}
    void ts1Click(std::unique_ptr<int>) {}
    void ts2Click(std::unique_ptr<int>) {}
    void bDogruMuClick(std::unique_ptr<int>) {}
};

TEST(ClickDispatchSender, isForwarded)
{
    MovingForm form;
    form::dispatchClick(form, form::Handler::PreSayilar1, std::make_unique<int>(5));
    ASSERT_NE(form.received, nullptr);
    EXPECT_EQ(*form.received, 5);
}

} // namespace
