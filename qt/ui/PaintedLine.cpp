// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PaintedLine.h"

#include <QLineEdit>
#include <QPoint>
#include <QStyle>
#include <QTextOption>
#include <QVariant>

#include <algorithm> // std::min, std::max
#include <cmath>     // std::lround

namespace {

// Qt pads its caret rectangle (Qt::ImCursorRectangle) by this much left of the caret's column,
// and by a little less right of it: a place for an input method's window, not for the text.
constexpr int caretRectangleLeftPadding = 5;

// The text as the line edit lays it out: the characters that would end a line show as spaces.
QString displayedText(QString text)
{
    for (QChar &c : text) {
        if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator ||
            c == QChar::ObjectReplacementCharacter) {
            c = QChar(u' ');
        }
    }
    return text;
}

} // namespace

PaintedLine::PaintedLine(const QLineEdit *edit)
    : layout_(displayedText(edit->text()), edit->font()), count_(int(edit->text().size()))
{
    QTextOption option = layout_.textOption();
    option.setTextDirection(edit->layoutDirection());
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout_.setTextOption(option);
    layout_.beginLayout();
    line_ = layout_.createLine();
    layout_.endLayout();

    const QRect caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    originX_ = caret.x() + caretRectangleLeftPadding - columnOf(edit->cursorPosition());
    top_ = caret.y();
    height_ = caret.height();
    caretWidth_ =
        std::max(1, edit->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, edit));
}

int PaintedLine::columnOf(int cursor) const
{
    return int(std::lround(line_.cursorToX(cursor)));
}

QRect PaintedLine::characterRect(int offset) const
{
    if (offset < 0 || offset > count_) {
        return QRect();
    }
    const int start = columnOf(offset);
    if (offset == count_) {
        return QRect(originX_ + start, top_, caretWidth_, height_);
    }
    // In a run of the other direction the next character's start lies left of this one's.
    const int next = columnOf(offset + 1);
    const int left = std::min(start, next);
    return QRect(originX_ + left, top_, std::max(start, next) - left, height_);
}

int PaintedLine::offsetAt(const QPoint &point) const
{
    if (point.y() < top_ || point.y() >= top_ + height_) {
        return -1;
    }
    for (int offset = 0; offset < count_; ++offset) {
        if (characterRect(offset).contains(point)) {
            return offset;
        }
    }
    return -1;
}
