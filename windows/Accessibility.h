// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader is told of our own containers. Windows' accessibility gives the standard
// controls their role by their class; a window of our own class would be a bare client area, so
// a container answers WM_GETOBJECT with the system's standard object of its client area (its
// place, its children, its parent) as a grouping named by its caption, or by a spoken name where
// it has none.
//
// oleacc.dll is loaded from the system folder only when something asks for an object of ours
// or the system says that a screen reader runs, so the program imports nothing more and a
// session without a screen reader never loads it.

#include <windows.h>

#include <string_view>

// The answer to WM_GETOBJECT for a container; 0 (not answered) for any object but the client
// area, or when the system offers none. `spokenName`, when
// not empty, replaces the caption as the name; it must outlive the window.
LRESULT answerGroupingObject(HWND container, WPARAM wParam, LPARAM lParam,
                             std::u16string_view spokenName) noexcept;

// Sent to a form's window (wParam and lParam 0) once a screen reader is known to be there: it
// has asked for an object in the window, or the system says that one runs. The system's
// accessibility is loaded by then, so that the form can describe its controls at once, before
// the screen reader reads them.
inline constexpr UINT screenReaderMessage = WM_APP + 2;

// For a screen reader that is there: the system's accessibility loaded, if it is not yet, and
// screenReaderMessage sent to the top-level window of `window`.
void screenReaderPresent(HWND window) noexcept;

// Whether the system says that a screen reader runs (SPI_GETSCREENREADER, which the screen
// readers set and the system announces with WM_SETTINGCHANGE).
bool systemScreenReaderRuns() noexcept;

// Gives a standard control a description of ours (the system's dynamic annotation of its
// object), for a screen reader to read with the control. Only once a screen reader is there
// (screenReaderPresent), so that a session without one still never loads oleacc.dll; returns
// whether the description was set.
bool describeControl(HWND control, std::u16string_view description) noexcept;

// Tells the screen readers that the control's description has changed; one speaks it where the
// control has the focus.
void notifyDescriptionChange(HWND control) noexcept;
