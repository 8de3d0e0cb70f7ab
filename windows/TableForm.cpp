// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window and its controls created from the table, scaled to the screen, and the messages
// handed to the focus rules (TableFormFocus.cpp), the look (TableFormLook.cpp) and the unit's
// handlers.
#include "TableForm.h"

#include "Accessibility.h"
#include "Containers.h"
#include "Desktop.h"
#include "ExceptionHandler.h"
#include "WindowClass.h"
#include "WindowsError.h"
#include "WindowsText.h"

#include "form/ClearButtonDescription.h"
#include "form/SpokenBoxValue.h"

#include <algorithm>
#include <string>

namespace {

using form::Kind;

// The window class of a form, named after the table's form class.
constexpr wchar_t formClass[] = L"TMForm";

// A label sizes itself to its caption, as the class library's labels do: the table holds those
// sizes for Windows' Tahoma, and another Tahoma (Wine's) would clip the caption. Measured before
// the label exists, on one screen DC for all of them, so that it is created at its size.
SIZE captionExtent(HDC dc, HFONT labelFont, const std::u16string &caption)
{
    SelectedObject font(dc, labelFont);
    RECT extent{};
    DrawTextW(dc, wide(caption), int(caption.size()), &extent,
              DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    return {extent.right - extent.left, extent.bottom - extent.top};
}

// The height of "0" in a font, which the layout's scaling is measured by.
int textHeight(HDC dc, HFONT font)
{
    SelectedObject selected(dc, font);
    SIZE extent{};
    GetTextExtentPoint32W(dc, L"0", 1, &extent);
    return extent.cy;
}

// An edit box is as high as one line of its font and its sunken border, as the table's boxes
// are at 96 pixels per inch (21 for the 13 pixels of Tahoma -11, 50 for the 42 of -35).
constexpr int editFrameHeight = 8;

int automaticEditHeight(HDC dc, HFONT font)
{
    SelectedObject selected(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    return metrics.tmHeight + editFrameHeight;
}

} // namespace

TTableForm::TTableForm(ApplicationServices &application) : application_(application)
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    registerContainerClasses(instance);
    registerWindowClass(instance, formClass, windowProc,
                        {reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), true}, u"The main window");
    rebuildBrushes();
    // Laid out at 96 pixels per inch; on another screen the window's font follows the
    // resolution, and the layout and the own fonts grow as "0" grew in it.
    const WindowDC screen(nullptr);
    const int pixelsPerInch = GetDeviceCaps(screen.get(), LOGPIXELSY);
    windowFontPixels_ = drill::windowFontPixels(form::windowFont.pixelHeight, pixelsPerInch);
    windowFont_ = createTahoma(windowFontPixels_);
    scale_ = drill::formScale(pixelsPerInch, textHeight(screen.get(), windowFont_.get()));

    // A tool-window frame, fixed in size, with the close box alone; on the taskbar all the same.
    const DWORD style = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    const DWORD exStyle =
        WS_EX_TOOLWINDOW | (application_.mainFormOnTaskBar() ? WS_EX_APPWINDOW : 0);
    RECT frame{0, 0, scale_(form::clientWidth), scale_(form::clientHeight)};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    const std::u16string caption(form::formCaption);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    // Created where the first showing puts it, so that it is not moved before it is seen.
    const POINT origin = centredOnDesktop(width, height);
    handle_ = CreateWindowExW(exStyle, formClass, wide(caption), style, origin.x, origin.y, width,
                              height, nullptr, nullptr, instance, this);
    if (!handle_) {
        throw EOSError(u"The main window could not be created");
    }
    createControls(screen.get());
    clipRadiosAtTheirFrame();
    // A screen reader that runs already may read the window as soon as it shows.
    if (systemScreenReaderRuns()) {
        screenReaderPresent(handle_);
    }
}

TTableForm::~TTableForm()
{
    if (handle_) {
        DestroyWindow(handle_);
    }
}

