// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDBusMessage>
#include <QObject>

// GNOME's high-contrast setting (org.gnome.desktop.a11y.interface high-contrast), which Qt 6.4
// reads nowhere and whose GTK platform theme passes no palette: read through the desktop
// portal's settings on the session bus and followed as it changes. Where there is no session
// bus or no portal, it stays off. The first answer comes without blocking the start.
class GnomeHighContrast : public QObject {
    Q_OBJECT

public:
    explicit GnomeHighContrast(QObject *parent = nullptr);

    bool isOn() const { return on_; }

signals:
    void changed();

private slots:
    void settingChanged(const QDBusMessage &message);

private:
    void set(bool on);

    bool on_ = false;
};
