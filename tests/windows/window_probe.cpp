// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The end-to-end run's eyes inside the Wine prefix: another process that finds the program's
// windows as any inspector of windows does, and prints what they show, in UTF-8, one item a
// line. It never clicks: the clicks and keys come from the X server (xdotool).
//   window_probe main                  the main window's caption, then its client size WxH
//   window_probe centre NAME           screen point "X Y" of the middle of the control NAME
//   window_probe text NAME             the window text of the control NAME
//   window_probe first-character NAME  "inside" when the edit box NAME shows its first character
//                                      in its text area, else "cut by N" pixels
//   window_probe heard NAME            what the system's accessibility says of the control NAME,
//                                      as a screen reader in its own process asks: its name, then
//                                      its role (a number)
//   window_probe close-box             screen point "X Y" inside the main window's close box
//   window_probe dialog                the verdict dialog's caption, then the text of its message
//   window_probe dialog-gone           waits until no verdict dialog is open
//   window_probe end-session ENDS      the log-off: WM_QUERYENDSESSION, then WM_ENDSESSION with
//                                      ENDS 1 (it takes place) or 0 (it was cancelled)
//   window_probe start EXE SHOW        starts EXE with the show request SHOW (a number), prints
//                                      its first state, closes it and prints its exit code
// The windows are waited for up to ten seconds, the main window for thirty; the exit code is 1
// when one never comes.

#include "form/MainFormTable.h"

#include <windows.h>

#include <oleacc.h>

#include <chrono>
#include <cstdio>
#include <cwchar>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

std::wstring wide(std::u16string_view text)
{
    return {text.begin(), text.end()};
}

void print(std::wstring_view line)
{
    std::string utf8;
    if (!line.empty()) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, line.data(), int(line.size()), nullptr, 0,
                                             nullptr, nullptr);
        utf8.resize(std::size_t(size));
        WideCharToMultiByte(CP_UTF8, 0, line.data(), int(line.size()), utf8.data(), size, nullptr,
                            nullptr);
    }
    utf8 += '\n';
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), utf8.data(), DWORD(utf8.size()), &written, nullptr);
}

std::wstring textOf(HWND window)
{
    // WM_GETTEXT, not GetWindowTextW: the latter does not ask a window of another process.
    const auto length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(std::size_t(length) + 1, L'\0');
    const auto copied = SendMessageW(window, WM_GETTEXT, WPARAM(text.size()),
                                     reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::size_t(copied));
    return text;
}

