// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a low-vision pupil sees of the window, measured from its pixels: the contrast of every
// text against the background behind it and of every control's edge against its surroundings
// (WCAG 2.1, 1.4.3 and 1.4.11), and the colours the window is painted in.

#include <QColor>
#include <QImage>
#include <QList>
#include <QSet>
#include <QString>

class QWidget;

struct ContrastFigure {
    QString what;
    double ratio = 1.0;
    QColor foreground;
    QColor background;
};

// The window as the screen shows it, from the window's own pixels.
QImage windowPixels(QWidget *window);

// Every text of the window's controls: captions, labels, the keys' digits, the boxes' values.
QList<ContrastFigure> textContrasts(const QImage &pixels, QWidget *window);

// The edges of the edit boxes, buttons, group frames and the panel, each side against what is
// just outside it; a control's figure is its weakest side.
QList<ContrastFigure> edgeContrasts(const QImage &pixels, QWidget *window);

// The verdict of 12 + 3 = 15 and the error box of 12 / 0, opened with "DOĞRU MU?": their texts
// at 4.5:1 and their buttons' edges at 3:1, measured while each is open, then closed. "+ TOPLA"
// is checked again afterwards.
class UiFixture;
void checkDialogsRead(UiFixture &ui);

// Prints the figures and fails the running Qt test where one is under the least.
void checkFigures(const QList<ContrastFigure> &figures, double least);

// The backgrounds of the window's controls, each the colour most of its pixels have.
QSet<QRgb> backgroundsOf(const QImage &pixels, QWidget *window);
