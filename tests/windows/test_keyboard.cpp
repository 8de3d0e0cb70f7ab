// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard in the real Windows window, by real key presses: the Tab cycle in tab order,
// arrows among siblings, Enter and Space on push buttons only, the radio buttons' selection and
// tab stop, and the whole text selected when the focus comes by the keyboard.

#include "WindowFixture.h"

#include "form/MainFormTable.h"

#include <string>

namespace {

class KeyboardTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        createForm();
    }

    std::string focusName() const
    {
        const HWND focus = GetFocus();
        for (const form::Control &entry : form::controls) {
            if (control(entry.name) == focus) {
                return std::string(entry.name);
            }
        }
        return "(none)";
    }

    void focus(const char *name)
    {
        SetFocus(control(name));
        Application.ProcessMessages();
        ASSERT_EQ(focusName(), name);
    }
};

TEST_F(KeyboardTest, TabVisitsTheCycleInTabOrderAndWraps)
{
    ASSERT_EQ(focusName(), "b1");
    for (std::size_t step = 1; step <= form::startingTabCycle.size(); ++step) {
        press(VK_TAB);
        EXPECT_EQ(focusName(), form::startingTabCycle[step % form::startingTabCycle.size()])
            << "after " << step << " Tabs";
    }
    for (std::size_t step = 1; step <= form::startingTabCycle.size(); ++step) {
        press(VK_TAB, {VK_SHIFT});
        const std::size_t size = form::startingTabCycle.size();
        EXPECT_EQ(focusName(), form::startingTabCycle[(size - step % size) % size])
            << "after " << step << " Shift+Tabs";
    }
}

TEST_F(KeyboardTest, TabPassesTheSelectedRadioButtonOnly)
{
    mouseClick(form->rCikar);
    EXPECT_TRUE(isChecked(form->rCikar));
    EXPECT_FALSE(isChecked(form->rTopla));
    focus("Button11");
    press(VK_TAB);
    EXPECT_EQ(focusName(), "rCikar");
    press(VK_TAB);
    EXPECT_EQ(focusName(), "eSayi1");
    // Clicking the selected one keeps it selected.
    mouseClick(form->rCikar);
    EXPECT_TRUE(isChecked(form->rCikar));
    int checked = 0;
    for (const HWND radio : {form->rTopla, form->rCikar, form->rCarp, form->rBol}) {
        checked += isChecked(radio) ? 1 : 0;
        EXPECT_EQ((GetWindowLongPtrW(radio, GWL_STYLE) & WS_TABSTOP) != 0, radio == form->rCikar);
    }
    EXPECT_EQ(checked, 1);
}

struct ArrowRow {
    const char *name;
    const char *from;
    WORD key;
    const char *to;
    const char *selected; // the radio button selected afterwards
};
constexpr ArrowRow arrowRows[] = {
    {"right to the next key", "b1", VK_RIGHT, "b2", "rTopla"},
    {"down is forward", "b1", VK_DOWN, "b2", "rTopla"},
    {"left wraps to the last key", "b1", VK_LEFT, "Button10", "rTopla"},
    {"right wraps to the first key", "Button10", VK_RIGHT, "b1", "rTopla"},
    {"up is backward", "Button2", VK_UP, "Button1", "rTopla"},
    {"second keypad stays in its box", "Button11", VK_RIGHT, "Button1", "rTopla"},
    {"radio down selects the next", "rTopla", VK_DOWN, "rCikar", "rCikar"},
    {"radio up wraps and selects", "rTopla", VK_UP, "rBol", "rBol"},
    {"check button to the count box", "bDogruMu", VK_RIGHT, "eDogru", "rTopla"},
    {"last of the panel wraps to its first", "ts2", VK_RIGHT, "eSayi1", "rTopla"},
    {"clear button back to the answer box", "ts1", VK_LEFT, "eCevap", "rTopla"},
};

TEST_F(KeyboardTest, ArrowsMoveAmongSiblingsWithWrap)
{
    for (const ArrowRow &row : arrowRows) {
        SCOPED_TRACE(row.name);
        SendMessageW(form->rTopla, BM_CLICK, 0, 0);
        focus(row.from);
        press(row.key);
        EXPECT_EQ(focusName(), row.to);
        EXPECT_TRUE(isChecked(control(row.selected)));
    }
    // Shift held: still the siblings.
    focus("b3");
    press(VK_RIGHT, {VK_SHIFT});
    EXPECT_EQ(focusName(), "b4");
}

