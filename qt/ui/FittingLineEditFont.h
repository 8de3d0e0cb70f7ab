// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

// The width a line edit has for its text: its contents rectangle within the frame, less its
// text margins and the small margin QLineEdit keeps on either side of the text line.
int lineEditTextWidth(const QLineEdit *edit);

// The width a line edit needs to show the whole text in that font: the text's advance plus
// the column of the cursor after it, as QLineEdit itself counts it.
int lineEditWidthUsed(const QString &text, const QFont &font);

// Gives the box the largest font, in whole pixels from 35 down to 8, at which its whole text
// shows; a text too wide even at 8 pixels scrolls as before.
void fitLineEditFont(QLineEdit *edit);

// Keeps the box's font fitted to every text it gets, typed or written.
void keepLineEditFontFitted(QLineEdit *edit);
