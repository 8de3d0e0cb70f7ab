// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of the table, from the system's where it names one and kept up with its changes,
// and the fonts: Tahoma at each size made once, and the fitting font of the large boxes.
#include "TableForm.h"

#include "ExceptionHandler.h"
#include "WindowsText.h"

#include "drill/FittingFont.h"

#include <algorithm>
#include <exception>
#include <string>

namespace {

using form::Colour;

COLORREF colourRef(Colour colour)
{
    const int system = form::systemColourIndex(colour);
    if (system >= 0) {
        return GetSysColor(system);
    }
    const std::uint32_t rgb = form::classicRgb(colour);
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

} // namespace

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
