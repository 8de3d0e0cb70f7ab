// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QTranslator>

#include <memory>

// Qt's own texts, those the platform would give in the user's language (the edit boxes' context
// menu, the error box's button), from Qt's Turkish translations when the locale is Turkish.
// The program's own texts are Turkish already and pass through no translator. Returns null for
// any other locale, or when the translations are not installed (Debian qt6-translations-l10n),
// in which case Qt's English texts stay.
std::unique_ptr<QTranslator> loadPlatformTranslations(const QLocale &locale);
