// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

class QLineEdit;
class QWidget;

// After a keypad key or a "C" button has acted, tells a screen reader the box's name and new
// text ("SAYI1 12", "SAYI1 boş") while the focus stays on the button. It is a notification
// for the accessibility tree: an object of that role that shows, named by the text, which
// Orca speaks wherever the focus is. Qt 6.4 has no announcement event, and the button's own
// description or name cannot carry it: Qt sends their change with the object where the new
// text belongs, which Orca cannot speak. The notification is no control of the window: it is
// in no list of the form's children and takes no focus.
class BoxValueAnnouncer : public QObject {
    Q_OBJECT

public:
    // Listens to the form's keypad keys and "C" buttons, after the handlers the form binds.
    explicit BoxValueAnnouncer(QWidget *form);

    // What was last said; empty before the first key.
    QString spoken() const;

private:
    void announce(const QLineEdit *box);

    QString spoken_;
};
