// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The desktop's colours as the shared colour rule (form/ColourScheme.h) reads them: every system
// colour, and whether the system asks for high contrast.

#include "form/ColourScheme.h"

#include <windows.h>

#include <cstdint>

// Whether the system asks for high contrast (SPI_GETHIGHCONTRAST's HCF_HIGHCONTRASTON). Wine
// never reports the flag, so this is the one place a test can answer in the system's stead.
bool systemAsksHighContrast() noexcept;
using HighContrastQuery = bool (*)();
// Stands in for the system's answer; nullptr gives the question back to the system.
void setHighContrastQuery(HighContrastQuery query) noexcept;

// The system colours now, each by its GetSysColor index, with the high-contrast flag.
form::SystemScheme currentSystemScheme() noexcept;

inline COLORREF colourRef(std::uint32_t rgb) noexcept
{
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}
