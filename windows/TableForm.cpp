// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableForm.h"

#include "Containers.h"
#include "TApplication.h"
#include "WindowClass.h"
#include "WindowsError.h"
#include "WindowsText.h"

#include "drill/FittingFont.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using form::Colour;
using form::Kind;

// The window class of a form, named after the table's form class.
constexpr wchar_t formClass[] = L"TMForm";

COLORREF colourRef(Colour colour)
{
    const int system = form::systemColourIndex(colour);
    if (system >= 0) {
        return GetSysColor(system);
    }
    const std::uint32_t rgb = form::classicRgb(colour);
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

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

// Every control but the four boxes with a font of their own takes the window's.
bool hasOwnFont(const form::Control &control)
{
    return control.font.pixelHeight != form::windowFont.pixelHeight ||
           control.font.colour != form::windowFont.colour;
}

} // namespace

TTableForm::TTableForm()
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
    const DWORD exStyle = WS_EX_TOOLWINDOW | (Application.MainFormOnTaskBar ? WS_EX_APPWINDOW : 0);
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
        const bool large = control.font.pixelHeight == form::largeFont.pixelHeight;
        const int pixels =
            hasOwnFont(control) ? scale_(control.font.pixelHeight) : windowFontPixels_;
        const HFONT font = hasOwnFont(control) ? tahoma(pixels) : windowFont_.get();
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
        Application.ShowException(std::current_exception());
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
        // The window itself never keeps the focus: it goes to its control.
        if (lastFocus_ && IsWindow(lastFocus_)) {
            SetFocus(lastFocus_);
        }
        return 0;
    case WM_SYSCOLORCHANGE:
        onSysColorChange();
        return 0;
    case WM_ENDSESSION:
        if (wParam) {
            Application.endSession();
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
    Application.mainFormDestroyed(this);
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
            // Focus by the keyboard selects the whole text, so that typing replaces it.
            if (GetKeyState(VK_LBUTTON) >= 0) {
                SendMessageW(window, EM_SETSEL, 0, -1);
            }
            lastFocus_ = window;
        } else if (code == EN_CHANGE && control.font.pixelHeight == form::largeFont.pixelHeight) {
            fitLargeFont(window);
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
    return 0;
}

int TTableForm::rowOf(HWND window) const noexcept
{
    const auto found = std::find(handles_.begin(), handles_.end(), window);
    return found == handles_.end() || !window ? -1 : int(found - handles_.begin());
}

form::Colour TTableForm::backgroundOf(int row) const noexcept
{
    while (row >= 0 && form::controls[std::size_t(row)].colour == Colour::parent) {
        const std::size_t parent = form::indexOf(form::controls[std::size_t(row)].parent);
        row = parent < form::controls.size() ? int(parent) : -1;
    }
    return row < 0 ? form::formColour : form::controls[std::size_t(row)].colour;
}

LRESULT TTableForm::onCtlColor(HDC dc, HWND control)
{
    const int row = rowOf(control);
    if (row < 0) {
        return reinterpret_cast<LRESULT>(brush(form::formColour));
    }
    const Colour background = backgroundOf(row);
    SetTextColor(dc, colourRef(form::controls[std::size_t(row)].font.colour));
    SetBkColor(dc, colourRef(background));
    return reinterpret_cast<LRESULT>(brush(background));
}

void TTableForm::rebuildBrushes()
{
    for (std::size_t colour = 0; colour < brushes_.size(); ++colour) {
        brushes_[colour].reset(CreateSolidBrush(colourRef(Colour(colour))));
    }
}

HBRUSH TTableForm::brush(Colour colour) const noexcept
{
    return brushes_[std::size_t(colour)].get();
}

void TTableForm::onSysColorChange()
{
    rebuildBrushes();
    RedrawWindow(handle_, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
}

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
    const auto &sequence = form::tabSequence;
    const int count = int(sequence.size());
    const auto found = std::find(sequence.begin(), sequence.end(), std::size_t(rowOf(from)));
    int position = found == sequence.end() ? (forward ? -1 : count) : int(found - sequence.begin());
    for (int step = 0; step < count; ++step) {
        position = (position + (forward ? 1 : count - 1)) % count;
        const HWND candidate = handles_[sequence[std::size_t(position)]];
        if (hasTabStop(candidate) && canTakeFocus(candidate)) {
            focusControl(candidate);
            return;
        }
    }
}

void TTableForm::focusSibling(HWND from, bool forward)
{
    const HWND parent = GetParent(from);
    std::vector<HWND> siblings;
    for (const std::size_t row : form::tabSequence) {
        const HWND window = handles_[row];
        if (GetParent(window) == parent) {
            siblings.push_back(window);
        }
    }
    const int count = int(siblings.size());
    int position = int(std::find(siblings.begin(), siblings.end(), from) - siblings.begin());
    for (int step = 0; step < count; ++step) {
        position = (position + (forward ? 1 : count - 1)) % count;
        const HWND candidate = siblings[std::size_t(position)];
        if (canTakeFocus(candidate)) {
            focusControl(candidate);
            if (form::controls[std::size_t(rowOf(candidate))].kind == Kind::radioButton) {
                selectRadio(candidate);
            }
            return;
        }
    }
}

void TTableForm::clickButton(HWND button)
{
    SendMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}

HWND TTableForm::control(std::string_view name) const noexcept
{
    const std::size_t row = form::indexOf(name);
    return row < handles_.size() ? handles_[row] : nullptr;
}

HFONT TTableForm::tahoma(int pixels)
{
    UniqueFont &font = fonts_[pixels];
    if (!font) {
        font = createTahoma(pixels);
    }
    return font.get();
}

int TTableForm::largeFontPixels(HWND edit) const noexcept
{
    const int row = rowOf(edit);
    return row < 0 ? 0 : fontPixels_[std::size_t(row)];
}

void TTableForm::fitLargeFont(HWND edit)
{
    const int row = rowOf(edit);
    if (row < 0) {
        return;
    }
    const std::u16string text = windowText(edit);
    RECT area{};
    SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
    WindowDC dc(edit);
    const int pixels = drill::fittingFontPixelsFrom(
        scale_(form::controls[std::size_t(row)].font.pixelHeight), text,
        int(area.right - area.left), [&](std::u16string_view shown, int size) {
            SelectedObject font(dc.get(), tahoma(size));
            SIZE extent{};
            GetTextExtentPoint32W(dc.get(), wide(shown), int(shown.size()), &extent);
            return int(extent.cx);
        });
    if (fontPixels_[std::size_t(row)] != pixels) {
        fontPixels_[std::size_t(row)] = pixels;
        setLargeFont(edit, pixels);
    }
}

void TTableForm::setLargeFont(HWND edit, int pixels)
{
    SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(tahoma(pixels)), TRUE);
    setLargeMargins(edit);
    scrollWholeTextIntoView(edit);
}

void TTableForm::scrollWholeTextIntoView(HWND edit)
{
    // A box keeps the scroll position it had in the larger font, which cuts the first letters
    // of a text that now fits: scrolled to its start, then back to the caret, the whole text is
    // in view, right-aligned, and the selection as it was.
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    SendMessageW(edit, EM_SETSEL, 0, 0);
    SendMessageW(edit, EM_SCROLLCARET, 0, 0);
    SendMessageW(edit, EM_SETSEL, start, end);
    SendMessageW(edit, EM_SCROLLCARET, 0, 0);
}

void TTableForm::setLargeMargins(HWND edit)
{
    // Windows derives an edit box's margins from its font; fixed ones keep the text area, which
    // the fitting measures against, the same at every size.
    SendMessageW(edit, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(1, 1));
}
