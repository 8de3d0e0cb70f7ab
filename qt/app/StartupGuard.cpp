// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StartupGuard.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char *programName = "torvi4islem";

void fatalToExitCode(QtMsgType type, const QMessageLogContext & /*context*/, const QString &text)
{
    std::fprintf(stderr, "%s: %s\n", programName, text.toLocal8Bit().constData());
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s: the window cannot be shown; the program ends.\n", programName);
        std::fflush(stderr);
        std::_Exit(1);
    }
}

} // namespace

void installStartupGuard()
{
    qInstallMessageHandler(fatalToExitCode);
}

void reportStartupError(const char *message)
{
    std::fprintf(stderr, "%s: Application Error: %s\n", programName, message);
    if (qApp != nullptr) {
        QMessageBox::critical(nullptr, QStringLiteral("Application Error"),
                              QString::fromUtf8(message));
    }
}
