// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the class library does for a form, here for the one table of form/ on the page: each of
// the page's controls, which its markup holds as the table gives them, found and its click bound
// to the handler the table names, the focus and the keys that move it, and the fitting font of
// the large boxes. The unit's form derives from it and holds the handlers.

#include "Dom.h"

#include "form/MainFormTable.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

// The keys the form moves the focus with or clicks with; the page passes them by these numbers.
enum class FormKey { tab = 1, left, up, right, down, enter };
enum KeyModifier : unsigned { shiftKey = 1, ctrlKey = 2, altKey = 4, metaKey = 8 };

class TTableForm {
public:
    using Sender = const form::Control &;

    virtual ~TTableForm() = default;
    TTableForm(const TTableForm &) = delete;
    TTableForm &operator=(const TTableForm &) = delete;

    // Calls the handler as a click on the sender does; after a keypad key or a "C" button, the
    // page's live region says the box's name and new text, the focus staying on the button.
    void click(form::Handler handler, Sender sender);
    // True when the form acted on the key, so that the browser must not.
    bool keyDown(dom::Handle focused, FormKey key, unsigned modifiers);
    // The large boxes' font follows their text.
    void refit(std::size_t control);
    // Goes once through what a check does, on scratch figures and with nothing on the page
    // changed, while the page is idle: WebAssembly compiles a function on its first call, and the
    // browser lays out a dialog's text for the first time, so the first real check pays neither.
    // The verdict dialog is laid out with that caption.
    void warmUp(std::u16string_view verdictCaption);

protected:
    // Finds the page's controls and binds their clicks.
    TTableForm();

    // A click on a control that the table binds to `handler`.
    virtual void dispatchClick(form::Handler handler, Sender sender) = 0;

    dom::Handle element(std::string_view name) const { return elements_[indexOf(name)]; }
    void setEditText(std::string_view name, std::u16string_view text);

private:
    static std::size_t indexOf(std::string_view name);
    void bindControl(std::size_t index);
    int fittingPixels(std::size_t control, std::u16string_view text) const;
    std::vector<std::size_t> tabCycle() const;
    std::vector<std::size_t> focusableSiblings(std::string_view parent) const;
    void focusControl(std::size_t index);
    int controlOf(dom::Handle focused) const;

    // The element of each control that holds its text, focus and state; for a radio button
    // that is the input inside its box.
    std::array<dom::Handle, form::controls.size()> elements_{};
    // The polite live region, out of sight, that a screen reader speaks as its text changes.
    dom::Handle spoken_ = -1;
};
