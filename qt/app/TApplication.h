// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ApplicationServices.h"

#include <QString>

class TMForm;

// The application object: holds the title that captions every message and error box, creates
// the main window, shows it and runs the event loop, and shows an error that escaped a handler.
class TApplication : public ApplicationServices {
public:
    TApplication() = default;
    TApplication(const TApplication &) = delete;
    TApplication &operator=(const TApplication &) = delete;
    ~TApplication() override;

    void Initialize() {}

    // The main window gets a taskbar button of its own. On X11 every normal top-level window
    // has one, so this only records the wish.
    bool MainFormOnTaskbar = false;

    // Not Qt's application display name: Qt would append that to every window caption.
    QString Title;

    void CreateForm(TMForm *&form);
    // Shows the main window and runs the event loop until it is closed; returns the loop's code.
    int Run();

    void ShowMessage(const QString &text) override;
    void ShowException(const QString &message) override;

private:
    TMForm *mainForm_ = nullptr;
};
