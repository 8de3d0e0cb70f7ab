// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ErrorText.h"

#include "drill/ErrorText.h"

QString errorBoxText(const QString &message)
{
    return QString::fromStdU16String(drill::errorBoxText(message.toStdU16String()));
}
