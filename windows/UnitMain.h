// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The drill window on the Windows API. Flow: the form (TTableForm) creates the window and its
// 44 controls from the table of form/ and binds each field below to its control; a click
// reaches dispatchClick, which calls the handler that the table binds; the handlers read the
// controls' texts, hand them to the window-free drill core, and write texts back. An error a
// handler raises stops at the window procedure's guard and goes to the application object,
// which shows it. The application object creates the form and hands it the services it needs
// (ApplicationServices.h); the form does not know the application object.

#include "TableForm.h"

#include "drill/DrillState.h"
#include "form/MainFormTable.h"

#include <windows.h>

#include <cstdint>

class TMForm : public TTableForm {
public:
    // Creates the window, hidden, with its 44 controls.
    explicit TMForm(ApplicationServices &application);
    ~TMForm() override;

    // The expected result of the exercise on view, recorded in the drill state.
    std::int64_t Hesapla();

    void bDogruMuClick(HWND Sender);
    void PreSayilar1(HWND Sender);
    void PreSayilar2(HWND Sender);
    void ts1Click(HWND Sender);
    void ts2Click(HWND Sender);

    HWND grpSayilar{}, b1{}, b2{}, b3{}, GroupBox1{}, rTopla{}, rCikar{}, rCarp{}, rBol{}, PP{},
        Label1{}, eSayi1{}, eSayi2{}, eSonuc{}, Label3{}, Label2{}, bDogruMu{}, Label4{}, Label5{},
        eDogru{}, eYanlis{}, GroupBox2{}, GroupBox3{}, Button1{}, Button2{}, Button3{}, b4{}, B5{},
        B6{}, B7{}, B8{}, B9{}, Button4{}, Button5{}, Button6{}, Button7{}, Button8{}, Button9{},
        Button10{}, Button11{}, eCevap{}, Label6{}, ts1{}, ts2{};

private:
    void dispatchClick(form::Handler handler, HWND Sender) override;
    // The caption's first character (a checked push button's) appended to the box's text.
    void appendFirstCharacter(HWND Sender, HWND box);
};

// The drill state of this module, for the whole run.
extern drill::DrillState drillState;

// The one main window, set when the application creates it.
extern TMForm *MForm;

// The module's initialisation: run once at start-up, before the window is created.
void initializeUnitMain();
