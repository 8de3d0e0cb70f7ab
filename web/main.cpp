// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main block, and the page's ways into the program: every one runs inside the
// application's guard, so that no C++ exception reaches JavaScript.

#include "TApplication.h"
#include "TableForm.h"
#include "UnitMain.h"

#include "form/MainFormTable.h"

#include <emscripten/emscripten.h>

namespace {

bool isControl(int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < form::controls.size();
}

} // namespace

extern "C" {

// A click on a control bound to a handler.
EMSCRIPTEN_KEEPALIVE void torviInvoke(int handler, int sender)
{
    if (MForm == nullptr || !isControl(sender) || handler < 0 ||
        handler > static_cast<int>(form::Handler::bDogruMuClick)) {
        return;
    }
    Application.guarded([&] {
        MForm->click(static_cast<form::Handler>(handler),
                     form::controls[static_cast<std::size_t>(sender)]);
    });
}

EMSCRIPTEN_KEEPALIVE int torviKeyDown(int focused, int key, int modifiers)
{
    bool handled = false;
    if (MForm != nullptr && key >= static_cast<int>(FormKey::tab) &&
        key <= static_cast<int>(FormKey::enter)) {
        Application.guarded([&] {
            handled = MForm->keyDown(focused, static_cast<FormKey>(key),
                                     static_cast<unsigned>(modifiers));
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
    if (MForm != nullptr && isControl(control)) {
        Application.guarded([&] { MForm->refit(static_cast<std::size_t>(control)); });
    }
}

// Once, when the page is first idle.
EMSCRIPTEN_KEEPALIVE void torviWarmUp()
{
    if (MForm != nullptr) {
        // Nothing the warm-up meets is the user's to hear of.
        try {
            MForm->warmUp(Application.Title);
        } catch (...) {
        }
    }
}

} // extern "C"

int main()
{
    initializeUnitMain();
    Application.Title = std::u16string(form::applicationTitle);
    try {
        Application.CreateForm();
        Application.Run();
    } catch (const drill::Exception &error) {
        Application.showError(error.message(), u"Application Error");
    } catch (const std::exception &error) {
        Application.showError(messageOf(error), u"Application Error");
    }
    // The page goes on taking events after main has returned.
    return 0;
}
