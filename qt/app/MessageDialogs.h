// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QMessageBox;
class QWidget;

// The verdict message: no icon, one "OK" button that Enter and Esc both press, centred on the
// screen, modal to the whole program. Returns once the user has closed it.
void showMessageDialog(const QString &caption, const QString &text);

// The error box: the error icon and one OK button, owned by the window that is active.
void showErrorBox(const QString &caption, const QString &text);
