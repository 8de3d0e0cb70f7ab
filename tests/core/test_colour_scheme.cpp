// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's colours on a desktop: the table's own look on ordinary schemes, and on a
// high-contrast or an unreadable scheme the theme's colours, every text readable on its
// background and every edge visible.

#include "form/ColourScheme.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <ostream>
#include <string>

namespace {

using form::Colour;
using form::SystemColour;
using S = SystemColour;

TEST(ContrastRatio, wcagFigures)
{
    struct Row {
        const char *name;
        std::uint32_t a, b;
        double ratio;
    };
    // Figures as WCAG's own contrast checkers give them.
    const Row rows[] = {
        {"black on white", 0x000000, 0xFFFFFF, 21.0},
        {"same colour", 0x777777, 0x777777, 1.0},
        {"order does not matter", 0xFFFFFF, 0x000000, 21.0},
        {"sky blue under white", 0xFFFFFF, 0xA6CAF0, 1.70},
        {"white on money green", 0xFFFFFF, 0xC0DCC0, 1.47},
        {"blue on black", 0x0000FF, 0x000000, 2.44},
        {"red on button face", 0xFF0000, 0xF0F0F0, 3.51},
        {"grey at the text limit", 0x767676, 0xFFFFFF, 4.54},
        {"dark channel below the knee", 0x0A0A0A, 0x000000, 1.06},
    };
    for (const Row &row : rows) {
        EXPECT_NEAR(form::contrastRatio(row.a, row.b), row.ratio, 0.01) << row.name;
    }
    EXPECT_DOUBLE_EQ(form::relativeLuminance(0x000000), 0.0);
    EXPECT_DOUBLE_EQ(form::relativeLuminance(0xFFFFFF), 1.0);
}

form::SystemScheme filled(std::uint32_t background, std::uint32_t text)
{
    form::SystemScheme scheme;
    scheme.rgb.fill(background);
    for (S textRole : {S::btnText, S::windowText, S::captionText, S::inactiveCaptionText,
                       S::menuText, S::infoText, S::highlightText}) {
        scheme.set(textRole, text);
    }
    return scheme;
}

// The usual high-contrast themes, as Windows ships them.
form::SystemScheme highContrastBlack()
{
    form::SystemScheme scheme = filled(0x000000, 0xFFFFFF);
    scheme.set(S::activeCaption, 0x000080);
    scheme.set(S::gradientActiveCaption, 0x000080);
    scheme.set(S::inactiveCaption, 0x008000);
    scheme.set(S::gradientInactiveCaption, 0x008000);
    scheme.set(S::highlight, 0x1AEBFF);
    scheme.set(S::highlightText, 0x000000);
    scheme.set(S::grayText, 0x3FF23F);
    scheme.highContrast = true;
    return scheme;
}

form::SystemScheme highContrastWhite()
{
    form::SystemScheme scheme = filled(0xFFFFFF, 0x000000);
    scheme.set(S::activeCaption, 0x000000);
    scheme.set(S::gradientActiveCaption, 0x000000);
    scheme.set(S::captionText, 0xFFFFFF);
    scheme.set(S::inactiveCaption, 0xFFFFFF);
    scheme.set(S::gradientInactiveCaption, 0xFFFFFF);
    scheme.set(S::highlight, 0x37006E);
    scheme.set(S::highlightText, 0xFFFFFF);
    scheme.set(S::grayText, 0x600000);
    scheme.highContrast = true;
    return scheme;
}

form::SystemScheme withoutFlag(form::SystemScheme scheme)
{
    scheme.highContrast = false;
    return scheme;
}

// A user's dark scheme that no one marked as high contrast.
form::SystemScheme darkCustom()
{
    form::SystemScheme scheme = filled(0x202020, 0xE0E0E0);
    scheme.set(S::gradientActiveCaption, 0x304050);
    return scheme;
}

// Dark face and window, but text that reads on the table's fixed colours too: not themed.
form::SystemScheme mildCustom()
{
    form::SystemScheme scheme = form::classicScheme();
    scheme.set(S::btnFace, 0xDDDDDD);
    scheme.set(S::window, 0xFAFAF0);
    return scheme;
}

// A theme whose caption pair is unreadable: that background must give way too.
form::SystemScheme brokenCaptionPair()
{
    form::SystemScheme scheme = highContrastBlack();
    scheme.set(S::inactiveCaption, 0x808080);
    scheme.set(S::gradientInactiveCaption, 0x808080);
    scheme.set(S::inactiveCaptionText, 0x909090);
    return scheme;
}

struct SchemeRow {
    const char *name;
    form::SystemScheme (*make)();
    bool themed;
};

void PrintTo(const SchemeRow &row, std::ostream *os)
{
    *os << row.name;
}

class FormColoursOn : public ::testing::TestWithParam<SchemeRow> {};

std::string hex(std::uint32_t rgb)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgb));
    return text;
}

