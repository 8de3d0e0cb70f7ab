// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TRadioButton.h"

bool TRadioButton::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}
