// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TApplication.h"

#include "Desktop.h"
#include "ExceptionHandler.h"
#include "MessageDialog.h"
#include "WindowsText.h"

#include "drill/ErrorText.h"
#include "drill/ExceptionMessage.h"

#include <cstdlib> // std::exit

TApplication Application;

namespace {

bool isKeyMessage(UINT message)
{
    return message == WM_KEYDOWN || message == WM_SYSKEYDOWN || message == WM_KEYUP ||
           message == WM_SYSKEYUP;
}

} // namespace

TApplication::TApplication() noexcept
{
    setExceptionHandler(
        [](void *application, std::exception_ptr error) noexcept {
            static_cast<TApplication *>(application)->ShowException(error);
        },
        this);
}

TApplication::~TApplication()
{
    setExceptionHandler(nullptr, nullptr);
}

int TApplication::Run()
{
    showMainForm(ShowCommand);
    MSG message;
    int exitCode = 0;
    for (;;) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            // The code the quit message was posted with, as every Windows program ends.
            exitCode = int(message.wParam);
            break;
        }
        if (got == -1) {
            break;
        }
        handleMessage(message);
    }
    shutdown();
    return exitCode;
}

void TApplication::showMainForm(int nCmdShow)
{
    const HWND window = forms_.mainForm()->Handle();
    RECT frame;
    GetWindowRect(window, &frame);
    const POINT origin = centredOnDesktop(frame.right - frame.left, frame.bottom - frame.top);
    // A form created where it belongs is not moved again.
    if (frame.left != origin.x || frame.top != origin.y) {
        SetWindowPos(window, nullptr, origin.x, origin.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    int show = SW_SHOWNORMAL;
    if (nCmdShow == SW_SHOWMAXIMIZED || nCmdShow == SW_SHOWMINNOACTIVE) {
        show = nCmdShow;
    }
    ShowWindow(window, show);
    UpdateWindow(window);
}

void TApplication::handleMessage(MSG &message) noexcept
{
    try {
        if (isKeyMessage(message.message) && forms_.mainForm() &&
            GetAncestor(message.hwnd, GA_ROOT) == forms_.mainForm()->Handle() &&
            forms_.mainForm()->onKeyDown(message)) {
            return;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    } catch (...) {
        ShowException(std::current_exception());
    }
}

bool TApplication::ProcessMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(int(message.wParam));
            return false;
        }
        handleMessage(message);
    }
    return true;
}

void TApplication::ShowMessage(std::u16string_view text, std::function<void()> afterClose)
{
    const HWND owner = GetActiveWindow();
    const HWND focus = GetFocus();
    if (forms_.mainForm() && focus && GetAncestor(focus, GA_ROOT) == forms_.mainForm()->Handle()) {
        forms_.mainForm()->rememberFocus(focus);
    }
    showMessageDialog(owner, Title, text);
    if (afterClose) {
        afterClose();
    }
}

void TApplication::ShowException(std::exception_ptr error) noexcept
{
    try {
        const std::u16string text = drill::errorBoxText(drill::exceptionMessage(error));
        const HWND owner = GetActiveWindow();
        const HWND focus = GetFocus();
        if (forms_.mainForm() && focus &&
            GetAncestor(focus, GA_ROOT) == forms_.mainForm()->Handle()) {
            forms_.mainForm()->rememberFocus(focus);
        }
        MessageBoxW(owner, wide(text), wide(Title), MB_OK | MB_ICONERROR);
    } catch (...) {
        // Not even the box could be shown (no memory left); the event loop goes on regardless.
    }
}

void TApplication::shutdown() noexcept
{
    forms_.clear();
}

void TApplication::sessionEnded() noexcept
{
    shutdown();
    std::exit(0);
}

void TApplication::formDestroyed(const TCustomForm &form) noexcept
{
    if (forms_.isMainForm(form)) {
        PostQuitMessage(0);
    }
}

int runMainBlock(int (*mainBlock)()) noexcept
{
    try {
        return mainBlock();
    } catch (...) {
        try {
            const std::u16string text =
                drill::errorBoxText(drill::exceptionMessage(std::current_exception()));
            MessageBoxW(nullptr, wide(text), L"Application Error",
                        MB_OK | MB_ICONERROR | MB_TASKMODAL);
        } catch (...) {
            // The exit code still tells that the program failed.
        }
        return 1;
    }
}