std::wstring classOf(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

std::vector<HWND> topLevelWindows()
{
    std::vector<HWND> windows;
    EnumWindows(
        [](HWND window, LPARAM list) CALLBACK -> BOOL {
            reinterpret_cast<std::vector<HWND> *>(list)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::vector<HWND> descendants(HWND parent)
{
    std::vector<HWND> windows;
    EnumChildWindows(
        parent,
        [](HWND window, LPARAM list) CALLBACK -> BOOL {
            reinterpret_cast<std::vector<HWND> *>(list)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

// Polls for a window for up to `longest`.
HWND waitFor(const std::function<HWND()> &find, std::chrono::seconds longest = 10s)
{
    const auto end = std::chrono::steady_clock::now() + longest;
    for (;;) {
        if (const HWND window = find()) {
            return window;
        }
        if (std::chrono::steady_clock::now() > end) {
            return nullptr;
        }
        std::this_thread::sleep_for(20ms);
    }
}

// A visible top-level window with exactly this caption, of the given process if one is named.
HWND findTopLevel(std::u16string_view caption, DWORD processId = 0)
{
    const std::wstring wanted = wide(caption);
    for (const HWND window : topLevelWindows()) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (IsWindowVisible(window) && (processId == 0 || owner == processId) &&
            textOf(window) == wanted) {
            return window;
        }
    }
    return nullptr;
}

HWND mainWindow()
{
    // A program's start under Wine on a loaded machine: once seen not to show in ten seconds.
    return waitFor([] { return findTopLevel(form::formCaption); }, 30s);
}

// The verdict dialog: a window captioned with the title that holds a static text and a button.
HWND findDialog()
{
    const HWND window = findTopLevel(form::applicationTitle);
    if (!window || findTopLevel(form::formCaption) == window) {
        return nullptr;
    }
    return window;
}

const form::Control *controlNamed(std::string_view name)
{
    for (const form::Control &control : form::controls) {
        if (control.name == name) {
            return &control;
        }
    }
    return nullptr;
}

// A control's rectangle in the main window's client area, its parents' places added up.
RECT placeInForm(const form::Control &control)
{
    RECT rect{control.left, control.top, control.left + control.width,
              control.top + control.height};
    for (std::string_view parent = control.parent; parent != form::formName;) {
        const form::Control *container = controlNamed(parent);
        OffsetRect(&rect, container->left, container->top);
        parent = container->parent;
    }
    return rect;
}

// The control of the main window that stands where the table puts NAME, with its kind's class.
HWND findControl(HWND main, std::string_view name)
{
    const form::Control *control = controlNamed(name);
    if (!control) {
        return nullptr;
    }
    const std::wstring wantedClass =
        control->kind == form::Kind::edit ? L"Edit"
        : (control->kind == form::Kind::button || control->kind == form::Kind::radioButton)
            ? L"Button"
            : L"";
    const RECT wanted = placeInForm(*control);
    for (const HWND window : descendants(main)) {
        RECT rect{};
        GetWindowRect(window, &rect);
        MapWindowPoints(nullptr, main, reinterpret_cast<POINT *>(&rect), 2);
        if (EqualRect(&rect, &wanted) &&
            (wantedClass.empty() || lstrcmpiW(classOf(window).c_str(), wantedClass.c_str()) == 0)) {
            return window;
        }
    }
    return nullptr;
}

// The control NAME of the main window, or nullptr when either is not there.
HWND findMainControl(std::string_view name)
{
    const HWND main = mainWindow();
    return main ? findControl(main, name) : nullptr;
}

void printPoint(POINT point)
{
    print(std::to_wstring(point.x) + L" " + std::to_wstring(point.y));
}

int showMain()
{
    const HWND main = mainWindow();
    if (!main) {
        return 1;
    }
    RECT client{};
    GetClientRect(main, &client);
    print(textOf(main));
    print(std::to_wstring(client.right - client.left) + L"x" +
          std::to_wstring(client.bottom - client.top));
    return 0;
}

int showCentre(std::string_view name)
{
    const HWND control = findMainControl(name);
    if (!control) {
        return 1;
    }
    RECT rect{};
    GetWindowRect(control, &rect);
    printPoint({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
    return 0;
}

int showText(std::string_view name)
{
    const HWND control = findMainControl(name);
    if (!control) {
        return 1;
    }
    print(textOf(control));
    return 0;
}

// Where an edit box shows its first character against the left edge of its text area:
// "inside", or how many pixels of it are cut off.
int showFirstCharacter(std::string_view name)
{
    const HWND control = findMainControl(name);
    if (!control) {
        return 1;
    }
    RECT area{};
    SendMessageW(control, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
    const int first = short(LOWORD(SendMessageW(control, EM_POSFROMCHAR, 0, 0)));
    print(first >= area.left ? L"inside" : L"cut by " + std::to_wstring(area.left - first));
    return 0;
}

int showHeard(std::string_view name)
{
    const HWND control = findMainControl(name);
    if (!control) {
        return 1;
    }
    // Defined here: MinGW's import library does not resolve its own symbol reliably.
    constexpr IID accessibleIid = {
        0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IAccessible *object = nullptr;
    int status = 1;
    if (SUCCEEDED(AccessibleObjectFromWindow(control, DWORD(OBJID_CLIENT), accessibleIid,
                                             reinterpret_cast<void **>(&object))) &&
        object) {
        VARIANT self{};
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        BSTR heardName = nullptr;
        std::wstring line;
        if (object->get_accName(self, &heardName) == S_OK && heardName) {
            line.assign(heardName, SysStringLen(heardName));
            SysFreeString(heardName);
        }
        print(line);
        VARIANT role{};
        object->get_accRole(self, &role);
        print(std::to_wstring(role.vt == VT_I4 ? role.lVal : -1));
        VariantClear(&role);
        object->Release();
        status = 0;
    }
    CoUninitialize();
    return status;
}

// The close box as the window itself answers a hit test, scanned from the caption's right end.
int showCloseBox()
{
    const HWND main = mainWindow();
    if (!main) {
        return 1;
    }
    RECT frame{};
    GetWindowRect(main, &frame);
    POINT clientTop{0, 0};
    ClientToScreen(main, &clientTop);
    for (int y = frame.top; y < clientTop.y; ++y) {
        for (int x = frame.right - 1; x > frame.left; --x) {
            if (SendMessageW(main, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE) {
                // A few pixels in, so that the point is inside the box and not on its edge.
                const POINT inside{x - 3, y + 3};
                const bool stillClose =
                    SendMessageW(main, WM_NCHITTEST, 0, MAKELPARAM(inside.x, inside.y)) == HTCLOSE;
                printPoint(stillClose ? inside : POINT{x, y});
                return 0;
            }
        }
    }
    return 1;
}

int showDialog()
{
    const HWND dialog = waitFor(findDialog);
    if (!dialog) {
        return 1;
    }
    print(textOf(dialog));
    for (const HWND child : descendants(dialog)) {
        if (lstrcmpiW(classOf(child).c_str(), L"Static") == 0) {
            print(textOf(child));
        }
    }
    return 0;
}

int waitDialogGone()
{
    const HWND gone = waitFor([]() -> HWND { return findDialog() ? nullptr : GetDesktopWindow(); });
    return gone ? 0 : 1;
}

// What Windows does at log-off: asks every top-level window, then tells it whether the session
// ends. The program ends inside the second message, so its answer is not waited for long.
int endSession(bool ends)
{
    const HWND main = mainWindow();
    if (!main) {
        return 1;
    }
    DWORD_PTR mayEnd = 0;
    if (!SendMessageTimeoutW(main, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_NORMAL, 5000,
                             &mayEnd)) {
        print(L"no answer to WM_QUERYENDSESSION");
        return 1;
    }
    print(L"query " + std::to_wstring(mayEnd));
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(main, WM_ENDSESSION, ends ? TRUE : FALSE, ENDSESSION_LOGOFF, SMTO_NORMAL,
                        5000, &ignored);
    return 0;
}

// Starts the program as a shell would, with a show request, and reports how its main window
// first appeared: "zoomed Z iconic I", then "exit N" once it has been closed.
int startWith(const wchar_t *exe, int show)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = WORD(show);
    PROCESS_INFORMATION process{};
    std::wstring commandLine = L"\"" + std::wstring(exe) + L"\"";
    if (!CreateProcessW(exe, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        print(L"cannot start the program");
        return 1;
    }
    const DWORD id = process.dwProcessId;
    const HWND main = waitFor([id] { return findTopLevel(form::formCaption, id); });
    int result = 1;
    if (main) {
        print(L"zoomed " + std::to_wstring(IsZoomed(main) ? 1 : 0) + L" iconic " +
              std::to_wstring(IsIconic(main) ? 1 : 0));
        PostMessageW(main, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(process.hProcess, 10000) == WAIT_OBJECT_0) {
            DWORD exitCode = 0;
            GetExitCodeProcess(process.hProcess, &exitCode);
            print(L"exit " + std::to_wstring(exitCode));
            result = 0;
        } else {
            print(L"still running after WM_CLOSE");
        }
    }
    if (result != 0) {
        TerminateProcess(process.hProcess, 3);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return result;
}

std::string narrow(const wchar_t *text)
{
    std::string result;
    for (; *text; ++text) {
        result += char(*text);
    }
    return result;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    const std::wstring command = argc > 1 ? argv[1] : L"";
    if (command == L"main" && argc == 2) {
        return showMain();
    }
    if (command == L"centre" && argc == 3) {
        return showCentre(narrow(argv[2]));
    }
    if (command == L"text" && argc == 3) {
        return showText(narrow(argv[2]));
    }
    if (command == L"first-character" && argc == 3) {
        return showFirstCharacter(narrow(argv[2]));
    }
    if (command == L"heard" && argc == 3) {
        return showHeard(narrow(argv[2]));
    }
    if (command == L"close-box" && argc == 2) {
        return showCloseBox();
    }
    if (command == L"dialog" && argc == 2) {
        return showDialog();
    }
    if (command == L"dialog-gone" && argc == 2) {
        return waitDialogGone();
    }
    if (command == L"end-session" && argc == 3) {
        return endSession(argv[2] == std::wstring_view(L"1"));
    }
    if (command == L"start" && argc == 4) {
        return startWith(argv[2], std::wcstol(argv[3], nullptr, 10));
    }
    std::fputs("usage: window_probe main|centre NAME|text NAME|first-character "
               "NAME|heard NAME|close-box|dialog|dialog-gone|"
               "end-session 0|1|start EXE SHOW\n",
               stderr);
    return 2;
}
