// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows floor: one fixed window of the program's size and frame with one push button, on
// the Windows API alone. Clicks alternate between the two kinds the benchmark times: the odd ones
// change the button's caption (as a keypad press changes an edit box), the even ones open a
// message box (as the verdict does).

#include <windows.h>

namespace {

constexpr int buttonId = 1;
HWND button;
int clicks;

LRESULT CALLBACK floorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (LOWORD(wParam) == buttonId && HIWORD(wParam) == BN_CLICKED) {
            if (clicks++ % 2 == 0) {
                // The caption grows by one digit, up to 63 characters.
                wchar_t caption[64] = {};
                const int length = GetWindowTextW(button, caption, 62);
                caption[length] = L'1';
                SetWindowTextW(button, caption);
            } else {
                MessageBoxW(window, L"OK", L"Floor dialog", MB_OK);
            }
            return 0;
        }
        break;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = floorProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"TorviFloor";
    RegisterClassExW(&windowClass);

    // The program's frame: a tool window with the close box alone, client 429 x 307.
    const DWORD style = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    const DWORD exStyle = WS_EX_TOOLWINDOW | WS_EX_APPWINDOW;
    RECT frame{0, 0, 429, 307};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    const HWND window =
        CreateWindowExW(exStyle, windowClass.lpszClassName, L"Floor - Windows API", style,
                        CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                        frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    button =
        CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 19,
                        259, 382, 25, window, HMENU(buttonId), instance, nullptr);
    ShowWindow(window, show);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return int(message.wParam);
}
