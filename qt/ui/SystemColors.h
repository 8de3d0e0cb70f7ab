// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form/ColourScheme.h"
#include "form/MainFormTable.h"

#include "GnomeHighContrast.h"

#include <QColor>
#include <QObject>
#include <QPalette>

// The colours the window is drawn in. On Windows the system colours are the user's own; here
// they are the classic Windows defaults that the form table holds, unless the desktop's palette
// is a high-contrast one (every pair of it, the selection's too, at 7:1 or more, which no
// desktop's normal palette reaches: their selections are a mid blue under white text). Then the
// system colours come from that palette, and form::FormColours gives the fixed colours and the
// pairs way to the theme's. GNOME's high-contrast setting, where its GTK theme passes no palette,
// stands for a black-on-white one.
QColor colourOf(form::Colour colour);
QColor toQColor(std::uint32_t rgb);

// Whether the palette is one a desktop gives for high contrast.
bool isHighContrastPalette(const QPalette &palette);

// The system colours a desktop's high-contrast palette stands for.
form::SystemScheme schemeOf(const QPalette &palette);

// Follows the desktop's colours: reads them when asked and again whenever the desktop's theme,
// the application palette or GNOME's high-contrast setting changes, applies the palette of the
// system colours, and tells the forms, which colour their own controls from colours().
class DesktopColours : public QObject {
    Q_OBJECT

public:
    static DesktopColours &instance();

    const form::FormColours &colours() const { return colours_; }

    // Reads the desktop's palette afresh and applies the colours that follow from it.
    void follow();

signals:
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    DesktopColours();
    void apply(const QPalette &desktop);
    void scheduleFollow(bool themeChanged);

    GnomeHighContrast *gnome_;
    form::FormColours colours_;
    QPalette applied_;
    bool applying_ = false;
    bool pending_ = false;
    bool themeChanged_ = false;
};

// The classic unthemed look for every window of the program: the "Windows" style and an
// application palette made of the system colours, the desktop's own where it asks for high
// contrast; followed from then on.
void useClassicLook();
