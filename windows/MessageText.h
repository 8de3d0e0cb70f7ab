// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drill/LineBreaking.h"

#include <windows.h>

#include <cstddef>
#include <string_view>
#include <vector>

// The window class of a message too long for the screen.
inline constexpr wchar_t messageTextClass[] = L"TMessageText";

// A read-only view of a long message in the dialog: its window text is the whole message, for
// screen readers; it is broken into lines once, between words where it can and anywhere where a
// word is wider than the view, and paints only the lines in view, so that a page-long message
// costs its length once and not at every paint, as a static or an edit control would. It
// scrolls with its scroll bar, the mouse wheel and scrollBy.
HWND createMessageText(HWND parent, int id, const RECT &place, std::u16string_view text,
                       HFONT font);

// The lines of a message `width` pixels wide in the font selected into `dc`, by the rule of
// drill/LineBreaking.h, at most `mostLines` of them.
std::vector<drill::TextLine> messageLines(HDC dc, std::u16string_view text, int width,
                                          std::size_t mostLines = std::size_t(-1));

// Scrolls the view as a key would: SB_LINEUP, SB_LINEDOWN, SB_PAGEUP, SB_PAGEDOWN, SB_TOP,
// SB_BOTTOM.
void scrollMessageText(HWND view, int how);
