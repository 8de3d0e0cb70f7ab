// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The application object of the page: it holds the title, creates the one form, shows the
// verdict dialog and the error box, and guards every entry from the page, so that no C++
// exception reaches JavaScript.

#include "drill/Errors.h"

#include <exception>
#include <functional>
#include <string>
#include <string_view>

class TApplication {
public:
    std::u16string Title;

    void CreateForm();
    // Starts taking the form's keys; the page shows the form, the focus on its first tab stop.
    void Run();

    // The page cannot wait inside a handler, so what follows the dialog runs once it is closed.
    void ShowMessage(std::u16string_view text, std::function<void()> afterClose);
    void dialogClosed() noexcept;

    // Runs an entry from the page; an error it raises is shown in the error box and goes no
    // further.
    template <typename Entry> void guarded(Entry &&entry) noexcept;

    // The error box for an error that escaped: the message with the "." rule, the error icon,
    // the title as caption.
    void showError(std::u16string_view message, std::u16string_view caption) noexcept;

private:
    std::function<void()> afterClose_;
};

extern TApplication Application;

std::u16string messageOf(const std::exception &error);

template <typename Entry> void TApplication::guarded(Entry &&entry) noexcept
{
    try {
        entry();
    } catch (const drill::Exception &error) {
        showError(error.message(), Title);
    } catch (const std::exception &error) {
        showError(messageOf(error), Title);
    } catch (...) {
        showError(u"", Title);
    }
}
