// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WrappedText.h"

#include <QTextLayout>
#include <QTextLine>

#include <cmath>

namespace {

WrappedText wrapWhole(const QString &text, const QFont &font, int width, int heightLimit,
                      QTextOption::WrapMode wrapMode)
{
    // A label breaks its lines at line feeds; a text layout only at line separators.
    QString lines = text;
    lines.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(lines, font);
    QTextOption option;
    option.setWrapMode(wrapMode);
    layout.setTextOption(option);
    layout.setCacheEnabled(false);
    WrappedText wrapped;
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += line.height();
        wrapped.overflows = wrapped.overflows || line.naturalTextWidth() > width;
        if (height > heightLimit) {
            wrapped.taller = true;
            break;
        }
    }
    layout.endLayout();
    wrapped.height = int(std::ceil(height));
    return wrapped;
}

} // namespace

WrappedText wrapText(const QString &text, const QFont &font, int width, int heightLimit,
                     QTextOption::WrapMode wrapMode)
{
    // A text layout takes in all of its text before its first line, which for a page of text
    // whose direction changes at every character costs far more than the lines asked for. So
    // the text's start is laid out first, twice as much each time, until its lines are taller
    // than the height, one of them is wider than the width (a word that cannot be broken, as long
    // in the whole text), or it is the whole text.
    for (qsizetype reach = 4096;; reach *= 2) {
        if (reach >= text.size()) {
            return wrapWhole(text, font, width, heightLimit, wrapMode);
        }
        if (text[reach - 1].isHighSurrogate()) {
            ++reach;
        }
        const WrappedText start = wrapWhole(text.left(reach), font, width, heightLimit, wrapMode);
        if (start.taller || start.overflows) {
            return start;
        }
    }
}
