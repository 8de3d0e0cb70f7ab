// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Which colours the window is drawn in, given the desktop's system colours. The normal look is
// the table's: system colours where it names them, its fixed colours elsewhere, and every text in
// its font's colour. A high-contrast theme (asked for by the system, or a scheme whose text
// colour would be unreadable on one of the window's backgrounds) gets the theme's colours
// throughout instead: each fixed colour gives way to the system colour of its role and every
// text stands on the background it is made for. Plain C++: each front-end reads its desktop
// into a SystemScheme and asks here.

#include "form/MainFormTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace form {

// WCAG 2.1's minimum ratios: text (1.4.3) and a control's edge against its surroundings (1.4.11).
inline constexpr double textContrast = 4.5;
inline constexpr double edgeContrast = 3.0;

// WCAG 2.1 relative luminance of 0xRRGGBB, from 0 (black) to 1 (white).
inline double relativeLuminance(std::uint32_t rgb)
{
    const auto linear = [](std::uint32_t channel) {
        const double c = static_cast<double>(channel & 0xFFu) / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(rgb >> 16) + 0.7152 * linear(rgb >> 8) + 0.0722 * linear(rgb);
}

// WCAG 2.1 contrast ratio of two colours, from 1 to 21, whichever is lighter.
inline double contrastRatio(std::uint32_t a, std::uint32_t b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The system colours by the Windows API's numbers (GetSysColor's COLOR_* indices).
enum class SystemColour : int {
    scrollBar = 0,
    background = 1,
    activeCaption = 2,
    inactiveCaption = 3,
    menu = 4,
    window = 5,
    windowFrame = 6,
    menuText = 7,
    windowText = 8,
    captionText = 9,
    activeBorder = 10,
    inactiveBorder = 11,
    appWorkspace = 12,
    highlight = 13,
    highlightText = 14,
    btnFace = 15,
    btnShadow = 16,
    grayText = 17,
    btnText = 18,
    inactiveCaptionText = 19,
    btnHighlight = 20,
    darkShadow3d = 21,
    light3d = 22,
    infoText = 23,
    infoBk = 24,
    hotLight = 26,
    gradientActiveCaption = 27,
    gradientInactiveCaption = 28,
    menuHighlight = 29,
    menuBar = 30,
};
inline constexpr int systemColourCount = 31;

// A desktop's colours as 0xRRGGBB by system colour, and whether it asks for high contrast.
struct SystemScheme {
    std::array<std::uint32_t, systemColourCount> rgb{};
    bool highContrast = false;

    std::uint32_t operator[](SystemColour colour) const
    {
        return rgb[static_cast<std::size_t>(colour)];
    }
    void set(SystemColour colour, std::uint32_t value)
    {
        rgb[static_cast<std::size_t>(colour)] = value;
    }
};

// The classic Windows defaults, for desktops that have no system colours of their own.
inline SystemScheme classicScheme()
{
    SystemScheme scheme;
    scheme.rgb = {0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
                  0x000000, 0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x0078D7, 0xFFFFFF, 0xF0F0F0,
                  0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
                  0xFFFFE1, 0xB5B5B5, 0x0066CC, 0xB9D1EA, 0xD7E4F2, 0x3399FF, 0xF0F0F0};
    return scheme;
}

// The text colour each background of the system is made for.
constexpr SystemColour textColourFor(SystemColour background)
{
    switch (background) {
    case SystemColour::activeCaption:
    case SystemColour::gradientActiveCaption:
        return SystemColour::captionText;
    case SystemColour::inactiveCaption:
    case SystemColour::gradientInactiveCaption:
        return SystemColour::inactiveCaptionText;
    case SystemColour::menu:
    case SystemColour::menuBar:
        return SystemColour::menuText;
    case SystemColour::window:
        return SystemColour::windowText;
    case SystemColour::infoBk:
        return SystemColour::infoText;
    case SystemColour::highlight:
    case SystemColour::menuHighlight:
        return SystemColour::highlightText;
    default:
        return SystemColour::btnText;
    }
}

// A control's own background, its parents' where it keeps theirs.
constexpr Colour backgroundOf(std::string_view name)
{
    while (name != formName) {
        const Control *found = nullptr;
        for (const Control &control : controls) {
            if (control.name == name) {
                found = &control;
            }
        }
        if (!found) {
            break;
        }
        if (found->colour != Colour::parent) {
            return found->colour;
        }
        name = found->parent;
    }
    return formColour;
}

struct ColourPair {
    std::uint32_t background;
    std::uint32_t text;
};

// The colours of the form on one desktop.
class FormColours {
public:
    explicit FormColours(const SystemScheme &scheme)
        : scheme_(scheme), themed_(scheme.highContrast || !normalLookReadable(scheme))
    {}

    const SystemScheme &scheme() const { return scheme_; }

    // True where the theme's colours replace the table's fixed ones.
    bool themed() const { return themed_; }

    // A background as the table names it (never Colour::parent: see backgroundOf).
    std::uint32_t background(Colour colour) const { return pair(colour, colour).background; }

    // A text of the given font colour on the given background.
    std::uint32_t text(Colour background, Colour font) const { return pair(background, font).text; }

    // A control's background and text, its background looked up through its parents.
    ColourPair of(const Control &control) const
    {
        return pair(backgroundOf(control.name), control.font.colour);
    }

    // The line that outlines a control on the given background: the system's shadow normally,
    // the background's own text colour in a theme, so that an edge reads as well as a text.
    std::uint32_t edge(Colour background) const
    {
        return themed_ ? pair(background, background).text : scheme_[SystemColour::btnShadow];
    }

    ColourPair pair(Colour background, Colour font) const
    {
        if (!themed_) {
            return {normalRgb(scheme_, background), normalRgb(scheme_, font)};
        }
        SystemColour role = roleOf(background);
        if (contrastRatio(scheme_[role], scheme_[textColourFor(role)]) < textContrast) {
            // The theme's own pair fails: fall back on the face every theme makes readable.
            role = SystemColour::btnFace;
            if (contrastRatio(scheme_[role], scheme_[textColourFor(role)]) < textContrast) {
                role = SystemColour::window;
            }
        }
        return {scheme_[role], scheme_[textColourFor(role)]};
    }

    // The system colour that stands for a colour of the table in a theme.
    static constexpr SystemColour roleOf(Colour colour)
    {
        const int index = systemColourIndex(colour);
        if (index >= 0 && colour != Colour::windowText) {
            return static_cast<SystemColour>(index);
        }
        // The fixed backgrounds are a group's and a panel's face; the fixed text colours and
        // the parent's stand for the face too.
        return SystemColour::btnFace;
    }

private:
    static std::uint32_t normalRgb(const SystemScheme &scheme, Colour colour)
    {
        const int index = systemColourIndex(colour);
        return index >= 0 ? scheme.rgb[static_cast<std::size_t>(index)] : classicRgb(colour);
    }

    // Whether the theme's text colour reads on every background the table puts it on.
    static bool normalLookReadable(const SystemScheme &scheme)
    {
        const std::uint32_t text = scheme[SystemColour::windowText];
        if (contrastRatio(normalRgb(scheme, formColour), text) < textContrast) {
            return false;
        }
        for (const Control &control : controls) {
            if (control.colour == Colour::parent || control.font.colour != Colour::windowText) {
                continue;
            }
            if (contrastRatio(normalRgb(scheme, control.colour), text) < textContrast) {
                return false;
            }
        }
        return true;
    }

    SystemScheme scheme_;
    bool themed_;
};

} // namespace form
