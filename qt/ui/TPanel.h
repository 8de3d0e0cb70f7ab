// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>

// The classic panel: a frame that groups controls. A screen reader hears it as a group (Qt
// would call a plain frame a window frame) under the name it is given.
class TPanel : public QFrame {
    Q_OBJECT

public:
    explicit TPanel(QWidget *parent = nullptr);
};