void TTableForm::createControls(HDC screen)
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    for (std::size_t row = 0; row < form::controls.size(); ++row) {
        const form::Control &control = form::controls[row];
        const HWND parent =
            control.parent == form::formName ? handle_ : handles_[form::indexOf(control.parent)];
        DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | (control.tabStop ? WS_TABSTOP : 0);
        DWORD exStyle = 0;
        const wchar_t *className = L"BUTTON";
        switch (control.kind) {
        case Kind::groupBox:
            className = groupBoxClass;
            style |= WS_CLIPCHILDREN;
            break;
        case Kind::panel:
            className = panelClass;
            style |= WS_CLIPCHILDREN;
            break;
        case Kind::label:
            className = L"STATIC";
            style |= SS_LEFTNOWORDWRAP | SS_NOPREFIX;
            break;
        case Kind::button:
            style |= BS_PUSHBUTTON;
            break;
        case Kind::radioButton:
            // Not an auto radio button: the form does the checking, so that the checked one is
            // the group's only tab stop.
            style |= BS_RADIOBUTTON;
            break;
        case Kind::edit:
            className = L"EDIT";
            style |= ES_RIGHT | ES_AUTOHSCROLL;
            exStyle = WS_EX_CLIENTEDGE;
            break;
        }
        const std::u16string caption(control.caption);
        const bool large = form::isLargeBox(control);
        const bool ownFont = form::hasOwnFont(control);
        const int pixels = ownFont ? scale_(control.font.pixelHeight) : windowFontPixels_;
        const HFONT font = ownFont ? tahoma(pixels) : windowFont_.get();
        SIZE size{scale_(control.width), scale_(control.height)};
        if (control.kind == Kind::label) {
            size = captionExtent(screen, font, caption);
        } else if (control.kind == Kind::edit && !scale_.changesNothing()) {
            size.cy = automaticEditHeight(screen, font);
        }
        const HWND window = CreateWindowExW(
            exStyle, className, wide(caption), style, scale_(control.left), scale_(control.top),
            size.cx, size.cy, parent,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(firstControlId + int(row))), instance,
            nullptr);
        if (!window) {
            throw EOSError(u"A control of the main window could not be created");
        }
        handles_[row] = window;

        fontPixels_[row] = pixels;
        // Nothing is on view yet: no redraw.
        SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (large) {
            setLargeMargins(window);
            watchLargeEdit(window);
        }
        if (control.kind == Kind::edit) {
            // No length limit.
            SendMessageW(window, EM_SETLIMITTEXT, 0, 0);
        }
        if (control.kind == Kind::radioButton && control.checked) {
            SendMessageW(window, BM_SETCHECK, BST_CHECKED, 0);
        }
        if (control.kind == Kind::panel) {
            setSpokenName(window, form::panelSpokenName);
        }
    }
    // Windows' accessibility names an edit box by the static text just before it in z-order.
    // No two siblings overlap, so nothing on view changes.
    for (const form::LabelFor &pair : form::editLabels) {
        SetWindowPos(handles_[form::indexOf(pair.edit)], handles_[form::indexOf(pair.label)], 0, 0,
                     0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    }
}

LRESULT CALLBACK TTableForm::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    try {
        if (message == WM_NCCREATE) {
            auto *self = static_cast<TTableForm *>(
                reinterpret_cast<const CREATESTRUCTW *>(lParam)->lpCreateParams);
            self->handle_ = window;
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        }
        auto *self = reinterpret_cast<TTableForm *>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (!self) {
            return DefWindowProcW(window, message, wParam, lParam);
        }
        return self->handleMessage(message, wParam, lParam);
    } catch (...) {
        handleException(std::current_exception());
        return 0;
    }
}

