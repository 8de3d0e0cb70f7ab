// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The application object of the page: the title, the one main form, the verdict dialog and the
// error box, and the guard around every entry from the page, so that no C++ exception reaches
// JavaScript. It lives above the forms: it creates them and hands each itself as its
// ApplicationServices, and no form knows it.

#include "ApplicationServices.h"
#include "TableForm.h"

#include "form/FormList.h"

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility> // std::move

class TApplication : public ApplicationServices {
public:
    TApplication() = default;
    ~TApplication() override = default;
    TApplication(const TApplication &) = delete;
    TApplication &operator=(const TApplication &) = delete;

    // Takes hold of the page's form and dialogs; the main block's first step.
    void Initialize();

    // The page has no taskbar: the wish is recorded, and asked for as on every front-end.
    bool MainFormOnTaskBar = false;

    // The caption of the verdict dialog and of the error box.
    std::u16string Title;

    // Creates a form over the page's controls; the first one created becomes the main form.
    template <typename Form> void CreateForm(Form *&reference)
    {
        reference = &forms_.create<Form>(*this);
    }

    // The main form, or none before it is created or once it is gone.
    TTableForm *MainForm() const noexcept { return ended_ ? nullptr : forms_.mainForm(); }

    // Starts taking the form's keys and returns at once with the exit code 0: the browser runs
    // the event loop, and the page goes on taking events after the main block has returned. The
    // page shows the form, the focus on its first tab stop.
    int Run();

    bool mainFormOnTaskBar() const noexcept override { return MainFormOnTaskBar; }

    // The page cannot wait inside a handler, so afterClose runs once the dialog is closed.
    void ShowMessage(std::u16string_view text, std::function<void()> afterClose) override;
    // The error box: the message with the "." rule, the error icon, the title as caption.
    void ShowException(std::exception_ptr error) noexcept override;

    // The page calls neither: its form lives as long as the page, and leaving the page or
    // closing its tab (pagehide) unloads the program with it, so no window is destroyed and no
    // session ends while it runs. Were either called, no entry would reach a form afterwards.
    void formDestroyed(const TTableForm &form) noexcept override;
    void sessionEnded() noexcept override;

    // The open dialog was closed; what was to follow it runs now.
    void dialogClosed() noexcept;

    // Once, when the page is first idle: the main form goes through a check on scratch figures
    // and the verdict dialog is laid out with its message, so that the first real check pays
    // for neither. Nothing it meets is the user's to hear of.
    void warmUp() noexcept;

    // Runs an entry from the page; an error it raises is shown in the error box and goes no
    // further.
    template <typename Entry> void guarded(Entry &&entry) noexcept
    {
        try {
            entry();
        } catch (...) {
            ShowException(std::current_exception());
        }
    }

private:
    form::FormList<TTableForm> forms_;
    std::function<void()> afterClose_;
    bool ended_ = false;
};

extern TApplication Application;

// Runs the main block the way the run-time library runs a program: an error that escapes it is
// shown in a box captioned "Application Error" and gives the exit code 1; otherwise the exit code
// is the main block's.
int runMainBlock(int (*mainBlock)()) noexcept;
