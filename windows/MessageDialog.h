// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <string_view>

// The window class of the verdict dialog.
inline constexpr wchar_t messageDialogClass[] = L"TMessageForm";

// A simple modal message of our own, not the system's task dialog: no icon and no sound, the
// text in a static control (its window text is the whole message, for screen readers),
// word-wrapped at half the screen's width (a message taller than the work area in a view of its
// height that scrolls, so that the caption and the button stay on the screen), one "OK" that is
// both default and cancel, centred on the work area of the owner's monitor. The owner takes no
// input while it is open. Returns once it has been closed by OK, Enter, Esc, its close box or
// Alt+F4.
void showMessageDialog(HWND owner, std::u16string_view caption, std::u16string_view text);
