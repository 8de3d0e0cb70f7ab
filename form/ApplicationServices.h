// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a form asks of the application object, on every front-end alike. The application object
// lives above the forms: it implements these services, creates each form with CreateForm<Form>
// and hands it itself; no form knows the application object, so no include or call runs back
// from a form to it. Each front-end names its own form class as Form (the class that the
// application object holds its forms by).

#include <exception>
#include <functional>
#include <string_view>

namespace form {

template <typename Form> class ApplicationServices {
public:
    virtual ~ApplicationServices() = default;

    // Whether the main form's window gets a taskbar button of its own; asked while the form
    // creates its window.
    virtual bool mainFormOnTaskBar() const noexcept = 0;

    // Shows the text in a modal message, captioned with the application's title. afterClose
    // runs once the user has closed it: where a front-end can wait inside a handler, before
    // ShowMessage returns; on the page, which cannot, when the dialog closes. What afterClose
    // raises is the handler's error.
    virtual void ShowMessage(std::u16string_view text, std::function<void()> afterClose) = 0;

    // Shows an error that escaped a handler in the error box; the event loop goes on.
    virtual void ShowException(std::exception_ptr error) noexcept = 0;

    // The form's window was destroyed (closed); for the main form, the event loop ends.
    virtual void formDestroyed(const Form &form) noexcept = 0;

    // The session ends (log-off or shut-down): nothing of the form runs afterwards.
    virtual void sessionEnded() noexcept = 0;
};

} // namespace form
