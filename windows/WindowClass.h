// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <string_view>

// What a window class of ours has beyond its procedure and the arrow cursor.
struct WindowClassLook {
    HBRUSH background = nullptr;
    bool programIcon = false; // the executable's MAINICON, large and small
};

// Registers the class once per process; a later call finds it registered and does nothing.
// Throws EOSError naming `whatFor` when the system refuses it.
void registerWindowClass(HINSTANCE instance, const wchar_t *name, WNDPROC procedure,
                         WindowClassLook look, std::u16string_view whatFor);
