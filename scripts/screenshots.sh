#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's pictures from the real program on Xvfb (no window manager, so no frames):
#   docs/screenshot-window.png   the main window as it starts
#   docs/screenshot-verdict.png  the window and the verdict after 12 + 3, answered 15
# Installs what is missing (the test set, which has Xvfb, xdotool and ImageMagick) and builds
# the program in build/screenshots first.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh test
cmake -S . -B build/screenshots -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build/screenshots
program=build/screenshots/qt/app/torvi4islem
title="Torvi 4 İşlem Alıştırması"

source tests/lib/xvfb-lib.sh

start_workdir

start_xvfb 200 260 "$workdir/xvfb.log" || {
    echo "no X server could be started" >&2
    exit 1
}

# The same pictures on every run: no time stamps in the files.
snap() { # snap OUTPUT IMPORT_ARGS...
    local output=$1
    shift
    import "$@" -strip -define png:exclude-chunks=date,time "$output"
    echo "wrote $output ($(identify -format '%wx%h' "$output"))"
}

# geometry ID: prints "X Y WIDTH HEIGHT" of a window.
geometry() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$X $Y $WIDTH $HEIGHT"
}

start_program "$program" || exit 1
# Out of the way, so that nothing is drawn as hovered; let the window paint.
xdotool mousemove 0 0
sleep 0.5
mkdir -p docs
snap docs/screenshot-window.png -window "$main"

# 12 with the first keypad, 3 with the second, the answer 15, then "DOĞRU MU?".
click_at 41 61
click_at 69 61
click_at 97 130
click_at 228 209
xdotool type --delay 0 15
click_at 210 271
dialog=$(wait_for_window is "$title") || {
    cat "$workdir/program.log" >&2
    echo "the verdict did not show" >&2
    exit 1
}
xdotool mousemove 0 0
sleep 0.5

# The smallest rectangle that holds both windows, from the screen.
read -r mx my mw mh < <(geometry "$main")
read -r dx dy dw dh < <(geometry "$dialog")
left=$((mx < dx ? mx : dx))
top=$((my < dy ? my : dy))
right=$((mx + mw > dx + dw ? mx + mw : dx + dw))
bottom=$((my + mh > dy + dh ? my + mh : dy + dh))
snap docs/screenshot-verdict.png -window root \
    -crop "$((right - left))x$((bottom - top))+$left+$top" +repage
