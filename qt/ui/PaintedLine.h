// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QTextLayout>

class QLineEdit;
class QPoint;

// Where a line edit has painted each character of its text, in the box's own coordinates, for
// what a magnifier or a screen reader's mouse review asks of it. The box's last paint fixed the
// alignment and the scrolling; its caret rectangle carries them, and the text's own layout in
// the box's font gives the characters' places from there.
class PaintedLine {
public:
    explicit PaintedLine(const QLineEdit *edit);

    int characterCount() const { return count_; }

    // From the character's start to the next one's, as high as the caret; at the end of the
    // text (an empty box too), the caret's own column. Empty past the end.
    QRect characterRect(int offset) const;

    // The character whose cell holds the point, or -1.
    int offsetAt(const QPoint &point) const;

private:
    int columnOf(int cursor) const;

    QTextLayout layout_;
    QTextLine line_;
    int count_ = 0;
    int originX_ = 0;
    int top_ = 0;
    int height_ = 0;
    int caretWidth_ = 1;
};
