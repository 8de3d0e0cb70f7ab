// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where a window first shows: at the centre of the whole virtual desktop, as the class library
// places a form whose position is the desktop's centre. Each front-end reads the desktop and the
// window's outer size its own way and hands them here in its own pixels.

namespace drill {

// A rectangle of the desktop; on a desktop of several monitors its corner can lie left of or
// above the primary monitor's, at negative coordinates.
struct Rect {
    int left;
    int top;
    int width;
    int height;
};

struct Point {
    int x;
    int y;

    friend constexpr bool operator==(const Point &, const Point &) = default;
};

// The top left corner of a window of that outer size centred on the desktop: each half
// truncated, and never above or left of the desktop's own corner, so that a window larger than
// the desktop keeps its caption and its left edge on it.
constexpr Point centredPosition(const Rect &desktop, int outerWidth, int outerHeight)
{
    const int x = desktop.width / 2 + desktop.left - outerWidth / 2;
    const int y = desktop.height / 2 + desktop.top - outerHeight / 2;
    return {x < desktop.left ? desktop.left : x, y < desktop.top ? desktop.top : y};
}

} // namespace drill
