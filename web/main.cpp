// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TApplication.h"
#include "UnitMain.h"

#include "form/MainFormTable.h"

namespace {

// The main block: taskbar, title, the main form, the event loop.
int mainBlock()
{
    Application.Initialize();
    Application.MainFormOnTaskBar = true;
    Application.Title = form::applicationTitle;
    Application.CreateForm(MForm);
    return Application.Run();
}

} // namespace

int main()
{
    initializeUnitMain();
    // The page goes on taking events after main has returned.
    return runMainBlock(mainBlock);
}
