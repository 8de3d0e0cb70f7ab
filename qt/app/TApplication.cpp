// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TApplication.h"

#include "MessageDialogs.h"

#include "drill/ErrorText.h"
#include "drill/ExceptionMessage.h"

#include <QApplication>

namespace {

QString toQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

} // namespace

TApplication::~TApplication()
{
    shutdown();
}

int TApplication::Run()
{
    if (forms_.mainForm() == nullptr) {
        return 0;
    }
    // The main window's closing alone ends the loop (formDestroyed), whatever else is open.
    QApplication::setQuitOnLastWindowClosed(false);
    forms_.mainForm()->show();
    // Without a window manager nothing would activate it, and no control would get the focus.
    forms_.mainForm()->activateWindow();
    const int exitCode = QApplication::exec();
    shutdown();
    return exitCode;
}

void TApplication::ShowMessage(std::u16string_view text, std::function<void()> afterClose)
{
    showMessageDialog(Title, toQString(text));
    if (afterClose) {
        afterClose();
    }
}

void TApplication::ShowException(std::exception_ptr error) noexcept
{
    try {
        showErrorBox(Title, toQString(drill::errorBoxText(drill::exceptionMessage(error))));
    } catch (...) {
        // Not even the box could be shown (no memory left); the event loop goes on regardless.
    }
}

void TApplication::formDestroyed(const TForm &form) noexcept
{
    if (forms_.isMainForm(form)) {
        QCoreApplication::exit(0);
    }
}

void TApplication::sessionEnded() noexcept
{
    QCoreApplication::exit(0);
}

void TApplication::shutdown() noexcept
{
    forms_.clear();
}
