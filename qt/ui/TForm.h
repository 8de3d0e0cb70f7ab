// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// What the classic form class does for every form of this program, on top of QWidget:
// - the first showing places the window at the centre of the whole virtual desktop, once
//   (drill/Centring.h);
// - on a push button or radio button the arrow keys move the focus to the control that
//   siblingAfter names (Qt walks the window's whole chain), and a radio button reached this
//   way becomes selected;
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

    // The control that an arrow key moves the focus to from `from`: Right and Down forward,
    // Left and Up back; `from` itself where no other control may take it. A form without a rule
    // of its own answers nullptr, and the arrow does what Qt does with it.
    virtual QWidget *siblingAfter(QWidget *from, bool forward);

private:
    // False where the form has no rule for the arrows.
    bool moveFocusAmongSiblings(QWidget *from, bool forward);
    void centreOnDesktop();

    bool centreOnFirstShow_ = true;
};
