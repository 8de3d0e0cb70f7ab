// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Desktop.h"

#include "drill/Centring.h"

POINT centredOnDesktop(int width, int height) noexcept
{
    // The virtual desktop: the rectangle of all monitors, taskbar included.
    const drill::Rect desktop{
        GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
        GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    const drill::Point origin = drill::centredPosition(desktop, width, height);
    return {origin.x, origin.y};
}
