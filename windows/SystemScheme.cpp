// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SystemScheme.h"

#include <atomic>

namespace {

std::atomic<HighContrastQuery> highContrastQuery{nullptr};

bool highContrastFlag()
{
    HIGHCONTRASTW highContrast{};
    highContrast.cbSize = sizeof highContrast;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof highContrast, &highContrast, 0) &&
           (highContrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

} // namespace

bool systemAsksHighContrast() noexcept
{
    const HighContrastQuery query = highContrastQuery.load();
    try {
        return query ? query() : highContrastFlag();
    } catch (...) {
        return false;
    }
}

void setHighContrastQuery(HighContrastQuery query) noexcept
{
    highContrastQuery.store(query);
}

form::SystemScheme currentSystemScheme() noexcept
{
    form::SystemScheme scheme;
    for (int index = 0; index < form::systemColourCount; ++index) {
        const COLORREF colour = GetSysColor(index);
        scheme.rgb[std::size_t(index)] = std::uint32_t(GetRValue(colour)) << 16 |
                                         std::uint32_t(GetGValue(colour)) << 8 | GetBValue(colour);
    }
    scheme.highContrast = systemAsksHighContrast();
    return scheme;
}
