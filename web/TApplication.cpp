// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TApplication.h"

#include "Dom.h"
#include "UnitMain.h"

#include "drill/ErrorText.h"

#include <utility>

TApplication Application;

void TApplication::CreateForm()
{
    dom::start();
    static TMForm form(*this);
    MForm = &form;
}

void TApplication::Run()
{
    // The first tab stop has the focus from the markup's autofocus, as when the window is first
    // activated.
    dom::listenForKeys();
    dom::warmUpWhenIdle();
}

void TApplication::ShowMessage(std::u16string_view text, std::function<void()> afterClose)
{
    afterClose_ = std::move(afterClose);
    dom::showDialog("verdict", Title, text);
}

void TApplication::dialogClosed() noexcept
{
    // Taken out first: what runs next may open the next dialog.
    std::function<void()> next = std::exchange(afterClose_, nullptr);
    if (next) {
        guarded(next);
    }
}

void TApplication::showError(std::u16string_view message, std::u16string_view caption) noexcept
{
    try {
        afterClose_ = nullptr;
        dom::showDialog("errorBox", caption, drill::errorBoxText(message));
    } catch (...) {
        // Nothing is left to show it with; the page goes on without the box.
    }
}

std::u16string messageOf(const std::exception &error)
{
    // The library's own messages are ASCII; any other byte shows as a replacement character.
    std::u16string message;
    for (const char *c = error.what(); *c != '\0'; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        message += byte < 0x80 ? char16_t(byte) : u'\uFFFD';
    }
    return message;
}
