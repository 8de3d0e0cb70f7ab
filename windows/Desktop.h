// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

// The top left corner of a window frame of that size centred on the virtual desktop, kept on it.
POINT centredOnDesktop(int width, int height) noexcept;
