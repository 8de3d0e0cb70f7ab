// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TableForm.h"

#include "AccessibleLineEdit.h"
#include "BoxValueAnnouncer.h"

#include "form/FocusStepping.h"
#include "form/MainFormTable.h"

#include <QCloseEvent>
#include <QString>

#include <optional>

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

QWidget *TTableForm::siblingAfter(QWidget *from, bool forward)
{
    const std::size_t fromRow = form::indexOf(from->objectName().toStdString());
    if (fromRow == form::controls.size()) {
        return nullptr;
    }
    const std::optional<std::size_t> row =
        form::nextSibling(fromRow, forward, [this](std::size_t candidate) {
            const QWidget *widget = control(form::controls[candidate].name);
            return widget != nullptr && widget->focusPolicy() != Qt::NoFocus &&
                   widget->isEnabled() && widget->isVisibleTo(this);
        });
    return row ? control(form::controls[*row].name) : from;
}
