// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the class library does for a form made after the one table of form/, once the form
// definition has created its controls: the frame, colours, fonts and label sizes from the
// table's rows, the fitting font of the large boxes, what a screen reader is told of the
// containers and the keys (TableFormLook.cpp); the guard that turns an error a handler raises
// into the application's error box, the box values spoken after a key, the keys watched for
// the focus rules of TForm, and the main window's closing told to the application object
// (TableForm.cpp). The unit's form derives from it and holds the fields and handlers. What the
// form needs of the application object above it comes through ApplicationServices.

#include "ApplicationServices.h"
#include "TForm.h"

#include <exception>
#include <string_view>

class QCloseEvent;

class TTableForm : public TForm {
    Q_OBJECT

public:
    // Runs a handler the way a click does: an error it raises is shown and goes no further,
    // since no exception may unwind through Qt.
    template <typename Handler> void runGuarded(Handler &&handler) noexcept
    {
        try {
            handler();
        } catch (...) {
            application_.ShowException(std::current_exception());
        }
    }

protected:
    explicit TTableForm(ApplicationServices &application, QWidget *parent = nullptr);

    // Call once the form definition has created the controls, before the first showing.
    void controlsCreated();

    void closeEvent(QCloseEvent *event) override;

    // The next control of the table's tab sequence with the same parent, round and round
    // (form/FocusStepping.h). Tab and Shift+Tab stay Qt's: its focus chain is the form
    // definition's tab order, which the layout test holds to the table's Tab cycle.
    QWidget *siblingAfter(QWidget *from, bool forward) override;

    ApplicationServices &application_;

private:
    // The control of that name in form::controls.
    QWidget *control(std::string_view name) const;

    // The table's look (TableFormLook.cpp).
    void applyLook();
    // The controls' colours, from the desktop's colours as they are now.
    void applyColours();
    void describeControls();
};
