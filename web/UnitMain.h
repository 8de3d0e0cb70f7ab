// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The drill page. Flow: the form (TTableForm) finds the page's controls, which the page's markup
// holds as the form table gives them, binds each field below to its control and each click to
// the table's handler; a click reaches dispatchClick through the application's guard, which
// calls that handler; the handlers read the controls' texts, hand them to the window-free drill
// core and write texts back. An error a handler raises stops at the guard and goes to the
// application object, which shows it. The application object creates the form and hands it the
// services it needs (ApplicationServices.h); the form does not know the application object.

#include "TableForm.h"

#include "drill/DrillState.h"
#include "form/MainFormTable.h"

#include <cstdint>

class TMForm : public TTableForm {
public:
    // Finds the form's controls on the page.
    explicit TMForm(ApplicationServices &application);
    ~TMForm() override;

    // The expected result of the exercise on view, recorded in the drill state.
    std::int64_t Hesapla();

    void bDogruMuClick(Sender Sender);
    void PreSayilar1(Sender Sender);
    void PreSayilar2(Sender Sender);
    void ts1Click(Sender Sender);
    void ts2Click(Sender Sender);

    dom::Handle grpSayilar{}, b1{}, b2{}, b3{}, GroupBox1{}, rTopla{}, rCikar{}, rCarp{}, rBol{},
        PP{}, Label1{}, eSayi1{}, eSayi2{}, eSonuc{}, Label3{}, Label2{}, bDogruMu{}, Label4{},
        Label5{}, eDogru{}, eYanlis{}, GroupBox2{}, GroupBox3{}, Button1{}, Button2{}, Button3{},
        b4{}, B5{}, B6{}, B7{}, B8{}, B9{}, Button4{}, Button5{}, Button6{}, Button7{}, Button8{},
        Button9{}, Button10{}, Button11{}, eCevap{}, Label6{}, ts1{}, ts2{};

private:
    void dispatchClick(form::Handler handler, Sender Sender) override;
    RehearsedCheck rehearseCheck() const override;
    // The caption's first character (a checked push button's) appended to the box's text.
    void appendFirstCharacter(Sender Sender, dom::Handle box);
};

// The drill state of this module, for the whole run.
extern drill::DrillState drillState;

// The one main form, set when the application creates it.
extern TMForm *MForm;

// The module's initialisation: run once at start-up, before the form is created.
void initializeUnitMain();
