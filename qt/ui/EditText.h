// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>
#include <QString>

// Writes the whole text of an edit box. Writing the text it already holds changes nothing,
// where QLineEdit::setText would still reset the caret, the selection and the undo history.
inline void setEditText(QLineEdit *edit, const QString &text)
{
    if (edit->text() != text) {
        edit->setText(text);
    }
}
