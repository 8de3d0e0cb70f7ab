// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WrappedText.h"

#include <QTextLayout>
#include <QTextLine>

#include <cmath>

WrappedText wrapText(const QString &text, const QFont &font, int width, int heightLimit,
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
