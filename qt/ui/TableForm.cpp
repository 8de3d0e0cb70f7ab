// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TableForm.h"

#include "AccessibleLineEdit.h"
#include "BoxValueAnnouncer.h"

#include <QCloseEvent>
#include <QString>

TTableForm::TTableForm(ApplicationServices &application, QWidget *parent)
    : TForm(parent), application_(application)
{
    // Before any edit box exists, so that a screen reader asks ours for each of them.
    installLineEditAccessibility();
}

void TTableForm::controlsCreated()
{
    applyLook();
    describeControls();
    watchControlKeys();
    // After the form definition's bindings, so that the box is spoken with its new text.
    new BoxValueAnnouncer(this);
}

void TTableForm::closeEvent(QCloseEvent *event)
{
    TForm::closeEvent(event);
    if (event->isAccepted()) {
        application_.formDestroyed(*this);
    }
}

QWidget *TTableForm::control(std::string_view name) const
{
    return findChild<QWidget *>(QString::fromLatin1(name.data(), qsizetype(name.size())));
}
