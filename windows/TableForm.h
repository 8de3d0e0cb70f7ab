// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the class library does for a form, here for the one table of form/: the window and its
// 44 controls created from the rows, scaled to the screen's resolution, each edit box after its
// label in z-order for the screen readers, and a push button's click turned into a call of the
// handler the table binds (TableForm.cpp); the focus and the keys that move it
// (TableFormFocus.cpp); the colours, the fonts and the fitting font of the large boxes
// (TableFormLook.cpp). The unit's form derives from it and holds the fields and handlers. What
// the form needs of the application object above it comes through ApplicationServices.

#include "ApplicationServices.h"
#include "GdiHandles.h"
#include "SystemScheme.h"
#include "TCustomForm.h"

#include "drill/FormScaling.h"
#include "form/ColourScheme.h"
#include "form/MainFormTable.h"

#include <windows.h>

#include <array>
#include <map>
#include <string>
#include <string_view>

// Each control's ID is this plus its place in form::controls, so that a notification names its
// row of the table.
inline constexpr int firstControlId = 1000;

class TTableForm : public TCustomForm {
public:
    ~TTableForm() override;

    bool onKeyDown(const MSG &message) override;
    void rememberFocus(HWND control) noexcept override;

    // The control of that name in form::controls, or nullptr.
    HWND control(std::string_view name) const noexcept;

    // The pixel height of the font a control shows its text in now: for a large box (eCevap,
    // eSonuc) the fitting one.
    int largeFontPixels(HWND edit) const noexcept;

protected:
    // Creates the window, hidden, with its controls.
    explicit TTableForm(ApplicationServices &application);

    // A click on a push button that the table binds to `handler`.
    virtual void dispatchClick(form::Handler handler, HWND Sender) = 0;

    ApplicationServices &application_;

private:
    // The window and its controls from the table, and the messages handed out (TableForm.cpp).
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void createControls(HDC screen);
    LRESULT onCommand(WPARAM wParam, LPARAM lParam);
    void onDestroy() noexcept;
    // The row of form::controls of one of our controls, or -1.
    int rowOf(HWND window) const noexcept;
    // The buttons that write an operand box described by its text, once a screen reader is
    // there.
    void describeButtonsOf(std::string_view box) noexcept;
    // What the button of that row, which writes an operand box, is described by now.
    std::u16string descriptionOf(std::size_t row) const;
    // A screen reader is there: every button that writes a box is described at once, a "C" by
    // the box it empties before that box has ever changed.
    void onScreenReader() noexcept;

    // The focus and the keys that move it (TableFormFocus.cpp).
    void onActivate(WPARAM wParam);
    void onSetFocus();
    void onEditFocused(HWND edit);
    void selectRadio(HWND radio);
    HWND firstTabStop() const noexcept;
    void focusNextTabStop(HWND from, bool forward);
    void focusSibling(HWND from, bool forward);
    void clickButton(HWND button);
    void focusControl(HWND control);

    // The colours and the fonts (TableFormLook.cpp).
    LRESULT onCtlColor(HDC dc, HWND control);
    // The colours made again from the system's, after a change of its colours or its
    // high-contrast setting, and the window painted in them.
    void onSysColorChange();
    void onSettingChange(WPARAM setting);
    LRESULT onEraseBackground(HDC dc);
    // The line a container draws round its frame and its boxes and buttons in a theme, or
    // CLR_INVALID for the normal look's bevels.
    COLORREF outlineColour(HWND container) const noexcept;
    // In a theme, the window's frame outlined against the desktop, over the system's frame.
    void outlineWindowFrame() noexcept;
    // The radio buttons are wider than their group box and cover its frame on the right: in a
    // theme, whose frames must show whole, each is cut off at the frame.
    void clipRadiosAtTheirFrame() noexcept;
    void rebuildBrushes();
    HBRUSH brush(form::Colour colour) const noexcept;
    // Tahoma at that pixel height, made once.
    HFONT tahoma(int pixels);
    int fittingPixels(HWND edit, int row, std::u16string_view text);
    void fitLargeFont(HWND edit);
    // Before a large box takes a new text (WM_SETTEXT, EM_REPLACESEL or WM_PASTE), its font
    // for that text, set while the box still holds the old one: the edit control lays out a
    // text again whenever its font changes, seconds for a pasted page.
    void fitLargeFontBeforeChange(HWND edit, UINT message, LPARAM lParam);
    // The large boxes' window procedure, in front of the edit control's own.
    void watchLargeEdit(HWND edit);
    static LRESULT CALLBACK largeEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam);
    void setLargeFont(HWND edit, int pixels);
    static void setLargeMargins(HWND edit);
    static void scrollWholeTextIntoView(HWND edit);

    std::array<HWND, form::controls.size()> handles_{};
    form::FormColours colours_{currentSystemScheme()};
    std::array<UniqueBrush, 13> brushes_{};
    drill::FormScale scale_;
    int windowFontPixels_ = form::windowFont.pixelHeight;
    UniqueFont windowFont_;
    std::map<int, UniqueFont> fonts_;
    std::array<int, form::controls.size()> fontPixels_{};
    HWND lastFocus_ = nullptr;
    bool screenReaderKnown_ = false;
    // The box fitted before its change, and the length of the text it was fitted for.
    struct Prefitted {
        HWND edit = nullptr;
        std::size_t length = 0;
    } prefitted_;
};
