// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The drill window on the Windows API. Flow: the table of the 44 controls (form/) is walked
// once to create the windows; a click reaches the form's window procedure as WM_COMMAND (the
// containers pass it up), and onCommand calls the handler that the table binds; the handlers
// read the controls' texts, hand them to the window-free drill core, and write texts back. An
// error a handler raises stops at the window procedure's guard and goes to the application
// object, which shows it; the keys that move the focus come from the message loop (onKeyDown).

#include "GdiHandles.h"
#include "TForm.h"

#include "drill/DrillState.h"
#include "form/MainFormTable.h"

#include <windows.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The window class of the main window.
inline constexpr wchar_t mainFormClass[] = L"TMForm";

// Each control's ID is this plus its place in form::controls, so that a notification names its
// row of the table.
inline constexpr int firstControlId = 1000;

class TMForm : public TForm {
public:
    // Creates the window, hidden, with its 44 controls.
    TMForm();
    ~TMForm() override;

    // The expected result of the exercise on view, recorded in the drill state.
    std::int64_t Hesapla();

    void bDogruMuClick(HWND Sender);
    void PreSayilar1(HWND Sender);
    void PreSayilar2(HWND Sender);
    void ts1Click(HWND Sender);
    void ts2Click(HWND Sender);

    bool onKeyDown(const MSG &message) override;
    void rememberFocus(HWND control) noexcept override;

    // The control of that name in form::controls, or nullptr.
    HWND control(std::string_view name) const noexcept;

    // The pixel height of the font a large box (eCevap, eSonuc) shows its text in now.
    int largeFontPixels(HWND edit) const noexcept;

    HWND grpSayilar{}, b1{}, b2{}, b3{}, GroupBox1{}, rTopla{}, rCikar{}, rCarp{}, rBol{}, PP{},
        Label1{}, eSayi1{}, eSayi2{}, eSonuc{}, Label3{}, Label2{}, bDogruMu{}, Label4{}, Label5{},
        eDogru{}, eYanlis{}, GroupBox2{}, GroupBox3{}, Button1{}, Button2{}, Button3{}, b4{}, B5{},
        B6{}, B7{}, B8{}, B9{}, Button4{}, Button5{}, Button6{}, Button7{}, Button8{}, Button9{},
        Button10{}, Button11{}, eCevap{}, Label6{}, ts1{}, ts2{};

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void createControls();
    LRESULT onCommand(WPARAM wParam, LPARAM lParam);
    LRESULT onCtlColor(HDC dc, HWND control);
    void onActivate(WPARAM wParam);
    void onSysColorChange();
    void onDestroy() noexcept;

    // The row of form::controls of one of our controls, or -1.
    int rowOf(HWND window) const noexcept;
    form::Colour backgroundOf(int row) const noexcept;
    void rebuildBrushes();
    HBRUSH brush(form::Colour colour) const noexcept;

    void selectRadio(HWND radio);
    void focusNextTabStop(HWND from, bool forward);
    void focusSibling(HWND from, bool forward);
    void clickButton(HWND button);
    void focusControl(HWND control);

    HFONT largeFont(int pixels);
    void fitLargeFont(HWND edit);
    void setLargeFont(HWND edit, int pixels);
    static void setLargeMargins(HWND edit);

    std::array<HWND, form::controls.size()> handles_{};
    std::array<UniqueBrush, 13> brushes_{};
    UniqueFont windowFont_;
    std::array<UniqueFont, 64> largeFonts_{};
    std::array<int, form::controls.size()> fontPixels_{};
    HWND lastFocus_ = nullptr;
};

// The drill state of this module, for the whole run.
extern drill::DrillState drillState;

// The one main window, set when the application creates it.
extern TMForm *MForm;

// The module's initialisation: run once at start-up, before the window is created.
void initializeUnitMain();
