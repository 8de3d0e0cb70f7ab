// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The focus rules of the table form: Tab and the arrows step over the table's tab sequence as
// form/FocusStepping.h says, and Enter clicks the focused push button.

#include "TableForm.h"

#include "form/FocusStepping.h"

#include <optional>

namespace {

using form::Kind;

} // namespace

void TTableForm::focusControl(std::size_t index)
{
    // Reached by the keyboard, an edit box selects its whole text.
    dom::focus(elements_[index], form::controls[index].kind == Kind::edit);
}

bool TTableForm::keyDown(dom::Handle focused, FormKey key, unsigned modifiers)
{
    const std::size_t index = focused < 0 ? form::controls.size() : rowOf(focused);
    const form::Control *control = index < form::controls.size() ? &form::controls[index] : nullptr;

    switch (key) {
    case FormKey::tab: {
        if ((modifiers & (ctrlKey | altKey | metaKey)) != 0) {
            return false;
        }
        // The selected radio button is its group's only tab stop.
        const std::optional<std::size_t> next =
            form::nextTabStop(index, (modifiers & shiftKey) == 0, [this](std::size_t row) {
                return form::controls[row].kind == Kind::radioButton ? dom::checked(elements_[row])
                                                                     : form::controls[row].tabStop;
            });
        if (!next) {
            return false;
        }
        focusControl(*next);
        return true;
    }
    case FormKey::left:
    case FormKey::up:
    case FormKey::right:
    case FormKey::down: {
        // On a button the arrows move among its siblings whatever Shift or Ctrl say; in an edit
        // box they move the caret.
        if (control == nullptr || (modifiers & altKey) != 0 ||
            (control->kind != Kind::button && control->kind != Kind::radioButton)) {
            return false;
        }
        const bool forward = key == FormKey::right || key == FormKey::down;
        // Every control of the page can take the focus: none is hidden or disabled.
        const std::optional<std::size_t> target =
            form::nextSibling(index, forward, [](std::size_t) { return true; });
        if (!target || *target == index) {
            return true;
        }
        focusControl(*target);
        if (form::controls[*target].kind == Kind::radioButton) {
            dom::setChecked(elements_[*target], true);
        }
        return true;
    }
    case FormKey::enter:
        // Enter clicks the focused push button and nothing else: no button is the default.
        if (control == nullptr || control->kind == Kind::edit) {
            return false;
        }
        if (control->kind == Kind::button && modifiers == 0) {
            click(control->onClick, *control);
        }
        return true;
    }
    return false;
}
