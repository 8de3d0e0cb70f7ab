// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader is told of our own containers. Windows' accessibility gives the standard
// controls their role by their class; a window of our own class would be a bare client area, so
// a container answers WM_GETOBJECT with the system's standard object of its client area (its
// place, its children, its parent) as a grouping named by its caption, or by a spoken name where
// it has none.
//
// oleacc.dll is loaded from the system folder only when something asks, so the program imports
// nothing more and a session without a screen reader never loads it.

#include <windows.h>

#include <string_view>

// The answer to WM_GETOBJECT for a container; 0 (not answered) for any object but the client
// area, or when the system offers none. `spokenName`, when
// not empty, replaces the caption as the name; it must outlive the window.
LRESULT answerGroupingObject(HWND container, WPARAM wParam, LPARAM lParam,
                             std::u16string_view spokenName) noexcept;

// Gives a standard control a description of ours (the system's dynamic annotation of its
// object), for a screen reader to read with the control. Only once a screen reader has asked
// for an object of ours, so that a session without one still never loads oleacc.dll; returns
// whether the description was set.
bool describeControl(HWND control, std::u16string_view description) noexcept;

// Tells the screen readers that the control's description has changed; one speaks it where the
// control has the focus.
void notifyDescriptionChange(HWND control) noexcept;