LRESULT TTableForm::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        return onCommand(wParam, lParam);
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
        return onCtlColor(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_ACTIVATE:
        onActivate(wParam);
        return 0;
    case WM_SETFOCUS:
        onSetFocus();
        return 0;
    case WM_SYSCOLORCHANGE:
        onSysColorChange();
        return 0;
    case WM_SETTINGCHANGE:
        if (wParam == SPI_SETSCREENREADER && systemScreenReaderRuns()) {
            screenReaderPresent(handle_);
        }
        onSettingChange(wParam);
        return DefWindowProcW(handle_, message, wParam, lParam);
    case WM_GETOBJECT:
        // The window's own object is the system's; asking for it tells of a screen reader.
        if (static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT)) {
            screenReaderPresent(handle_);
        }
        return DefWindowProcW(handle_, message, wParam, lParam);
    case screenReaderMessage:
        onScreenReader();
        return 0;
    case WM_ERASEBKGND:
        return onEraseBackground(reinterpret_cast<HDC>(wParam));
    case WM_NCPAINT:
    case WM_NCACTIVATE: {
        // The system paints the frame in its own colours, at activation without a WM_NCPAINT.
        const LRESULT result = DefWindowProcW(handle_, message, wParam, lParam);
        outlineWindowFrame();
        return result;
    }
    case outlineColourMessage:
        return LRESULT(outlineColour(reinterpret_cast<HWND>(lParam)));
    case WM_ENDSESSION:
        if (wParam) {
            application_.sessionEnded();
        }
        return 0;
    case WM_DESTROY:
        onDestroy();
        return 0;
    case WM_NCDESTROY: {
        const HWND window = handle_;
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        handle_ = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    default:
        return DefWindowProcW(handle_, message, wParam, lParam);
    }
}

void TTableForm::onDestroy() noexcept
{
    application_.formDestroyed(*this);
}

LRESULT TTableForm::onCommand(WPARAM wParam, LPARAM lParam)
{
    const auto Sender = reinterpret_cast<HWND>(lParam);
    const int row = LOWORD(wParam) - firstControlId;
    if (!Sender || row < 0 || row >= int(form::controls.size())) {
        return 0;
    }
    const form::Control &control = form::controls[std::size_t(row)];
    const HWND window = handles_[std::size_t(row)];
    const int code = HIWORD(wParam);
    if (control.kind == Kind::edit) {
        if (code == EN_SETFOCUS) {
            onEditFocused(window);
        } else if (code == EN_CHANGE && form::isLargeBox(control)) {
            fitLargeFont(window);
        } else if (code == EN_CHANGE) {
            describeButtonsOf(control.name);
        }
        return 0;
    }
    if (code != BN_CLICKED) {
        return 0;
    }
    if (control.kind == Kind::radioButton) {
        selectRadio(window);
        return 0;
    }
    dispatchClick(control.onClick, Sender);
    if (!form::boxWrittenBy(control.onClick).empty()) {
        // The box's new text is the pressed button's description now; a screen reader says it
        // with the focus left on the button.
        notifyDescriptionChange(window);
    }
    return 0;
}

void TTableForm::describeButtonsOf(std::string_view box) noexcept
{
    if (!screenReaderKnown_) {
        return;
    }
    try {
        for (std::size_t row = 0; row < form::controls.size(); ++row) {
            if (form::boxWrittenBy(form::controls[row].onClick) == box) {
                describeControl(handles_[row], descriptionOf(row));
            }
        }
    } catch (...) {
        // A description is a help for a screen reader; without memory for it the form goes on.
    }
}

std::u16string TTableForm::descriptionOf(std::size_t row) const
{
    // A keypad key tells its box as it is ("SAYI1 12"), a "C" also which box it empties.
    const form::Handler handler = form::controls[row].onClick;
    return form::writingButtonDescription(handler,
                                          windowText(control(form::boxWrittenBy(handler))));
}

void TTableForm::onScreenReader() noexcept
{
    // Asked again with every object a screen reader asks for; once is enough, the boxes'
    // changes keep the descriptions up to date.
    if (screenReaderKnown_) {
        return;
    }
    screenReaderKnown_ = true;
    for (const form::LabelFor &pair : form::editLabels) {
        describeButtonsOf(pair.edit);
    }
}

int TTableForm::rowOf(HWND window) const noexcept
{
    const auto found = std::find(handles_.begin(), handles_.end(), window);
    return found == handles_.end() || !window ? -1 : int(found - handles_.begin());
}

HWND TTableForm::control(std::string_view name) const noexcept
{
    const std::size_t row = form::indexOf(name);
    return row < handles_.size() ? handles_[row] : nullptr;
}
