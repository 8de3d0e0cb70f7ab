// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// What Ctrl+C copies of a message box, as the system's message boxes copy themselves.
inline QString copiedBoxText(const QString &caption, const QString &text,
                             const QStringList &buttonTexts)
{
    const QString rule = QStringLiteral("---------------------------\n");
    return rule + caption + u'\n' + rule + text + u'\n' + rule +
           buttonTexts.join(QStringLiteral("   ")) + u'\n' + rule;
}
