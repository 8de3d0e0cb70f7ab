// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The focus and the keys that move it, as the class library's forms have them: Tab through the
// table's tab order, the arrow keys among a push button's or radio button's siblings, Enter on a
// push button, and the focus given back when the window is active again.
#include "TableForm.h"

#include "form/FocusStepping.h"

#include <optional>

namespace {

using form::Kind;

bool canTakeFocus(HWND window)
{
    return IsWindowVisible(window) && IsWindowEnabled(window);
}

bool hasTabStop(HWND window)
{
    return (GetWindowLongPtrW(window, GWL_STYLE) & WS_TABSTOP) != 0;
}

void setTabStop(HWND window, bool on)
{
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    SetWindowLongPtrW(window, GWL_STYLE,
                      on ? (style | WS_TABSTOP) : (style & ~LONG_PTR(WS_TABSTOP)));
}

bool isChecked(HWND radio)
{
    return SendMessageW(radio, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

} // namespace

void TTableForm::onActivate(WPARAM wParam)
{
    if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus && IsChild(handle_, focus)) {
            lastFocus_ = focus;
        }
        return;
    }
    if (HIWORD(wParam)) { // minimised
        return;
    }
    // The first activation focuses the first tab stop; later ones give the focus back.
    if (!lastFocus_ || !IsWindow(lastFocus_)) {
        lastFocus_ = firstTabStop();
    }
    focusControl(lastFocus_);
}

void TTableForm::onSetFocus()
{
    // The window itself never keeps the focus: it goes to its control.
    if (lastFocus_ && IsWindow(lastFocus_)) {
        SetFocus(lastFocus_);
    }
}

void TTableForm::onEditFocused(HWND edit)
{
    // Focus by the keyboard selects the whole text, so that typing replaces it.
    if (GetKeyState(VK_LBUTTON) >= 0) {
        SendMessageW(edit, EM_SETSEL, 0, -1);
    }
    lastFocus_ = edit;
}

void TTableForm::rememberFocus(HWND control) noexcept
{
    if (control && IsChild(handle_, control)) {
        lastFocus_ = control;
    }
}

void TTableForm::focusControl(HWND control)
{
    SetFocus(control);
    lastFocus_ = control;
}

void TTableForm::selectRadio(HWND radio)
{
    if (isChecked(radio)) {
        return;
    }
    SendMessageW(radio, BM_SETCHECK, BST_CHECKED, 0);
    setTabStop(radio, true);
    const HWND parent = GetParent(radio);
    for (std::size_t row = 0; row < form::controls.size(); ++row) {
        const HWND other = handles_[row];
        if (form::controls[row].kind == Kind::radioButton && other != radio &&
            GetParent(other) == parent) {
            SendMessageW(other, BM_SETCHECK, BST_UNCHECKED, 0);
            setTabStop(other, false);
        }
    }
}

bool TTableForm::onKeyDown(const MSG &message)
{
    if (message.message != WM_KEYDOWN) {
        return false;
    }
    const HWND target = message.hwnd;
    const int row = rowOf(target);
    const Kind kind = row >= 0 ? form::controls[std::size_t(row)].kind : Kind::panel;
    const bool pushButton = row >= 0 && kind == Kind::button;
    switch (message.wParam) {
    case VK_TAB:
        if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) {
            return false;
        }
        focusNextTabStop(target, GetKeyState(VK_SHIFT) >= 0);
        return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        if (pushButton || kind == Kind::radioButton) {
            focusSibling(target, message.wParam == VK_RIGHT || message.wParam == VK_DOWN);
            return true;
        }
        return false;
    case VK_RETURN:
        // Enter clicks the focused push button, and nothing anywhere else.
        if (pushButton) {
            clickButton(target);
            return true;
        }
        return false;
    default:
        return false;
    }
}

HWND TTableForm::firstTabStop() const noexcept
{
    for (const std::size_t row : form::tabSequence) {
        if (form::controls[row].tabStop) {
            return handles_[row];
        }
    }
    return nullptr;
}

void TTableForm::focusNextTabStop(HWND from, bool forward)
{
    const std::optional<std::size_t> next =
        form::nextTabStop(std::size_t(rowOf(from)), forward, [this](std::size_t row) {
            return hasTabStop(handles_[row]) && canTakeFocus(handles_[row]);
        });
    if (next) {
        focusControl(handles_[*next]);
    }
}

void TTableForm::focusSibling(HWND from, bool forward)
{
    const std::optional<std::size_t> next =
        form::nextSibling(std::size_t(rowOf(from)), forward,
                          [this](std::size_t row) { return canTakeFocus(handles_[row]); });
    if (!next) {
        return;
    }
    focusControl(handles_[*next]);
    if (form::controls[*next].kind == Kind::radioButton) {
        selectRadio(handles_[*next]);
    }
}

void TTableForm::clickButton(HWND button)
{
    SendMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}
