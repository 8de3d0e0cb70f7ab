// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The text an error box shows for an error's message: one "." is appended when the message
// ends in a character above "." (a letter, a digit, ":" or "?"), so that it reads as a sentence.
QString errorBoxText(const QString &message);
