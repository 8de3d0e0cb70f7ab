// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

// What the application object needs of a form: its window, and the keys it moves the focus
// with, which the message loop offers it before the control with the focus sees them.
class TCustomForm {
public:
    TCustomForm() = default;
    virtual ~TCustomForm() = default;
    TCustomForm(const TCustomForm &) = delete;
    TCustomForm &operator=(const TCustomForm &) = delete;

    HWND Handle() const noexcept { return handle_; }

    // True when the form has handled the key message itself.
    virtual bool onKeyDown(const MSG &message) = 0;

    // The control that had the focus, to get it back when the window is active again.
    virtual void rememberFocus(HWND control) noexcept = 0;

protected:
    HWND handle_ = nullptr;
};
