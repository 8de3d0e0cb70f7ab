// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The colours, as the shared rule gives them from the system's (the table's look, or a theme's
// in high contrast) and kept up with their changes, with a theme's outlines; and the fonts:
// Tahoma at each size made once, and the fitting font of the large boxes.
#include "TableForm.h"

#include "ExceptionHandler.h"
#include "WindowsText.h"

#include "drill/FittingFont.h"

#include <algorithm>
#include <exception>
#include <string>

using form::Colour;

LRESULT TTableForm::onCtlColor(HDC dc, HWND control)
{
    const int row = rowOf(control);
    if (row < 0) {
        return reinterpret_cast<LRESULT>(brush(form::formColour));
    }
    const form::Control &entry = form::controls[std::size_t(row)];
    const Colour background = form::backgroundOf(entry.name);
    const form::ColourPair colours = colours_.pair(background, entry.font.colour);
    SetTextColor(dc, colourRef(colours.text));
    SetBkColor(dc, colourRef(colours.background));
    return reinterpret_cast<LRESULT>(brush(background));
}

void TTableForm::rebuildBrushes()
{
    colours_ = form::FormColours(currentSystemScheme());
    for (std::size_t colour = 0; colour < brushes_.size(); ++colour) {
        brushes_[colour].reset(CreateSolidBrush(colourRef(colours_.background(Colour(colour)))));
    }
}

HBRUSH TTableForm::brush(Colour colour) const noexcept
{
    return brushes_[std::size_t(colour)].get();
}

