// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlatformTranslations.h"

#include <QLibraryInfo>
#include <QString>

std::unique_ptr<QTranslator> loadPlatformTranslations(const QLocale &locale)
{
    if (locale.language() != QLocale::Turkish) {
        return nullptr;
    }
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_tr"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return nullptr;
    }
    return translator;
}
