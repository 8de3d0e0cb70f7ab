// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form/MainFormTable.h"

#include <QColor>

// The colours the window is drawn in. On Windows the system colours would be the user's own;
// here they are the classic Windows defaults that the form table holds.
QColor colourOf(form::Colour colour);

// The classic unthemed look for every window of the program: the "Windows" style and an
// application palette made of the system colours.
void useClassicLook();