void TTableForm::onSysColorChange()
{
    rebuildBrushes();
    clipRadiosAtTheirFrame();
    RedrawWindow(handle_, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
}

void TTableForm::clipRadiosAtTheirFrame() noexcept
{
    for (std::size_t row = 0; row < form::controls.size(); ++row) {
        const HWND radio = handles_[row];
        if (form::controls[row].kind != form::Kind::radioButton || !radio) {
            continue;
        }
        const HWND group = GetParent(radio);
        RECT place{};
        GetWindowRect(radio, &place);
        MapWindowPoints(HWND_DESKTOP, group, reinterpret_cast<POINT *>(&place), 2);
        RECT client{};
        GetClientRect(group, &client);
        // Left of the frame's two lines.
        const int visible = client.right - 2 - place.left;
        // The window owns the region it is given and frees the one it had.
        SetWindowRgn(radio,
                     colours_.themed() && visible < place.right - place.left
                         ? CreateRectRgn(0, 0, visible, place.bottom - place.top)
                         : nullptr,
                     TRUE);
    }
}

void TTableForm::onSettingChange(WPARAM setting)
{
    if (setting == SPI_SETHIGHCONTRAST) {
        onSysColorChange();
    }
}

LRESULT TTableForm::onEraseBackground(HDC dc)
{
    // The form's face is the rule's too: a theme may give it another colour than the system's.
    RECT client{};
    GetClientRect(handle_, &client);
    FillRect(dc, &client, brush(form::formColour));
    return 1;
}

COLORREF TTableForm::outlineColour(HWND container) const noexcept
{
    const int row = rowOf(container);
    if (row < 0 || !colours_.themed()) {
        return CLR_INVALID;
    }
    return colourRef(colours_.edge(form::backgroundOf(form::controls[std::size_t(row)].name)));
}

void TTableForm::outlineWindowFrame() noexcept
{
    if (!colours_.themed() || !IsWindowVisible(handle_)) {
        return;
    }
    // The face's own text colour: it reads against the face within and, where a theme gives
    // the desktop the face's colour, as the contrast themes do, against the desktop around.
    const UniqueBrush outline(CreateSolidBrush(colourRef(colours_.edge(form::formColour))));
    const WholeWindowDC dc(handle_);
    RECT frame{};
    GetWindowRect(handle_, &frame);
    OffsetRect(&frame, -frame.left, -frame.top);
    FrameRect(dc.get(), &frame, outline.get());
    InflateRect(&frame, -1, -1);
    FrameRect(dc.get(), &frame, outline.get());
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

int TTableForm::fittingPixels(HWND edit, int row, std::u16string_view text)
{
    RECT area{};
    SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
    WindowDC dc(edit);
    return drill::fittingFontPixelsFrom(
        scale_(form::controls[std::size_t(row)].font.pixelHeight), text,
        int(area.right - area.left), [&](std::u16string_view shown, int size) {
            SelectedObject font(dc.get(), tahoma(size));
            SIZE extent{};
            GetTextExtentPoint32W(dc.get(), wide(shown), int(shown.size()), &extent);
            return int(extent.cx);
        });
}

void TTableForm::fitLargeFont(HWND edit)
{
    const int row = rowOf(edit);
    if (row < 0) {
        return;
    }
    // Fitted already for the text it was about to take, which it now holds.
    if (edit == prefitted_.edit && std::size_t(GetWindowTextLengthW(edit)) == prefitted_.length) {
        prefitted_ = {};
        return;
    }
    prefitted_ = {};
    const int pixels = fittingPixels(edit, row, windowText(edit));
    if (fontPixels_[std::size_t(row)] != pixels) {
        fontPixels_[std::size_t(row)] = pixels;
        setLargeFont(edit, pixels);
    }
}

void TTableForm::fitLargeFontBeforeChange(HWND edit, UINT message, LPARAM lParam)
{
    const int row = rowOf(edit);
    // A read-only box takes nothing from a paste.
    const bool readOnly = (GetWindowLongPtrW(edit, GWL_STYLE) & ES_READONLY) != 0;
    if (row < 0 || (readOnly && message != WM_SETTEXT)) {
        return;
    }
    std::u16string coming;
    if (message == WM_SETTEXT) {
        if (lParam != 0) {
            coming = reinterpret_cast<const char16_t *>(lParam);
        }
    } else {
        std::u16string inserted;
        if (message == EM_REPLACESEL) {
            if (lParam != 0) {
                inserted = reinterpret_cast<const char16_t *>(lParam);
            }
        } else {
            inserted = clipboardText(edit);
            // A one-line box takes the first line of what is pasted.
            inserted.resize(std::min(inserted.find_first_of(u"\r\n"), inserted.size()));
        }
        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        const std::u16string text = windowText(edit);
        start = std::min<DWORD>(start, DWORD(text.size()));
        end = std::clamp<DWORD>(end, start, DWORD(text.size()));
        coming = text.substr(0, start) + inserted + text.substr(end);
    }
    const int pixels = fittingPixels(edit, row, coming);
    prefitted_ = {edit, coming.size()};
    if (fontPixels_[std::size_t(row)] != pixels) {
        fontPixels_[std::size_t(row)] = pixels;
        setLargeFont(edit, pixels);
    }
}

namespace {

// The edit control's own window procedure and the form, kept on each large box.
constexpr wchar_t editProcProperty[] = L"TorviEditProc";
constexpr wchar_t formProperty[] = L"TorviForm";

} // namespace

void TTableForm::watchLargeEdit(HWND edit)
{
    SetPropW(edit, formProperty, this);
    SetPropW(edit, editProcProperty,
             reinterpret_cast<HANDLE>(SetWindowLongPtrW(
                 edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TTableForm::largeEditProc))));
}

LRESULT CALLBACK TTableForm::largeEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto editProc = reinterpret_cast<WNDPROC>(GetPropW(edit, editProcProperty));
    try {
        auto *form = static_cast<TTableForm *>(GetPropW(edit, formProperty));
        if (form && (message == WM_SETTEXT || message == EM_REPLACESEL || message == WM_PASTE)) {
            form->fitLargeFontBeforeChange(edit, message, lParam);
        } else if (message == WM_NCDESTROY) {
            SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(editProc));
            RemovePropW(edit, formProperty);
            RemovePropW(edit, editProcProperty);
        }
    } catch (...) {
        handleException(std::current_exception());
    }
    return editProc ? CallWindowProcW(editProc, edit, message, wParam, lParam)
                    : DefWindowProcW(edit, message, wParam, lParam);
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
