// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <QRect>
#include <QWidget>

// The frame the window manager has put around a shown window: a box not yet shown has none to
// measure, and gets the one its owner has.
inline QMargins windowFrameOf(const QWidget *window)
{
    if (window == nullptr || !window->isVisible()) {
        return {};
    }
    const QRect frame = window->frameGeometry();
    const QRect inside = window->geometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(),
            frame.right() - inside.right(), frame.bottom() - inside.bottom()};
}
