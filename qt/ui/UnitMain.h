// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The drill window. Flow: the form definition (UnitMain.ui) creates the 44 controls as fields
// of TMForm and binds each click by name to a slot below; the form (TTableForm) gives them the
// table's look; each slot runs its handler inside the form's guard; the handlers read the
// controls' texts, hand them to the window-free drill core, and write texts back. An error a
// handler raises stops at the guard and goes to the application object, which shows it. The
// application object creates the form and hands it the services it needs
// (ApplicationServices.h); the form does not know the application object.

#include "TableForm.h"
#include "ui_UnitMain.h"

#include "drill/DrillState.h"

#include <cstdint>

class TMForm : public TTableForm, private Ui::TMForm {
    Q_OBJECT

public:
    explicit TMForm(ApplicationServices &application, QWidget *parent = nullptr);
    ~TMForm() override;

    // The expected result of the exercise on view, recorded in the drill state.
    std::int64_t Hesapla();

    void bDogruMuClick(QObject *Sender);
    void PreSayilar1(QObject *Sender);
    void PreSayilar2(QObject *Sender);
    void ts1Click(QObject *Sender);
    void ts2Click(QObject *Sender);

private slots:
    // The form definition's bindings, each the handler of the same name inside the guard.
    void bDogruMuClick();
    void PreSayilar1();
    void PreSayilar2();
    void ts1Click();
    void ts2Click();
};

// The drill state of this module, for the whole run.
extern drill::DrillState drillState;

// The one main window, set when the application creates it.
extern TMForm *MForm;

// The module's initialisation: run once at start-up, before the window is created.
void initializeUnitMain();
