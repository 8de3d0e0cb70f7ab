// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a window first shows on the desktop: centred, each half truncated, and never above or
// left of the desktop's own corner, which on several monitors can lie at negative coordinates.

#include "U16Printing.h"

#include "drill/Centring.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct CentringRow {
    const char *name;
    drill::Rect desktop;
    int outerWidth;
    int outerHeight;
    drill::Point expected;
};

void PrintTo(const CentringRow &row, std::ostream *os)
{
    *os << row.name << ": " << row.outerWidth << "x" << row.outerHeight << " on ("
        << row.desktop.left << ", " << row.desktop.top << ") " << row.desktop.width << "x"
        << row.desktop.height;
}

class Centring : public ::testing::TestWithParam<CentringRow> {};

TEST_P(Centring, centredAndKeptOnTheDesktop)
{
    const CentringRow &row = GetParam();
    const drill::Point position =
        drill::centredPosition(row.desktop, row.outerWidth, row.outerHeight);
    EXPECT_EQ(position.x, row.expected.x);
    EXPECT_EQ(position.y, row.expected.y);
}

// clang-format off
const CentringRow rows[] = {
    {"even screen", {0, 0, 1024, 768}, 429, 307, {298, 231}},
    {"halves truncate", {0, 0, 1025, 769}, 430, 308, {297, 230}},
    {"odd window on an odd screen", {0, 0, 1023, 767}, 431, 309, {296, 229}},
    {"second monitor left of the primary", {-1280, 0, 2560, 1024}, 429, 307, {-214, 359}},
    {"monitors left of and above the primary", {-1920, -1080, 3840, 2160}, 429, 307, {-214, -153}},
    {"odd desktop at odd negative corner", {-1001, -501, 2001, 1001}, 429, 307, {-215, -154}},
    {"desktop not at the origin", {100, 50, 800, 600}, 429, 307, {286, 197}},
    {"window the desktop's size", {0, 0, 429, 307}, 429, 307, {0, 0}},
    {"window larger than the desktop clamps", {10, 20, 300, 200}, 429, 307, {10, 20}},
    {"larger only in height clamps the top", {0, 0, 1024, 200}, 429, 307, {298, 0}},
    {"larger only in width clamps the left", {0, 0, 300, 768}, 429, 307, {0, 231}},
    {"larger than a desktop at negative corner", {-1280, -100, 300, 200}, 429, 307, {-1280, -100}},
    {"one pixel wider than the desktop", {0, 0, 428, 306}, 429, 307, {0, 0}},
    {"empty window at the centre", {0, 0, 1024, 768}, 0, 0, {512, 384}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rows, Centring, ::testing::ValuesIn(rows), testtext::RowName{});

static_assert(drill::centredPosition({0, 0, 1024, 768}, 429, 307) == drill::Point{298, 231},
              "the first showing's place is known at compile time");

} // namespace
