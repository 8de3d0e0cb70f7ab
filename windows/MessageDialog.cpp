// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageDialog.h"

#include "ExceptionHandler.h"
#include "GdiHandles.h"
#include "MessageText.h"
#include "WindowClass.h"
#include "WindowsError.h"
#include "WindowsText.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace {

constexpr int textId = 0xFFFF;

// Spacing in dialog units of the message font, as the class library's own dialog has it.
constexpr int horizontalMargin = 8;   // quarters of the average character width
constexpr int verticalMargin = 8;     // eighths of the character height
constexpr int verticalSpacing = 10;   // eighths
constexpr int buttonWidthUnits = 50;  // quarters
constexpr int buttonHeightUnits = 14; // eighths

struct DialogState {
    bool closed = false;
};

LRESULT CALLBACK dialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    try {
        auto *state = reinterpret_cast<DialogState *>(GetWindowLongPtrW(window, GWLP_USERDATA));
        switch (message) {
        case WM_NCCREATE: {
            const auto *create = reinterpret_cast<const CREATESTRUCTW *>(lParam);
            SetWindowLongPtrW(window, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(create->lpCreateParams));
            break;
        }
        case WM_COMMAND:
            if (state && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
                state->closed = true;
            }
            return 0;
        case WM_CLOSE: // the close box and Alt+F4: closed like OK, destroyed by our loop
            if (state) {
                state->closed = true;
            }
            return 0;
        case WM_CTLCOLORSTATIC:
            SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_BTNFACE));
            SetTextColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOWTEXT));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        default:
            break;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    } catch (...) {
        handleException(std::current_exception());
        return 0;
    }
}

// The scroll bar's action for a key, or -1.
int scrollKey(WPARAM key)
{
    switch (key) {
    case VK_UP:
        return SB_LINEUP;
    case VK_DOWN:
        return SB_LINEDOWN;
    case VK_PRIOR:
        return SB_PAGEUP;
    case VK_NEXT:
        return SB_PAGEDOWN;
    case VK_HOME:
        return SB_TOP;
    case VK_END:
        return SB_BOTTOM;
    default:
        return -1;
    }
}

UniqueFont messageFont()
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        return UniqueFont(CreateFontIndirectW(&metrics.lfMessageFont));
    }
    return UniqueFont(static_cast<HFONT>(nullptr));
}

} // namespace

