// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SystemColors.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

QColor systemColor(SystemColor color)
{
    switch (color) {
    case SystemColor::btnFace:
        return QColor(0xF0, 0xF0, 0xF0);
    case SystemColor::inactiveCaption:
        return QColor(0xBF, 0xCD, 0xDB);
    case SystemColor::gradientInactiveCaption:
        return QColor(0xD7, 0xE4, 0xF2);
    case SystemColor::infoBk:
        return QColor(0xFF, 0xFF, 0xE1);
    case SystemColor::gradientActiveCaption:
        return QColor(0xB9, 0xD1, 0xEA);
    case SystemColor::menuBar:
        return QColor(0xF0, 0xF0, 0xF0);
    case SystemColor::window:
        return QColor(0xFF, 0xFF, 0xFF);
    case SystemColor::windowText:
        return QColor(0x00, 0x00, 0x00);
    case SystemColor::highlight:
        return QColor(0x00, 0x78, 0xD7);
    case SystemColor::highlightText:
        return QColor(0xFF, 0xFF, 0xFF);
    case SystemColor::grayText:
        return QColor(0x6D, 0x6D, 0x6D);
    }
    return QColor(Qt::black);
}

namespace {

QPalette classicPalette()
{
    const QColor face = systemColor(SystemColor::btnFace);
    const QColor text = systemColor(SystemColor::windowText);
    QPalette palette(text, face, face.lighter(150), face.darker(160), face.darker(120), text,
                     systemColor(SystemColor::window), systemColor(SystemColor::window), face);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Highlight, systemColor(SystemColor::highlight));
    palette.setColor(QPalette::HighlightedText, systemColor(SystemColor::highlightText));
    palette.setColor(QPalette::ToolTipBase, systemColor(SystemColor::infoBk));
    palette.setColor(QPalette::ToolTipText, text);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, systemColor(SystemColor::grayText));
    }
    return palette;
}

} // namespace

void useClassicLook()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QApplication::setPalette(classicPalette());
}
