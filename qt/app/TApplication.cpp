// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TApplication.h"

#include "ErrorText.h"
#include "MessageDialogs.h"
#include "UnitMain.h"

#include <QApplication>

TApplication::~TApplication()
{
    delete mainForm_;
}

void TApplication::CreateForm(TMForm *&form)
{
    form = new TMForm(*this);
    if (mainForm_ == nullptr) {
        mainForm_ = form;
    }
}

int TApplication::Run()
{
    if (mainForm_ == nullptr) {
        return 0;
    }
    mainForm_->show();
    // Without a window manager nothing would activate it, and no control would get the focus.
    mainForm_->activateWindow();
    return QApplication::exec();
}

void TApplication::ShowMessage(const QString &text)
{
    showMessageDialog(Title, text);
}

void TApplication::ShowException(const QString &message)
{
    showErrorBox(Title, errorBoxText(message));
}
