// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window's form definition as data: every control with its class, parent, place,
// size, caption, colour, font, tab order and click binding, in creation order. The Windows
// window and the web page are built from it; the Qt form definition is tested against it.
// Plain C++, no toolkit: each front-end maps the kinds, colours and fonts onto its own.

#include <array>
#include <cstdint>
#include <string_view>

namespace form {

enum class Kind : std::uint8_t { groupBox, panel, label, button, radioButton, edit };

// The colours of the window: system colours, whose value the desktop decides, and fixed ones.
enum class Colour : std::uint8_t {
    parent, // the control keeps its parent's colour
    btnFace,
    inactiveCaption,
    gradientInactiveCaption,
    infoBk,
    gradientActiveCaption,
    menuBar,
    window,
    windowText,
    moneyGreen,
    skyBlue,
    blue,
    red,
};

// Index of a system colour as the Windows API numbers it (GetSysColor); -1 for a fixed colour.
constexpr int systemColourIndex(Colour colour)
{
    switch (colour) {
    case Colour::btnFace:
        return 15;
    case Colour::inactiveCaption:
        return 3;
    case Colour::gradientInactiveCaption:
        return 28;
    case Colour::infoBk:
        return 24;
    case Colour::gradientActiveCaption:
        return 27;
    case Colour::menuBar:
        return 30;
    case Colour::window:
        return 5;
    case Colour::windowText:
        return 8;
    default:
        return -1;
    }
}

// 0xRRGGBB: the fixed colours, and the classic Windows defaults of the system colours for
// desktops that have none of their own.
constexpr std::uint32_t classicRgb(Colour colour)
{
    switch (colour) {
    case Colour::btnFace:
    case Colour::menuBar:
        return 0xF0F0F0;
    case Colour::inactiveCaption:
        return 0xBFCDDB;
    case Colour::gradientInactiveCaption:
        return 0xD7E4F2;
    case Colour::infoBk:
        return 0xFFFFE1;
    case Colour::gradientActiveCaption:
        return 0xB9D1EA;
    case Colour::window:
        return 0xFFFFFF;
    case Colour::windowText:
    case Colour::parent:
        return 0x000000;
    case Colour::moneyGreen:
        return 0xC0DCC0;
    case Colour::skyBlue:
        return 0xA6CAF0;
    case Colour::blue:
        return 0x0000FF;
    case Colour::red:
        return 0xFF0000;
    }
    return 0x000000;
}

// Every font is Tahoma; a height is the character height in pixels (the class library's
// negative Height).
struct Font {
    int pixelHeight;
    Colour colour;
};
inline constexpr Font windowFont{11, Colour::windowText};
inline constexpr Font largeFont{35, Colour::windowText};
inline constexpr Font rightCountFont{11, Colour::blue};
inline constexpr Font wrongCountFont{11, Colour::red};

enum class Handler : std::uint8_t {
    none,
    PreSayilar1,
    PreSayilar2,
    ts1Click,
    ts2Click,
    bDogruMuClick
};

inline constexpr int noTabOrder = -1;

struct Control {
    std::string_view name;
    Kind kind;
    std::string_view parent; // "MForm" for the window's own children
    int left, top, width, height;
    std::u16string_view caption;
    Colour colour; // background; Colour::parent keeps the parent's
    Font font;
    int tabOrder; // among its siblings; noTabOrder for labels
    bool tabStop;
    bool checked;
    Handler onClick;
};

inline constexpr std::string_view formName = "MForm";
inline constexpr std::string_view formClass = "TMForm";
inline constexpr std::u16string_view formCaption =
    u"Pelmo - Torvi E\u011Fitim Yaz\u0131l\u0131mlar\u0131";
inline constexpr std::u16string_view applicationTitle =
    u"Torvi 4 \u0130\u015Flem Al\u0131\u015Ft\u0131rmas\u0131";
inline constexpr int clientWidth = 429;
inline constexpr int clientHeight = 307;
inline constexpr Colour formColour = Colour::btnFace;

namespace detail {
using K = Kind;
using C = Colour;
using H = Handler;
constexpr Font wf = windowFont;
constexpr Control key(std::string_view name, std::string_view pad, int left, int width,
                      std::u16string_view caption, int tabOrder, Handler handler)
{
    return {name,    K::button,  pad, left,     21,   width, 25,
            caption, C::btnFace, wf,  tabOrder, true, false, handler};
}
constexpr Control key1(std::string_view n, int l, int w, std::u16string_view c, int t)
{
    return key(n, "GroupBox2", l, w, c, t, H::PreSayilar1);
}
constexpr Control key2(std::string_view n, int l, int w, std::u16string_view c, int t)
{
    return key(n, "GroupBox3", l, w, c, t, H::PreSayilar2);
}
constexpr Control label(std::string_view n, int l, int t, int w, std::u16string_view c)
{
    return {n, K::label, "PP", l, t, w, 13, c, C::parent, wf, noTabOrder, false, false, H::none};
}
constexpr Control radio(std::string_view n, int t, std::u16string_view c, bool checked,
                        int tabOrder)
{
    return {n, K::radioButton, "GroupBox1", 16,       t,       113,     17,
            c, C::parent,      wf,          tabOrder, checked, checked, H::none};
}
constexpr Control edit(std::string_view n, int l, int t, int w, int h, Colour c, Font f,
                       int tabOrder)
{
    return {n, K::edit, "PP", l, t, w, h, u"", c, f, tabOrder, true, false, H::none};
}
} // namespace detail

// In creation order: each container before its children.
inline constexpr std::array<Control, 44> controls = [] {
    using namespace detail;
    return std::array<Control, 44>{{
        {"grpSayilar", K::groupBox, "MForm", 8, 8, 306, 161, u"[ SAYILAR ]", C::moneyGreen, wf, 0,
         false, false, H::none},
        {"GroupBox2", K::groupBox, "grpSayilar", 11, 20, 286, 63, u"[ SAYI 1 ]", C::inactiveCaption,
         wf, 0, false, false, H::none},
        key1("b1", 11, 22, u"1", 0),
        key1("b2", 39, 22, u"2", 1),
        key1("b3", 67, 22, u"3", 2),
        key1("b4", 95, 22, u"4", 3),
        key1("B5", 123, 22, u"5", 4),
        key1("B6", 151, 22, u"6", 5),
        key1("B7", 179, 22, u"7", 6),
        key1("B8", 207, 22, u"8", 7),
        key1("B9", 234, 22, u"9", 8),
        key1("Button10", 260, 23, u"0", 9),
        {"GroupBox3", K::groupBox, "grpSayilar", 11, 89, 286, 63, u"[ SAYI 2 ]",
         C::gradientInactiveCaption, wf, 1, false, false, H::none},
        key2("Button1", 11, 22, u"1", 0),
        key2("Button2", 39, 22, u"2", 1),
        key2("Button3", 67, 22, u"3", 2),
        key2("Button4", 95, 22, u"4", 3),
        key2("Button5", 123, 22, u"5", 4),
        key2("Button6", 151, 22, u"6", 5),
        key2("Button7", 179, 22, u"7", 6),
        key2("Button8", 207, 22, u"8", 7),
        key2("Button9", 235, 22, u"9", 8),
        key2("Button11", 261, 22, u"0", 9),
        {"GroupBox1", K::groupBox, "MForm", 320, 8, 97, 161, u"[ \u0130\u015ELEM ]", C::infoBk, wf,
         1, false, false, H::none},
        radio("rTopla", 20, u"+ TOPLA", true, 0),
        radio("rCikar", 43, u"- \u00C7IKAR", false, 1),
        radio("rCarp", 66, u"x \u00C7ARP", false, 2),
        radio("rBol", 89, u"/ B\u00D6L", false, 3),
        {"PP", K::panel, "MForm", 8, 176, 409, 121, u"", C::skyBlue, wf, 2, false, false, H::none},
        label("Label1", 11, 8, 29, u"SAYI1"),
        label("Label3", 190, 64, 43, u"CEVABIN"),
        label("Label2", 11, 40, 29, u"SAYI2"),
        label("Label4", 322, 14, 29, u"Do\u011Fru"),
        label("Label5", 322, 41, 27, u"Yanl\u0131\u015F"),
        label("Label6", 256, 64, 71, u"DO\u011ERU CEVAP"),
        edit("eSayi1", 50, 8, 89, 21, C::window, wf, 0),
        edit("eSayi2", 50, 35, 89, 21, C::window, wf, 1),
        edit("eSonuc", 256, 8, 60, 50, C::gradientActiveCaption, largeFont, 2),
        {"bDogruMu", K::button, "PP", 11, 83, 382, 25, u"DO\u011ERU MU?", C::btnFace, wf, 3, true,
         false, H::bDogruMuClick},
        edit("eDogru", 355, 6, 38, 21, C::menuBar, rightCountFont, 4),
        edit("eYanlis", 355, 33, 38, 21, C::menuBar, wrongCountFont, 5),
        edit("eCevap", 190, 8, 60, 50, C::infoBk, largeFont, 6),
        {"ts1", K::button, "PP", 145, 4, 25, 25, u"C", C::btnFace, wf, 7, true, false, H::ts1Click},
        {"ts2", K::button, "PP", 145, 33, 25, 25, u"C", C::btnFace, wf, 8, true, false,
         H::ts2Click},
    }};
}();

// The label that names an edit box for a screen reader ("buddy"): its caption is the box's
// spoken name.
struct LabelFor {
    std::string_view label;
    std::string_view edit;
};
inline constexpr std::array<LabelFor, 6> editLabels{{
    {"Label1", "eSayi1"},
    {"Label2", "eSayi2"},
    {"Label3", "eCevap"},
    {"Label6", "eSonuc"},
    {"Label4", "eDogru"},
    {"Label5", "eYanlis"},
}};

// The panel has no caption, but a screen reader announces the group it forms: "exercise", for
// the numbers, the answer, the result, the counts and the check button in it.
inline constexpr std::u16string_view panelSpokenName = u"Al\u0131\u015Ft\u0131rma";

// The Tab cycle with the starting selection, from b1 round to ts2.
inline constexpr std::array<std::string_view, 30> startingTabCycle{{
    "b1",       "b2",       "b3",      "b4",       "B5",      "B6",      "B7",      "B8",
    "B9",       "Button10", "Button1", "Button2",  "Button3", "Button4", "Button5", "Button6",
    "Button7",  "Button8",  "Button9", "Button11", "rTopla",  "eSayi1",  "eSayi2",  "eSonuc",
    "bDogruMu", "eDogru",   "eYanlis", "eCevap",   "ts1",     "ts2",
}};

// The control of that name, or nullptr.
constexpr const Control *find(std::string_view name)
{
    for (const Control &control : controls) {
        if (control.name == name) {
            return &control;
        }
    }
    return nullptr;
}

// The row of the control of that name in `controls`, or controls.size() when there is none.
constexpr std::size_t indexOf(std::string_view name)
{
    const Control *control = find(name);
    return control ? std::size_t(control - controls.data()) : controls.size();
}

constexpr bool isContainer(Kind kind)
{
    return kind == Kind::groupBox || kind == Kind::panel;
}

constexpr bool isFocusable(Kind kind)
{
    return kind == Kind::button || kind == Kind::radioButton || kind == Kind::edit;
}

// Every control but the boxes with a font of their own (the large boxes, the coloured counts)
// takes the window's font, and with it the window's scaled size.
constexpr bool hasOwnFont(const Control &control)
{
    return control.font.pixelHeight != windowFont.pixelHeight ||
           control.font.colour != windowFont.colour;
}

// The boxes with the large font, whose font shrinks to fit their text: the answer and the result.
constexpr bool isLargeBox(const Control &control)
{
    return control.kind == Kind::edit && control.font.pixelHeight == largeFont.pixelHeight;
}

namespace detail {
inline constexpr std::size_t focusableCount = [] {
    std::size_t count = 0;
    for (const Control &control : controls) {
        count += isFocusable(control.kind) ? 1 : 0;
    }
    return count;
}();

// Appends the focusable controls below `parent` depth-first: among siblings the tab order
// decides, creation order breaking ties, and a container's children come in its place.
template <std::size_t N>
constexpr void appendInTabOrder(std::string_view parent, std::array<std::size_t, N> &rows,
                                std::size_t &count)
{
    for (int order = 0; order < int(controls.size()); ++order) {
        for (std::size_t row = 0; row < controls.size(); ++row) {
            const Control &control = controls[row];
            if (control.parent != parent || control.tabOrder != order) {
                continue;
            }
            if (isContainer(control.kind)) {
                appendInTabOrder(control.name, rows, count);
            } else if (isFocusable(control.kind)) {
                rows[count++] = row;
            }
        }
    }
}
} // namespace detail

// Every control that can take the focus, as rows of `controls`, in the window's tab order. The
// Tab cycle is this sequence less the controls that are no tab stop at the moment (the
// unselected radio buttons); the arrow keys move along it among controls of one parent.
inline constexpr std::array<std::size_t, detail::focusableCount> tabSequence = [] {
    std::array<std::size_t, detail::focusableCount> rows{};
    std::size_t count = 0;
    detail::appendInTabOrder(formName, rows, count);
    return rows;
}();

static_assert(
    [] {
        std::size_t next = 0;
        for (const std::size_t row : tabSequence) {
            if (!controls[row].tabStop) {
                continue;
            }
            if (next == startingTabCycle.size() || controls[row].name != startingTabCycle[next]) {
                return false;
            }
            ++next;
        }
        return next == startingTabCycle.size();
    }(),
    "the tab orders of the table give the starting Tab cycle");

} // namespace form
