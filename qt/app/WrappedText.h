// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>
#include <QTextOption>

// A text laid out in lines of one width, as far as a height: what a message needs on the screen.
struct WrappedText {
    int height = 0;         // of the lines laid out
    bool taller = false;    // it went on past the height asked for
    bool overflows = false; // a line is wider than the width: a word that cannot be broken
};

// Lays the text out in lines `width` pixels wide, its line breaks kept, and stops once the lines
// are taller than `heightLimit` or one is wider than `width`: a page-long text costs about the
// lines that show, whatever its length.
WrappedText wrapText(const QString &text, const QFont &font, int width, int heightLimit,
                     QTextOption::WrapMode wrapMode);
