// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the class library does for a form, here for the one table of form/ on the page: each of
// the page's controls, which its markup holds as the table gives them, found and its click bound
// to the handler the table names, the fitting font of the large boxes, and the warm-up of a
// check while the page is idle (TableForm.cpp); the focus and the keys that move it
// (TableFormFocus.cpp). The unit's form derives from it and holds the fields and handlers. What
// the form needs of the application object above it comes through ApplicationServices.

#include "ApplicationServices.h"
#include "Dom.h"

#include "form/MainFormTable.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The keys the form moves the focus with or clicks with; the page passes them by these numbers.
enum class FormKey { tab = 1, left, up, right, down, enter };
enum KeyModifier : unsigned { shiftKey = 1, ctrlKey = 2, altKey = 4, metaKey = 8 };

class TTableForm {
public:
    using Sender = const form::Control &;

    virtual ~TTableForm() = default;
    TTableForm(const TTableForm &) = delete;
    TTableForm &operator=(const TTableForm &) = delete;

    // The element of the control of that name in form::controls, which holds its text, focus
    // and state (for a radio button the input inside its box).
    dom::Handle control(std::string_view name) const;

    // Calls the handler as a click on the sender does; after a keypad key or a "C" button, the
    // page's live region says the box's name and new text, the focus staying on the button.
    void click(form::Handler handler, Sender sender);
    // True when the form acted on the key, so that the browser must not.
    bool keyDown(dom::Handle focused, FormKey key, unsigned modifiers);
    // The large boxes' font follows their text.
    void refit(std::size_t control);
    // Goes once through what a check does, on scratch figures and with nothing on the page
    // changed, while the page is idle: WebAssembly compiles a function on its first call, so the
    // first real check does not pay for it. The message the check would show, for the
    // application to lay its dialog out with.
    std::u16string warmUp();

protected:
    // Finds the page's controls and binds their clicks.
    explicit TTableForm(ApplicationServices &application);

    // A click on a control that the table binds to `handler`.
    virtual void dispatchClick(form::Handler handler, Sender sender) = 0;

    // What a check does, worked on fixed figures that cannot fail, with nothing on the page or
    // in the unit's state changed: the result text it would show and its verdict's message.
    struct RehearsedCheck {
        std::u16string result;
        std::u16string message;
    };
    virtual RehearsedCheck rehearseCheck() const = 0;

    // Writes an edit box's text, unless it holds it already; a large box's font follows.
    void setEditText(dom::Handle edit, std::u16string_view text);

    ApplicationServices &application_;

private:
    void bindControl(std::size_t index);
    int fittingPixels(std::size_t control, std::u16string_view text) const;
    void focusControl(std::size_t index);
    // The row of form::controls whose element it is, or form::controls.size().
    std::size_t rowOf(dom::Handle element) const;

    std::array<dom::Handle, form::controls.size()> elements_{};
    // The polite live region, out of sight, that a screen reader speaks as its text changes.
    dom::Handle spoken_ = -1;
};
