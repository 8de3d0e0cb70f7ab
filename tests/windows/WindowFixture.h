// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One fixture for the window tests of the Windows program: the real window, created as the
// program creates it and driven by real input (SendInput) and its own messages, on the display
// of the build's Wine session. A watcher thread finds the modal boxes the window opens, reads
// them and closes them the way a test asks; a box that no test expected fails the test.

#include "TApplication.h"
#include "UnitMain.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

enum class CloseBy { enter, escape, space, clickOk, closeBox, altF4 };

// What a user sees of a modal box.
struct SeenDialog {
    std::u16string className;
    std::u16string caption;
    std::u16string text;
    std::vector<std::u16string> buttons; // visible ones, in creation order
    bool hasIcon = false;                // an icon shown in the box
    HICON icon = nullptr;
    bool onlyButtonIsDefault = false;
    bool onlyButtonHasFocus = false;
    bool ownerEnabled = true; // whether the main window took input while it was open
    HWND owner = nullptr;
    RECT frame{};
    RECT textRect{};
    bool textScrolls = false; // in the view of a message too long for the screen, not a static
};

class DialogWatcher {
public:
    explicit DialogWatcher(DWORD uiThread);
    ~DialogWatcher();

    // The next box is read, `whileOpen` runs on the watcher's thread while it is open, and it
    // is closed as asked.
    void expect(CloseBy closeBy, std::function<void(HWND)> whileOpen = {});
    bool idle();
    std::vector<SeenDialog> takeSeen();
    std::vector<SeenDialog> takeUnexpected();

private:
    struct Expectation {
        CloseBy closeBy;
        std::function<void(HWND)> whileOpen;
    };
    void run();
    HWND findBox() const;

    DWORD uiThread_;
    std::mutex mutex_;
    std::deque<Expectation> expected_;
    std::vector<SeenDialog> seen_;
    std::vector<SeenDialog> unexpected_;
    bool busy_ = false;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Real input, as the user gives it.
void sendKey(WORD key, bool down);
void pressKey(WORD key, std::initializer_list<WORD> modifiers = {});
void clickAtScreen(POINT point);
POINT centreOnScreen(HWND window);
// A point of a window's frame where a click hits the given part (HTCLOSE, say).
bool findHitPoint(HWND window, LRESULT part, POINT &point);

// Runs the event loop of the test's thread until the condition holds; false after a time out.
bool pumpUntil(const std::function<bool()> &condition, int milliseconds = 10000);
// Runs the event loop until every input sent so far has been handled: a marker key is sent
// after it, and input reaches the window in the order it was sent.
void settleInput();

std::u16string textOf(HWND window);
void setText(HWND window, std::u16string_view text);
bool isChecked(HWND window);
// The face name of a font as the system chose it.
std::u16string faceOf(HFONT font);
// The rectangle of a window in its parent's client coordinates.
RECT placeInParent(HWND window);

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates and shows the main window as the main block does; false when it did not show.
    void createForm(int nCmdShow = SW_SHOWNORMAL);

    HWND control(std::string_view name) const { return form->control(name); }

    // Clicks with BM_CLICK, a box expected and closed as asked; the boxes seen.
    std::vector<SeenDialog> clickExpectingBox(HWND button, CloseBy closeBy = CloseBy::enter,
                                              std::function<void(HWND)> whileOpen = {});
    // The same with a real mouse click on the button.
    std::vector<SeenDialog> mouseClickExpectingBox(HWND button, CloseBy closeBy = CloseBy::enter,
                                                   std::function<void(HWND)> whileOpen = {});
    // A real mouse click that opens no box.
    void mouseClick(HWND window);
    void type(std::u16string_view text);
    void press(WORD key, std::initializer_list<WORD> modifiers = {});

    TMForm *form = nullptr;
    std::unique_ptr<DialogWatcher> watcher;
};
