// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFixture.h"

#include "GdiHandles.h"
#include "WindowsText.h"

#include "drill/Errors.h"

#include "form/MainFormTable.h"

#include <chrono>

namespace {

constexpr WORD markerKey = VK_F24; // no control of the window does anything with it

std::u16string classOf(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return std::u16string(reinterpret_cast<const char16_t *>(name));
}

bool isBoxClass(const std::u16string &name)
{
    return name == u"#32770" || name == u"TMessageForm";
}

struct BoxSearch {
    DWORD thread;
    HWND found = nullptr;
};

BOOL CALLBACK findBoxOfThread(HWND window, LPARAM parameter)
{
    auto *search = reinterpret_cast<BoxSearch *>(parameter);
    if (IsWindowVisible(window) && isBoxClass(classOf(window))) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

SeenDialog readBox(HWND box)
{
    SeenDialog seen;
    seen.className = classOf(box);
    seen.caption = textOf(box);
    seen.owner = GetWindow(box, GW_OWNER);
    seen.ownerEnabled = seen.owner ? IsWindowEnabled(seen.owner) != FALSE : true;
    GetWindowRect(box, &seen.frame);
    std::vector<HWND> buttons;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child)) {
            continue;
        }
        const std::u16string name = classOf(child);
        const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
        if (lstrcmpiW(reinterpret_cast<const wchar_t *>(name.c_str()), L"Static") == 0) {
            if ((style & SS_TYPEMASK) == SS_ICON) {
                seen.icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
                seen.hasIcon = seen.icon != nullptr;
            } else if (!textOf(child).empty()) {
                seen.text = textOf(child);
                GetWindowRect(child, &seen.textRect);
            }
        } else if (name == u"TMessageText") {
            // A message too long for the screen, in a box that scrolls.
            seen.text = textOf(child);
            seen.textScrolls = true;
            GetWindowRect(child, &seen.textRect);
        } else if (lstrcmpiW(reinterpret_cast<const wchar_t *>(name.c_str()), L"Button") == 0) {
            buttons.push_back(child);
            seen.buttons.push_back(textOf(child));
        }
    }
    if (buttons.size() == 1) {
        const LONG_PTR style = GetWindowLongPtrW(buttons.front(), GWL_STYLE);
        seen.onlyButtonIsDefault = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(GetWindowThreadProcessId(box, nullptr), &info);
        seen.onlyButtonHasFocus = info.hwndFocus == buttons.front();
    }
    return seen;
}

HWND onlyButton(HWND box)
{
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (IsWindowVisible(child) && classOf(child) == u"Button") {
            return child;
        }
        if (IsWindowVisible(child) && classOf(child) == u"BUTTON") {
            return child;
        }
    }
    return nullptr;
}

void sleepMs(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// Waits (on the watcher's thread, the window's thread keeps running) for a condition.
bool waitHere(const std::function<bool()> &condition, int milliseconds = 10000)
{
    for (int waited = 0; waited < milliseconds; waited += 5) {
        if (condition()) {
            return true;
        }
        sleepMs(5);
    }
    return condition();
}

void closeBox(HWND box, CloseBy closeBy)
{
    // Keys go to the active window: wait until the box is it.
    waitHere([&] {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(GetWindowThreadProcessId(box, nullptr), &info);
        return info.hwndActive == box && info.hwndFocus != nullptr;
    });
    switch (closeBy) {
    case CloseBy::enter:
        pressKey(VK_RETURN);
        break;
    case CloseBy::escape:
        pressKey(VK_ESCAPE);
        break;
    case CloseBy::space:
        pressKey(VK_SPACE);
        break;
    case CloseBy::altF4:
        pressKey(VK_F4, {VK_MENU});
        break;
    case CloseBy::clickOk:
        clickAtScreen(centreOnScreen(onlyButton(box)));
        break;
    case CloseBy::closeBox: {
        POINT point{};
        if (findHitPoint(box, HTCLOSE, point)) {
            clickAtScreen(point);
        } else {
            ADD_FAILURE() << "the box has no close box";
            PostMessageW(box, WM_CLOSE, 0, 0);
        }
        break;
    }
    }
}

} // namespace

