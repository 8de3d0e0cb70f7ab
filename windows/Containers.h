// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <string_view>

// The window classes of the group boxes and the panel. A BS_GROUPBOX button is no parent (its
// children's notifications go nowhere), so these are containers of our own: each paints its
// colour, frame and caption and passes its children's WM_COMMAND and WM_CTLCOLOR* up to the
// form. Each asks its parent for its own colours with WM_CTLCOLORSTATIC, so the form alone
// decides every colour.
inline constexpr wchar_t groupBoxClass[] = L"TGroupBox";
// Asked of a container's parent too (lParam the container): the colour of the line that, in a
// high-contrast theme, draws its frame and outlines its edit boxes and push buttons, or
// CLR_INVALID for the normal look's etched frame and bevel.
inline constexpr UINT outlineColourMessage = WM_APP + 1;
inline constexpr wchar_t panelClass[] = L"TPanel";

void registerContainerClasses(HINSTANCE instance);

// A screen reader hears a container as a grouping named by its caption, or by this name where it
// has none. The name must outlive the window.
void setSpokenName(HWND container, const std::u16string_view &name) noexcept;
