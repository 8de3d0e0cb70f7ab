// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The application object: the title, the one main window, the event loop with the keyboard
// handling of the forms, the verdict dialog and the error box. It lives above the forms: it
// creates them and hands each itself as its ApplicationServices, and no form knows it.

#include "ApplicationServices.h"
#include "TCustomForm.h"

#include "form/FormList.h"

#include <windows.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

class TApplication : public ApplicationServices {
public:
    // Installs the error box as the handler of what escapes a window procedure.
    TApplication() noexcept;
    ~TApplication() override;
    TApplication(const TApplication &) = delete;
    TApplication &operator=(const TApplication &) = delete;

    // Nothing of this program needs initialising; kept as the main block's first step.
    void Initialize() noexcept {}

    // Set before the first form is created: it gets a taskbar button of its own.
    bool MainFormOnTaskBar = false;

    // The caption of the verdict dialog and of the error box.
    std::u16string Title;

    // Creates a form; the first one created becomes the main window. It stays hidden.
    template <typename Form> void CreateForm(Form *&reference)
    {
        reference = &forms_.create<Form>(*this);
    }

    TCustomForm *MainForm() const noexcept { return forms_.mainForm(); }

    // The show request the program was started with (wWinMain's nCmdShow), for the main
    // window's first showing; set before Run.
    int ShowCommand = SW_SHOWNORMAL;

    // Shows the main window honouring ShowCommand, runs the event loop until the quit message
    // and shuts down. The exit code of the process.
    int Run();

    // The first showing of the main window: maximised, minimised without activation, or normal
    // and centred on the virtual desktop.
    void showMainForm(int nCmdShow);

    // One message of the event loop: the form's keys first, then the window's procedure.
    void handleMessage(MSG &message) noexcept;

    // Handles every waiting message; false when the quit message came (it is posted again).
    bool ProcessMessages();

    bool mainFormOnTaskBar() const noexcept override { return MainFormOnTaskBar; }

    // The verdict dialog: modal, captioned with the title; afterClose runs once the user has
    // closed it, before this returns.
    void ShowMessage(std::u16string_view text, std::function<void()> afterClose) override;

    // The error box for an error that escaped a handler; the event loop goes on afterwards.
    void ShowException(std::exception_ptr error) noexcept override;

    // The shutdown: the windows are destroyed, every form with them.
    void shutdown() noexcept;

    // Log-off or shut-down of Windows: the shutdown at once, then exit code 0.
    [[noreturn]] void sessionEnded() noexcept override;

    // The main window was destroyed (closed): the event loop ends.
    void formDestroyed(const TCustomForm &form) noexcept override;

private:
    form::FormList<TCustomForm> forms_;
};

extern TApplication Application;

// Runs the main block the way the run-time library runs a program: an error that escapes it
// (before the event loop, say) is shown in a box captioned "Application Error" and gives the
// exit code 1; otherwise the exit code is the main block's.
int runMainBlock(int (*mainBlock)()) noexcept;