TEST_P(FormColoursOn, themedWhereTheSchemeNeedsIt)
{
    const form::FormColours colours(GetParam().make());
    EXPECT_EQ(colours.themed(), GetParam().themed);
}

// In a theme every colour is one of the theme's and every text reads; otherwise every colour is
// the table's, the system ones from the scheme.
TEST_P(FormColoursOn, everyControlReadableOrAsTheTableSays)
{
    const form::SystemScheme scheme = GetParam().make();
    const form::FormColours colours(scheme);
    for (const form::Control &control : form::controls) {
        const form::ColourPair pair = colours.of(control);
        const Colour background = form::backgroundOf(control.name);
        SCOPED_TRACE(std::string(control.name) + " " + hex(pair.text) + " on " +
                     hex(pair.background));
        if (colours.themed()) {
            EXPECT_GE(form::contrastRatio(pair.background, pair.text), form::textContrast);
            EXPECT_GE(form::contrastRatio(pair.background, colours.edge(background)),
                      form::edgeContrast);
            bool fromTheme = false;
            for (std::uint32_t rgb : scheme.rgb) {
                fromTheme = fromTheme || rgb == pair.background;
            }
            EXPECT_TRUE(fromTheme);
        } else {
            const int index = form::systemColourIndex(background);
            EXPECT_EQ(pair.background,
                      index >= 0 ? scheme.rgb[std::size_t(index)] : form::classicRgb(background));
            EXPECT_EQ(pair.text, control.font.colour == Colour::windowText
                                     ? scheme[S::windowText]
                                     : form::classicRgb(control.font.colour));
        }
    }
}

const SchemeRow schemes[] = {
    {"classic", form::classicScheme, false},
    {"mild custom", mildCustom, false},
    {"high contrast black", highContrastBlack, true},
    {"high contrast white", highContrastWhite, true},
    {"black scheme without the flag", [] { return withoutFlag(highContrastBlack()); }, true},
    {"white scheme without the flag", [] { return withoutFlag(highContrastWhite()); }, true},
    {"dark custom", darkCustom, true},
    {"flag on classic colours",
     [] {
         form::SystemScheme scheme = form::classicScheme();
         scheme.highContrast = true;
         return scheme;
     },
     true},
    {"theme with an unreadable caption pair", brokenCaptionPair, true},
};
INSTANTIATE_TEST_SUITE_P(Schemes, FormColoursOn, ::testing::ValuesIn(schemes),
                         [](const auto &info) {
                             std::string name;
                             for (const char *c = info.param.name; *c; ++c) {
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });

// The rows the pupil sees go wrong without the rule: the panel's labels under the black theme's
// white text, and the result box under the white theme's.
TEST(FormColours, theFixedAndMispairedColoursGiveWay)
{
    const form::FormColours black(withoutFlag(highContrastBlack()));
    EXPECT_EQ(black.background(Colour::skyBlue), 0x000000u);
    EXPECT_EQ(black.background(Colour::moneyGreen), 0x000000u);
    EXPECT_EQ(black.text(Colour::btnFace, Colour::blue), 0xFFFFFFu);
    EXPECT_EQ(black.text(Colour::btnFace, Colour::red), 0xFFFFFFu);

    const form::FormColours white(withoutFlag(highContrastWhite()));
    EXPECT_EQ(white.background(Colour::gradientActiveCaption), 0x000000u);
    EXPECT_EQ(white.text(Colour::gradientActiveCaption, Colour::windowText), 0xFFFFFFu);

    const form::FormColours broken(brokenCaptionPair());
    EXPECT_EQ(broken.background(Colour::inactiveCaption), 0x000000u);
    EXPECT_EQ(broken.text(Colour::inactiveCaption, Colour::windowText), 0xFFFFFFu);
}

TEST(FormColours, backgroundsLookedUpThroughParents)
{
    EXPECT_EQ(form::backgroundOf("grpSayilar"), Colour::moneyGreen);
    EXPECT_EQ(form::backgroundOf("b1"), Colour::btnFace);
    EXPECT_EQ(form::backgroundOf(form::formName), form::formColour);
    EXPECT_EQ(form::backgroundOf("no such control"), form::formColour);
}

} // namespace
