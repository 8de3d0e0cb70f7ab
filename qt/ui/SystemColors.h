// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

// The classic desktop colours the window is drawn in. On Windows these would be the user's own
// system colours; elsewhere they are the classic Windows defaults.
enum class SystemColor {
    btnFace,
    inactiveCaption,
    gradientInactiveCaption,
    infoBk,
    gradientActiveCaption,
    menuBar,
    window,
    windowText,
    highlight,
    highlightText,
    grayText,
};

QColor systemColor(SystemColor color);

// Fixed colours of the class library that are not system colours.
inline const QColor clMoneyGreen{192, 220, 192};
inline const QColor clSkyBlue{166, 202, 240};
inline const QColor clBlue{0, 0, 255};
inline const QColor clRed{255, 0, 0};

// The classic unthemed look for every window of the program: the "Windows" style and an
// application palette made of the system colours.
void useClassicLook();