DialogWatcher::DialogWatcher(DWORD uiThread) : uiThread_(uiThread), thread_([this] { run(); }) {}

DialogWatcher::~DialogWatcher()
{
    stop_ = true;
    thread_.join();
}

void DialogWatcher::expect(CloseBy closeBy, std::function<void(HWND)> whileOpen)
{
    std::lock_guard lock(mutex_);
    expected_.push_back({closeBy, std::move(whileOpen)});
}

bool DialogWatcher::idle()
{
    std::lock_guard lock(mutex_);
    return expected_.empty() && !busy_;
}

std::vector<SeenDialog> DialogWatcher::takeSeen()
{
    std::lock_guard lock(mutex_);
    return std::exchange(seen_, {});
}

std::vector<SeenDialog> DialogWatcher::takeUnexpected()
{
    std::lock_guard lock(mutex_);
    return std::exchange(unexpected_, {});
}

HWND DialogWatcher::findBox() const
{
    BoxSearch search{uiThread_};
    EnumThreadWindows(uiThread_, findBoxOfThread, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void DialogWatcher::run()
{
    while (!stop_) {
        const HWND box = findBox();
        if (!box) {
            sleepMs(5);
            continue;
        }
        Expectation expectation{CloseBy::escape, {}};
        bool wasExpected = false;
        {
            std::lock_guard lock(mutex_);
            busy_ = true;
            if (!expected_.empty()) {
                expectation = std::move(expected_.front());
                expected_.pop_front();
                wasExpected = true;
            }
        }
        // Read it once it is complete: shown, with its text and buttons.
        waitHere([&] { return onlyButton(box) != nullptr || !IsWindow(box); });
        const SeenDialog seen = readBox(box);
        if (wasExpected && expectation.whileOpen) {
            expectation.whileOpen(box);
        }
        if (wasExpected) {
            closeBox(box, expectation.closeBy);
        } else {
            PostMessageW(box, WM_CLOSE, 0, 0);
        }
        waitHere([&] { return !IsWindow(box) || !IsWindowVisible(box); });
        std::lock_guard lock(mutex_);
        (wasExpected ? seen_ : unexpected_).push_back(seen);
        busy_ = false;
    }
}

void sendKey(WORD key, bool down)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = WORD(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    SendInput(1, &input, sizeof input);
}

void pressKey(WORD key, std::initializer_list<WORD> modifiers)
{
    for (const WORD modifier : modifiers) {
        sendKey(modifier, true);
    }
    sendKey(key, true);
    sendKey(key, false);
    for (auto modifier = std::rbegin(modifiers); modifier != std::rend(modifiers); ++modifier) {
        sendKey(*modifier, false);
    }
}

void clickAtScreen(POINT point)
{
    SetCursorPos(point.x, point.y);
    INPUT inputs[2]{};
    inputs[0].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].type = INPUT_MOUSE;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, inputs, sizeof(INPUT));
}

POINT centreOnScreen(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

bool findHitPoint(HWND window, LRESULT part, POINT &point)
{
    RECT frame{};
    GetWindowRect(window, &frame);
    RECT client{};
    GetClientRect(window, &client);
    POINT clientTop{0, 0};
    ClientToScreen(window, &clientTop);
    for (int y = frame.top; y < clientTop.y; ++y) {
        for (int x = frame.right - 1; x > frame.left; --x) {
            if (SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == part) {
                point = {x + 2, y + 2};
                if (SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y)) != part) {
                    point = {x, y};
                }
                return true;
            }
        }
    }
    return false;
}

bool pumpUntil(const std::function<bool()> &condition, int milliseconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
        Application.ProcessMessages();
    }
    return true;
}

