// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TApplication.h"
#include "UnitMain.h"

#include "form/MainFormTable.h"

#include <windows.h>

namespace {

// The main block: taskbar, title, the main window, the event loop.
void mainBlock(int nCmdShow)
{
    Application.Initialize();
    Application.MainFormOnTaskBar = true;
    Application.Title = form::applicationTitle;
    Application.CreateForm(MForm);
    Application.Run(nCmdShow);
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int nCmdShow)
{
    initializeUnitMain();
    return runMainBlock(mainBlock, nCmdShow);
}