TEST_F(KeyboardTest, ArrowsInAnEditBoxMoveTheCaret)
{
    setText(form->eSayi1, u"123");
    focus("eSayi1");
    SendMessageW(form->eSayi1, EM_SETSEL, 3, 3);
    press(VK_LEFT);
    EXPECT_EQ(focusName(), "eSayi1");
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(form->eSayi1, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 2u);
    EXPECT_EQ(end, 2u);
}

TEST_F(KeyboardTest, SpaceAndEnterClickTheFocusedPushButton)
{
    // At the start b1 has the focus.
    press(VK_SPACE);
    EXPECT_EQ(textOf(form->eSayi1), u"1");
    press(VK_RETURN);
    EXPECT_EQ(textOf(form->eSayi1), u"11");
    focus("Button7");
    press(VK_RETURN);
    EXPECT_EQ(textOf(form->eSayi2), u"7");
    setText(form->eSayi1, u"5");
    focus("ts1");
    press(VK_RETURN);
    EXPECT_EQ(textOf(form->eSayi1), u"");
}

TEST_F(KeyboardTest, EnterOrEscElsewhereClicksNothing)
{
    setText(form->eSayi1, u"1");
    setText(form->eSayi2, u"1");
    setText(form->eCevap, u"2");
    for (const char *where : {"eCevap", "eSayi1", "rTopla"}) {
        SCOPED_TRACE(where);
        focus(where);
        press(VK_RETURN);
        press(VK_ESCAPE);
        EXPECT_EQ(focusName(), where);
    }
    EXPECT_EQ(textOf(form->eSonuc), u"");
    EXPECT_EQ(textOf(form->eDogru), u"");
    EXPECT_EQ(textOf(form->eSayi1), u"1");
}

TEST_F(KeyboardTest, EnterOnTheCheckButtonChecks)
{
    setText(form->eSayi1, u"1");
    setText(form->eSayi2, u"1");
    setText(form->eCevap, u"2");
    focus("bDogruMu");
    watcher->expect(CloseBy::enter);
    pressKey(VK_RETURN);
    ASSERT_TRUE(pumpUntil([&] { return watcher->idle(); }));
    settleInput();
    const std::vector<SeenDialog> seen = watcher->takeSeen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen.front().text, u"CEVABINIZ:2 Tebrikler... \u0130\u015Flem Do\u011Fru!");
    EXPECT_EQ(textOf(form->eDogru), u"1");
    EXPECT_EQ(focusName(), "bDogruMu");
}

TEST_F(KeyboardTest, KeyboardFocusSelectsTheWholeTextTheMouseDoesNot)
{
    setText(form->eSayi2, u"4567");
    focus("eSayi1");
    press(VK_TAB);
    ASSERT_EQ(focusName(), "eSayi2");
    DWORD start = 9;
    DWORD end = 9;
    SendMessageW(form->eSayi2, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 4u);
    // Typing replaces it.
    type(u"8");
    EXPECT_EQ(textOf(form->eSayi2), u"8");

    setText(form->eSayi1, u"4567");
    mouseClick(form->eSayi1);
    SendMessageW(form->eSayi1, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, end);
}

TEST_F(KeyboardTest, TypedTextIsAcceptedAsItIs)
{
    mouseClick(form->eSayi1);
    type(u"-a b\u0131\u015F");
    EXPECT_EQ(textOf(form->eSayi1), u"-a b\u0131\u015F");
}

TEST_F(KeyboardTest, FocusComesBackAfterTheWindowWasInactive)
{
    focus("B7");
    // Another window takes the activation, then ours gets it back.
    const HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50,
                                       nullptr, nullptr, nullptr, nullptr);
    SetActiveWindow(other);
    Application.ProcessMessages();
    SetActiveWindow(form->Handle());
    Application.ProcessMessages();
    DestroyWindow(other);
    EXPECT_TRUE(pumpUntil([&] { return GetFocus() == form->B7; }, 3000)) << focusName();
}

} // namespace