void settleInput()
{
    sendKey(markerKey, true);
    sendKey(markerKey, false);
    bool markerSeen = false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!markerSeen && std::chrono::steady_clock::now() < end) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_KEYUP && message.wParam == markerKey) {
                markerSeen = true;
            }
            Application.handleMessage(message);
        }
        if (!markerSeen) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
        }
    }
    ASSERT_TRUE(markerSeen) << "the input was not handled";
    // What the handled input posted, a repaint say.
    Application.ProcessMessages();
}

std::u16string textOf(HWND window)
{
    return windowText(window);
}

void setText(HWND window, std::u16string_view text)
{
    const std::u16string terminated(text);
    SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(terminated.c_str()));
}

std::u16string faceOf(HFONT font)
{
    WindowDC dc(nullptr);
    SelectedObject selected(dc.get(), font);
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc.get(), LF_FACESIZE, face);
    return std::u16string(reinterpret_cast<const char16_t *>(face));
}

RECT placeInParent(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT *>(&rect), 2);
    return rect;
}

bool isChecked(HWND window)
{
    return SendMessageW(window, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void WindowTest::SetUp()
{
    watcher = std::make_unique<DialogWatcher>(GetCurrentThreadId());
}

void WindowTest::createForm(int nCmdShow)
{
    drillState = {};
    initializeUnitMain();
    Application.Initialize();
    Application.MainFormOnTaskBar = true;
    Application.Title = form::applicationTitle;
    Application.CreateForm(MForm);
    form = MForm;
    Application.showMainForm(nCmdShow);
    if (nCmdShow == SW_SHOWNORMAL) {
        // Without a window manager the first window shown is active; later ones are made so.
        SetForegroundWindow(form->Handle());
        ASSERT_TRUE(pumpUntil([&] {
            return GetForegroundWindow() == form->Handle() && GetFocus() == form->b1;
        })) << "the window did not become active with the focus on b1";
    }
    Application.ProcessMessages();
}

void WindowTest::TearDown()
{
    Application.ProcessMessages();
    Application.shutdown();
    form = nullptr;
    // The quit message that the destroyed main window posted.
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
    const std::vector<SeenDialog> unexpected = watcher->takeUnexpected();
    for (const SeenDialog &box : unexpected) {
        ADD_FAILURE() << "unexpected box: " << drill::toUtf8(box.caption) << ": "
                      << drill::toUtf8(box.text);
    }
    watcher.reset();
}

std::vector<SeenDialog> WindowTest::clickExpectingBox(HWND button, CloseBy closeBy,
                                                      std::function<void(HWND)> whileOpen)
{
    watcher->expect(closeBy, std::move(whileOpen));
    SendMessageW(button, BM_CLICK, 0, 0);
    EXPECT_TRUE(pumpUntil([&] { return watcher->idle(); })) << "no box was shown";
    return watcher->takeSeen();
}

std::vector<SeenDialog> WindowTest::mouseClickExpectingBox(HWND button, CloseBy closeBy,
                                                           std::function<void(HWND)> whileOpen)
{
    watcher->expect(closeBy, std::move(whileOpen));
    clickAtScreen(centreOnScreen(button));
    EXPECT_TRUE(pumpUntil([&] { return watcher->idle(); })) << "no box was shown";
    settleInput();
    return watcher->takeSeen();
}

void WindowTest::mouseClick(HWND window)
{
    clickAtScreen(centreOnScreen(window));
    settleInput();
}

void WindowTest::type(std::u16string_view text)
{
    for (const char16_t unit : text) {
        INPUT inputs[2]{};
        for (int i = 0; i < 2; ++i) {
            inputs[i].type = INPUT_KEYBOARD;
            inputs[i].ki.wScan = unit;
            inputs[i].ki.dwFlags = KEYEVENTF_UNICODE | (i ? KEYEVENTF_KEYUP : 0);
        }
        SendInput(2, inputs, sizeof(INPUT));
    }
    settleInput();
}

void WindowTest::press(WORD key, std::initializer_list<WORD> modifiers)
{
    pressKey(key, modifiers);
    settleInput();
}
