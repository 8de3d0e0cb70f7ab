// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TApplication.h"
#include "UnitMain.h"

#include "form/MainFormTable.h"

#include <windows.h>

namespace {

// The main block: taskbar, title, the main window, the event loop.
int mainBlock()
{
    Application.Initialize();
    Application.MainFormOnTaskBar = true;
    Application.Title = form::applicationTitle;
    Application.CreateForm(MForm);
    return Application.Run();
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int nCmdShow)
{
    initializeUnitMain();
    // The C run-time has read the show request from the start-up information already.
    Application.ShowCommand = nCmdShow;
    return runMainBlock(mainBlock);
}
