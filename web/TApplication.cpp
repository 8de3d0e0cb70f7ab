// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TApplication.h"

#include "Dialogs.h"
#include "Dom.h"
#include "PageElements.h"

#include "drill/ErrorText.h"
#include "drill/ExceptionMessage.h"
#include "form/MainFormTable.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <utility>

TApplication Application;

namespace {

// The page's dialogs, by their ids in its markup.
constexpr std::string_view verdictDialog = "verdict";
constexpr std::string_view errorBox = "errorBox";

} // namespace

void TApplication::Initialize()
{
    dom::start(form::formName);
    dialogs::start(form::windowFont.pixelHeight, page::liveRegionId);
}

int TApplication::Run()
{
    // The first tab stop has the focus from the markup's autofocus, as when the window is first
    // activated.
    dom::listenForKeys();
    dom::warmUpWhenIdle();
    return 0;
}

void TApplication::ShowMessage(std::u16string_view text, std::function<void()> afterClose)
{
    afterClose_ = std::move(afterClose);
    dialogs::show(verdictDialog, Title, text);
}

void TApplication::ShowException(std::exception_ptr error) noexcept
{
    try {
        afterClose_ = nullptr;
        dialogs::show(errorBox, Title, drill::errorBoxText(drill::exceptionMessage(error)));
    } catch (...) {
        // Nothing is left to show it with; the page goes on without the box.
    }
}

void TApplication::formDestroyed(const TTableForm &form) noexcept
{
    if (forms_.isMainForm(form)) {
        ended_ = true;
    }
}

void TApplication::sessionEnded() noexcept
{
    ended_ = true;
}

void TApplication::dialogClosed() noexcept
{
    // Taken out first: what runs next may open the next dialog.
    std::function<void()> next = std::exchange(afterClose_, nullptr);
    if (next) {
        guarded(next);
    }
}

void TApplication::warmUp() noexcept
{
    try {
        if (TTableForm *form = MainForm()) {
            dialogs::layOut(verdictDialog, Title, form->warmUp());
        }
    } catch (...) {
        // Nothing the warm-up meets is the user's to hear of.
    }
}

int runMainBlock(int (*mainBlock)()) noexcept
{
    try {
        return mainBlock();
    } catch (...) {
        try {
            dialogs::show(errorBox, u"Application Error",
                          drill::errorBoxText(drill::exceptionMessage(std::current_exception())));
        } catch (...) {
            // The page stays without its form; nothing is left to tell it with.
        }
        return 1;
    }
}

namespace {

bool isControl(int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < form::controls.size();
}

} // namespace

// The page's ways into the program, called by web/js/: the browser runs the event loop, and the
// application object hands each event to the main form through its guard, so that no C++
// exception reaches JavaScript.
extern "C" {

// A click on a control bound to a handler.
EMSCRIPTEN_KEEPALIVE void torviInvoke(int handler, int sender)
{
    TTableForm *form = Application.MainForm();
    if (form == nullptr || !isControl(sender) || handler < 0 ||
        handler > static_cast<int>(form::Handler::bDogruMuClick)) {
        return;
    }
    Application.guarded([&] {
        form->click(static_cast<form::Handler>(handler),
                    form::controls[static_cast<std::size_t>(sender)]);
    });
}

EMSCRIPTEN_KEEPALIVE int torviKeyDown(int focused, int key, int modifiers)
{
    TTableForm *form = Application.MainForm();
    bool handled = false;
    if (form != nullptr && key >= static_cast<int>(FormKey::tab) &&
        key <= static_cast<int>(FormKey::enter)) {
        Application.guarded([&] {
            handled =
                form->keyDown(focused, static_cast<FormKey>(key), static_cast<unsigned>(modifiers));
        });
    }
    return handled ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void torviDialogClosed()
{
    Application.dialogClosed();
}

EMSCRIPTEN_KEEPALIVE void torviRefit(int control)
{
    TTableForm *form = Application.MainForm();
    if (form != nullptr && isControl(control)) {
        Application.guarded([&] { form->refit(static_cast<std::size_t>(control)); });
    }
}

// Once, when the page is first idle.
EMSCRIPTEN_KEEPALIVE void torviWarmUp()
{
    Application.warmUp();
}

} // extern "C"
