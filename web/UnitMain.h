// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The drill page. Flow: the form (TTableForm) finds the page's controls, which the page's markup
// holds as the form table gives them, and binds each click to the table's handler; a click
// reaches dispatchClick through the application's guard, and dispatchClick calls that handler;
// the handlers read the controls' texts, hand them to the window-free drill core and write
// texts back. An error a handler raises stops at the guard and is shown in the error box.

#include "TableForm.h"

#include "drill/DrillState.h"
#include "form/MainFormTable.h"

#include <cstdint>
#include <string_view>

class TApplication;

class TMForm : public TTableForm {
public:
    explicit TMForm(TApplication &application);

    // The expected result of the exercise on view, recorded in the drill state.
    std::int64_t Hesapla();

    void bDogruMuClick(Sender Sender);
    void PreSayilar1(Sender Sender);
    void PreSayilar2(Sender Sender);
    void ts1Click(Sender Sender);
    void ts2Click(Sender Sender);

private:
    void dispatchClick(form::Handler handler, Sender sender) override;
    void appendFirstCharacterOfCaption(Sender sender, std::string_view edit);

    TApplication &application_;
};

// The drill state of this module, for the whole run.
extern drill::DrillState drillState;
extern TMForm *MForm;

void initializeUnitMain();