void showMessageDialog(HWND owner, std::u16string_view caption, std::u16string_view text)
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    registerWindowClass(instance, messageDialogClass, dialogProc,
                        {reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)}, u"The message dialog");
    const UniqueFont font = messageFont();
    const HGDIOBJ usedFont =
        font ? static_cast<HGDIOBJ>(font.get()) : GetStockObject(DEFAULT_GUI_FONT);

    TEXTMETRICW textMetrics{};
    {
        WindowDC dc(nullptr);
        SelectedObject selected(dc.get(), usedFont);
        GetTextMetricsW(dc.get(), &textMetrics);
    }
    const int unitX = std::max<int>(textMetrics.tmAveCharWidth, 1);
    const int unitY = std::max<int>(textMetrics.tmHeight, 1);
    const int marginX = MulDiv(horizontalMargin, unitX, 4);
    const int marginY = MulDiv(verticalMargin, unitY, 8);
    const int spacingY = MulDiv(verticalSpacing, unitY, 8);
    const int buttonWidth = MulDiv(buttonWidthUnits, unitX, 4);
    const int buttonHeight = MulDiv(buttonHeightUnits, unitY, 8);
    // Centred on the work area of the monitor of the active window.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner ? owner : GetActiveWindow(), MONITOR_DEFAULTTONEAREST),
                    &monitor);
    const RECT &work = monitor.rcWork;

    // A fixed frame without an icon; a caption with the close box only.
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    const DWORD exStyle = WS_EX_DLGMODALFRAME;
    RECT chrome{0, 0, 0, 0};
    AdjustWindowRectEx(&chrome, style, FALSE, exStyle);

    // A message taller than the work area scrolls in a view of the whole lines there is room
    // for, so that the caption and the button stay on the screen. Whether it is taller costs only
    // the lines of that height: the system's own measure of a whole page, for a text without
    // spaces, grows much faster than its length.
    const int tallestText = (work.bottom - work.top) - (chrome.bottom - chrome.top) - marginY -
                            spacingY - buttonHeight - marginY;
    // The text broken between words at half the screen's width; a word longer than that is
    // broken too, as an edit box would, so that the dialog stays on the screen.
    const std::wstring message(text.begin(), text.end());
    const int halfScreen = GetSystemMetrics(SM_CXSCREEN) / 2;
    RECT textRect{0, 0, halfScreen, 0};
    bool scrolls = false;
    {
        WindowDC dc(nullptr);
        SelectedObject selected(dc.get(), usedFont);
        const std::size_t linesThatFit = std::size_t(std::max(tallestText / unitY, 0));
        scrolls = messageLines(dc.get(), text, halfScreen, linesThatFit + 1).size() > linesThatFit;
        if (!scrolls) {
            DrawTextW(dc.get(), message.c_str(), int(message.size()), &textRect,
                      DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX | DT_EXPANDTABS);
            scrolls = textRect.bottom - textRect.top > tallestText;
        }
    }
    int textWidth = textRect.right - textRect.left;
    int textHeight = textRect.bottom - textRect.top;
    if (scrolls) {
        textHeight = std::max(tallestText / unitY, 1) * unitY;
        textWidth += GetSystemMetrics(SM_CXVSCROLL);
    }
    const int clientWidth = std::max(textWidth, buttonWidth) + 2 * marginX;
    const int clientHeight = marginY + textHeight + spacingY + buttonHeight + marginY;
    RECT frame{0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const int x = work.left + (work.right - work.left - width) / 2;
    const int y = work.top + (work.bottom - work.top - height) / 2;

    DialogState state;
    const std::u16string title(caption);
    const HWND dialog = CreateWindowExW(exStyle, messageDialogClass, wide(title), style, x, y,
                                        width, height, owner, nullptr, instance, &state);
    if (!dialog) {
        throw EOSError(u"The message dialog could not be created");
    }
    const RECT textPlace{marginX, marginY, marginX + textWidth, marginY + textHeight};
    const HWND label =
        scrolls ? createMessageText(dialog, textId, textPlace, text, static_cast<HFONT>(usedFont))
                : CreateWindowExW(0, L"STATIC", message.c_str(),
                                  WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX | SS_EDITCONTROL,
                                  marginX, marginY, textWidth, textHeight, dialog,
                                  reinterpret_cast<HMENU>(textId), instance, nullptr);
    const HWND ok = CreateWindowExW(
        0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
        (clientWidth - buttonWidth) / 2, marginY + textHeight + spacingY, buttonWidth, buttonHeight,
        dialog, reinterpret_cast<HMENU>(IDOK), instance, nullptr);
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(usedFont), FALSE);
    SendMessageW(ok, WM_SETFONT, reinterpret_cast<WPARAM>(usedFont), FALSE);

    // Modal: the owner takes no input until the dialog has gone.
    const bool ownerWasEnabled = owner && !EnableWindow(owner, FALSE);
    ShowWindow(dialog, SW_SHOWNORMAL);
    SetFocus(ok);

    bool quit = false;
    WPARAM quitCode = 0;
    MSG msg;
    while (!state.closed) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0 || got == -1) {
            quit = true;
            quitCode = got == 0 ? msg.wParam : 0;
            break;
        }
        const bool forDialog = msg.hwnd == dialog || IsChild(dialog, msg.hwnd);
        // OK is default and cancel: Enter and Esc both close, whatever has the focus.
        if (forDialog && msg.message == WM_KEYDOWN &&
            (msg.wParam == VK_RETURN || msg.wParam == VK_ESCAPE)) {
            state.closed = true;
            break;
        }
        // A message that scrolls scrolls with the keys too, the focus staying on OK.
        if (scrolls && forDialog && msg.message == WM_KEYDOWN) {
            const int how = scrollKey(msg.wParam);
            if (how >= 0) {
                scrollMessageText(label, how);
                continue;
            }
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }

    // The owner first, so that it becomes the active window again when the dialog goes.
    if (ownerWasEnabled) {
        EnableWindow(owner, TRUE);
    }
    DestroyWindow(dialog);
    if (quit) {
        PostQuitMessage(int(quitCode));
    }
}
