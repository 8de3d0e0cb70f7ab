// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Text between the drill core (std::u16string) and the W functions (wchar_t, 16 bits here):
// the same UTF-16 code units, only the type differs.

#include <windows.h>

#include <string>
#include <string_view>

static_assert(sizeof(wchar_t) == sizeof(char16_t), "the W functions take UTF-16 code units");

inline const wchar_t *wide(std::u16string_view text)
{
    return reinterpret_cast<const wchar_t *>(text.data());
}

// A window's whole text.
std::u16string windowText(HWND window);

// Replaces a window's text, but only when it differs: a write resets an edit box's caret,
// selection and undo.
void setWindowTextIfChanged(HWND window, std::u16string_view text);

// The text on the clipboard; empty where it holds none or is not to be had.
std::u16string clipboardText(HWND owner);
