// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The application object: the title that captions every message and error box, the forms it
// creates and the one main form, the event loop, the verdict message and the error box. It
// lives above the forms: it creates them and hands each itself as its ApplicationServices, and
// no form knows it.

#include "ApplicationServices.h"
#include "TForm.h"

#include "form/FormList.h"

#include <QString>

#include <exception>
#include <functional>
#include <string_view>

class TApplication : public ApplicationServices {
public:
    TApplication() = default;
    TApplication(const TApplication &) = delete;
    TApplication &operator=(const TApplication &) = delete;
    ~TApplication() override;

    // Nothing of this program needs initialising; kept as the main block's first step.
    void Initialize() noexcept {}

    // The main window gets a taskbar button of its own. On X11 every normal top-level window
    // has one, so this only records the wish.
    bool MainFormOnTaskBar = false;

    // Not Qt's application display name: Qt would append that to every window caption.
    QString Title;

    // Creates a form; the first one created becomes the main window. It stays hidden.
    template <typename Form> void CreateForm(Form *&reference)
    {
        reference = &forms_.create<Form>(*this);
    }

    TForm *MainForm() const noexcept { return forms_.mainForm(); }

    // Shows the main window, runs the event loop until the main window is closed and shuts
    // down. The exit code of the process.
    int Run();

    bool mainFormOnTaskBar() const noexcept override { return MainFormOnTaskBar; }

    // The verdict message: modal, captioned with the title; afterClose runs once the user has
    // closed it, before this returns.
    void ShowMessage(std::u16string_view text, std::function<void()> afterClose) override;

    // The error box for an error that escaped a handler; the event loop goes on afterwards.
    void ShowException(std::exception_ptr error) noexcept override;

    // The main window was closed: the event loop ends. Qt hides a closed window and keeps it,
    // so its closing stands for the window's end that it is on Windows.
    void formDestroyed(const TForm &form) noexcept override;

    // The session ends: the event loop ends, and Run destroys the forms. Qt's session
    // management does so itself (it closes the windows and quits the loop), so nothing of Qt
    // calls this; unlike Windows, which may end the process once it is told, Qt lets the loop
    // return, and the forms go in Run as after any end of it.
    void sessionEnded() noexcept override;

private:
    // The forms destroyed, the main one last.
    void shutdown() noexcept;

    form::FormList<TForm> forms_;
};
