// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Desktop.h"

POINT centredOnDesktop(int width, int height) noexcept
{
    // The virtual desktop: the rectangle of all monitors, taskbar included.
    const int desktopLeft = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int desktopTop = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const int x = GetSystemMetrics(SM_CXVIRTUALSCREEN) / 2 + desktopLeft - width / 2;
    const int y = GetSystemMetrics(SM_CYVIRTUALSCREEN) / 2 + desktopTop - height / 2;
    return {x < desktopLeft ? desktopLeft : x, y < desktopTop ? desktopTop : y};
}
