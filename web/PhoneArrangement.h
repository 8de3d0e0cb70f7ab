// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The page's second arrangement of the form, for a phone held upright: the same controls in
// the same order, each container a grid that fills the screen's width, each control in a cell
// of its parent's grid. Only places and sizes differ from the form table's; the page's build
// writes it as one media block after the table's own rules.

#include "form/MainFormTable.h"

#include <array>
#include <string_view>

namespace page {

// A phone or small tablet upright: taller than wide, a finger for a pointer, and no wider than
// a 7-inch tablet's 600 CSS px. A 768 px tablet upright has room for the window itself, and a
// narrow desktop window has a mouse: both keep the window, scaled to fit.
inline constexpr std::string_view phoneMedia =
    "(orientation: portrait) and (max-width: 600px) and (pointer: coarse)";

// A finger's target (Apple's 44 pt), and the least text size at which iOS zooms into nothing.
inline constexpr int touchTargetPixels = 44;
inline constexpr int phoneFontPixels = 16;
inline constexpr int phoneGapPixels = 3;
// A group box's caption line above its grid.
inline constexpr int phoneCaptionLinePixels = 18;

struct PhoneGrid {
    std::string_view container; // a group box, the panel, or the form itself
    std::string_view columns;   // grid-template-columns
    std::string_view rows;      // grid-template-rows
};

// The form fills the screen's height: on a screen taller than the least, the rows of targets
// and boxes share what is left.
inline constexpr std::array<PhoneGrid, 6> phoneGrids{{
    {"MForm", "minmax(0, 1fr)", "auto auto auto"},
    {"grpSayilar", "minmax(0, 1fr)", "auto auto"},
    {"GroupBox2", "repeat(5, minmax(0, 1fr))", "repeat(2, minmax(44px, auto))"},
    {"GroupBox3", "repeat(5, minmax(0, 1fr))", "repeat(2, minmax(44px, auto))"},
    {"GroupBox1", "repeat(2, minmax(0, 1fr))", "repeat(2, minmax(44px, auto))"},
    {"PP", "repeat(6, minmax(0, 1fr))",
     "minmax(44px, auto) minmax(44px, auto) 18px minmax(50px, auto) minmax(44px, auto)"},
}};

// A control's cell: its first row and column (from 1) and how many it spans.
struct PhoneCell {
    std::string_view name;
    int row, column, rowSpan, columnSpan;
};

inline constexpr std::array<PhoneCell, 44> phoneCells{{
    {"grpSayilar", 1, 1, 1, 1},
    {"GroupBox2", 1, 1, 1, 1},
    {"b1", 1, 1, 1, 1},
    {"b2", 1, 2, 1, 1},
    {"b3", 1, 3, 1, 1},
    {"b4", 1, 4, 1, 1},
    {"B5", 1, 5, 1, 1},
    {"B6", 2, 1, 1, 1},
    {"B7", 2, 2, 1, 1},
    {"B8", 2, 3, 1, 1},
    {"B9", 2, 4, 1, 1},
    {"Button10", 2, 5, 1, 1},
    {"GroupBox3", 2, 1, 1, 1},
    {"Button1", 1, 1, 1, 1},
    {"Button2", 1, 2, 1, 1},
    {"Button3", 1, 3, 1, 1},
    {"Button4", 1, 4, 1, 1},
    {"Button5", 1, 5, 1, 1},
    {"Button6", 2, 1, 1, 1},
    {"Button7", 2, 2, 1, 1},
    {"Button8", 2, 3, 1, 1},
    {"Button9", 2, 4, 1, 1},
    {"Button11", 2, 5, 1, 1},
    {"GroupBox1", 2, 1, 1, 1},
    {"rTopla", 1, 1, 1, 1},
    {"rCikar", 1, 2, 1, 1},
    {"rCarp", 2, 1, 1, 1},
    {"rBol", 2, 2, 1, 1},
    {"PP", 3, 1, 1, 1},
    // The numbers with their names and "C", the two large boxes under their names, then the
    // counts beside the check.
    {"Label1", 1, 1, 1, 1},
    {"Label3", 3, 1, 1, 3},
    {"Label2", 2, 1, 1, 1},
    {"Label4", 5, 1, 1, 1},
    {"Label5", 5, 3, 1, 1},
    {"Label6", 3, 4, 1, 3},
    {"eSayi1", 1, 2, 1, 4},
    {"eSayi2", 2, 2, 1, 4},
    {"eSonuc", 4, 4, 1, 3},
    {"bDogruMu", 5, 5, 1, 2},
    {"eDogru", 5, 2, 1, 1},
    {"eYanlis", 5, 4, 1, 1},
    {"eCevap", 4, 1, 1, 3},
    {"ts1", 1, 6, 1, 1},
    {"ts2", 2, 6, 1, 1},
}};

static_assert(
    [] {
        for (std::size_t i = 0; i < form::controls.size(); ++i) {
            if (phoneCells[i].name != form::controls[i].name) {
                return false;
            }
        }
        return true;
    }(),
    "every control of the form table has its cell, in the table's order");

static_assert(
    [] {
        for (const form::Control &control : form::controls) {
            bool found = !form::isContainer(control.kind);
            for (const PhoneGrid &grid : phoneGrids) {
                found = found || grid.container == control.name;
            }
            if (!found) {
                return false;
            }
        }
        return phoneGrids.front().container == form::formName;
    }(),
    "the form and every container of the table have a grid");

} // namespace page
