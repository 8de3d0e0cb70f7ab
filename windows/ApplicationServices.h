// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

class TForm;

// What a form asks of the application object, which lives above it and hands itself to every
// form it creates: whether the window gets a taskbar button, and the modal verdict message; and
// what the form tells it of its window's end. An error that escapes the form's window procedure
// goes the way of every window procedure's (ExceptionHandler.h).
class ApplicationServices {
public:
    virtual ~ApplicationServices() = default;

    // Asked while the form creates its window.
    virtual bool mainFormOnTaskBar() const noexcept = 0;

    // Shows the text in a modal message and returns once the user has closed it.
    virtual void ShowMessage(std::u16string_view text) = 0;

    // The form's window was destroyed (closed).
    virtual void formDestroyed(const TForm &form) noexcept = 0;

    // Windows ends the session (log-off or shut-down): nothing of this program runs afterwards.
    [[noreturn]] virtual void sessionEnded() noexcept = 0;
};
