// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SystemColors.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

QColor colourOf(form::Colour colour)
{
    return QColor::fromRgb(form::classicRgb(colour));
}

namespace {

// System colours of the palette that no control of the form names: selections and disabled text.
const QColor highlight(0x00, 0x78, 0xD7);
const QColor highlightText(0xFF, 0xFF, 0xFF);
const QColor grayText(0x6D, 0x6D, 0x6D);

QPalette classicPalette()
{
    const QColor face = colourOf(form::Colour::btnFace);
    const QColor text = colourOf(form::Colour::windowText);
    const QColor window = colourOf(form::Colour::window);
    QPalette palette(text, face, face.lighter(150), face.darker(160), face.darker(120), text,
                     window, window, face);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, highlightText);
    palette.setColor(QPalette::ToolTipBase, colourOf(form::Colour::infoBk));
    palette.setColor(QPalette::ToolTipText, text);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, grayText);
    }
    return palette;
}

} // namespace

void useClassicLook()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QApplication::setPalette(classicPalette());
}
