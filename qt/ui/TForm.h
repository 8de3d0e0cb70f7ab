// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

// What the classic form class does for every form of this program, on top of QWidget:
// - the first showing places the window at the centre of the whole virtual desktop, once;
// - on a push button or radio button the arrow keys move the focus among the controls with
//   the same parent, in tab order and wrapping around (Qt walks the window's whole chain);
//   a radio button reached this way becomes selected;
// - Enter clicks the focused push button (Qt does so only for auto-default buttons) and does
//   nothing anywhere else, since no button is the default one.
class TForm : public QWidget {
    Q_OBJECT

public:
    explicit TForm(QWidget *parent = nullptr);

    void setVisible(bool visible) override;

protected:
    // Call once the child controls exist, so that their keys reach the form first.
    void watchControlKeys();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool moveFocusAmongSiblings(QWidget *from, bool forward);
    void centreOnDesktop();

    bool centreOnFirstShow_ = true;
};

// Where a window of the given outer size goes when centred on the desktop rectangle: each half
// truncated, and never above or left of the desktop's own corner.
QPoint desktopCentrePosition(const QRect &desktop, const QSize &outerSize);
