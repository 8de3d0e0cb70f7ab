// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The drill window. Flow: the controls' clicks reach the slots below through the form
// definition's by-name bindings; each slot runs its handler inside a guard; the handlers read
// the controls' texts, hand them to the window-free drill core, and write texts back. An error
// a handler raises stops at the guard and goes to the application object for display.

#include "ApplicationServices.h"
#include "TForm.h"
#include "ui_UnitMain.h"

#include "drill/DrillState.h"

#include <cstdint>
#include <exception>

class TMForm : public TForm, private Ui::TMForm {
    Q_OBJECT

public:
    explicit TMForm(ApplicationServices &application, QWidget *parent = nullptr);

    // The expected result of the exercise on view, recorded in the drill state.
    std::int64_t Hesapla();

    void bDogruMuClick(QObject *Sender);
    void PreSayilar1(QObject *Sender);
    void PreSayilar2(QObject *Sender);
    void ts1Click(QObject *Sender);
    void ts2Click(QObject *Sender);

    // Runs a handler the way a click does: an error it raises is shown and goes no further,
    // since no exception may unwind through Qt.
    template <typename Handler> void runGuarded(Handler &&handler) noexcept;

private slots:
    void bDogruMuClick();
    void PreSayilar1();
    void PreSayilar2();
    void ts1Click();
    void ts2Click();

private:
    void applyLook();
    void showError(std::exception_ptr error) noexcept;

    ApplicationServices &application_;
};

template <typename Handler> void TMForm::runGuarded(Handler &&handler) noexcept
{
    try {
        handler();
    } catch (...) {
        showError(std::current_exception());
    }
}

// The drill state of this module, for the whole run.
extern drill::DrillState drillState;

// The one main window, set when the application creates it.
extern TMForm *MForm;

// The module's initialisation: run once at start-up, before the window is created.
void initializeUnitMain();
