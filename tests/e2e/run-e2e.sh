#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a real X server (Xvfb, no window manager): what a screen reader hears of
# it through AT-SPI, a whole exercise with the mouse and the keyboard, the verdicts read back
# through the clipboard, and a clean exit.
#   run-e2e.sh PROGRAM XCLOSE PRINT_FORM_TABLE
set -euo pipefail

program=$1
xclose=$2
printFormTable=$3
here=$(dirname "$0")
title="Torvi 4 İşlem Alıştırması"
right=" Tebrikler... İşlem Doğru!"
wrong=" Maalesef... İşlem Yanlış!"

atspiLauncher=/usr/libexec/at-spi-bus-launcher
atspiRegistry=/usr/libexec/at-spi2-registryd
for tool in Xvfb xdotool xclip import dbus-daemon dbus-send "$atspiLauncher" "$atspiRegistry"; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done
# Debian's pyatspi is for Debian's python3, which another python3 on the path may hide.
python=""
for candidate in python3 /usr/bin/python3; do
    if "$candidate" -c "import pyatspi" 2>/dev/null; then
        python=$candidate
        break
    fi
done
if [ -z "$python" ]; then
    echo "SKIP: pyatspi is not installed"
    exit 77
fi

# shellcheck source=tests/lib/xvfb-lib.sh
source "$here/../lib/xvfb-lib.sh"
start_workdir
own_environment "$workdir"
start_xvfb 200 260 "$workdir/xvfb.log" || {
    echo "FAIL: no X server could be started"
    exit 1
}

trap 'stop_accessibility_bus; cleanup_workdir' EXIT
start_accessibility_bus || {
    echo "FAIL: no session bus could be started"
    exit 1
}
# Qt serves AT-SPI only when it sees a screen reader asking, unless told to always.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

start_program "$program" || exit 1
name=$(xdotool getwindowname "$main")
expect "caption starts with Pelmo" "${name:0:8}" "Pelmo - "
geometry=$(xdotool getwindowgeometry "$main")
expect "client size" "$(echo "$geometry" | sed -n 's/.*Geometry: //p')" "429x307"
# The icon's sizes, read off the list of width, height and pixels that the window carries.
iconSizes=$(xprop -id "$main" -notype 32c _NET_WM_ICON | sed 's/^[^=]*= *//' | tr -d ' ' |
    tr ',' '\n' | awk 'skip > 0 { skip--; next } !w { w = $1; next } { printf "%sx%s ", w, $1; skip = w * $1; w = 0 }')
expect "window icon sizes" "$iconSizes" "16x16 32x32 48x48 64x64 "
expect "centred on the desktop" "$(echo "$geometry" | sed -n 's/.*Position: \([0-9,]*\).*/\1/p')" "298,231"

# The window as a screen reader hears it: every control's role and name against the table.
"$printFormTable" >"$workdir/form-table.tsv"
if "$python" "$here/check_spoken_names.py" "$programPid" "$workdir/form-table.tsv" \
    >"$workdir/spoken-names.log" 2>&1; then
    cat "$workdir/spoken-names.log"
else
    cat "$workdir/spoken-names.log"
    fail "spoken names through AT-SPI"
fi

# The points below are centres of controls in the window's client area.
checkButton=(210 271)
answerBox=(228 209)
resultBox=(294 209)
rightCount=(382 192)
wrongCount=(382 219)

# With the boxes empty and "+ TOPLA" checked: 0 + 0 against an empty answer.
click_at "${checkButton[@]}"
read_message_box "$title"
expect "empty exercise is wrong" "$dialogText" "CEVABINIZ:$wrong"
expect "result of the empty exercise" "$(read_box "${resultBox[@]}")" "0"

# The worked example with the keypads: 12 and 3, answer 15.
click_at 41 61   # first keypad "1"
click_at 69 61   # first keypad "2"
click_at 97 130  # second keypad "3"
click_at "${answerBox[@]}"
xdotool type --delay 0 15
click_at "${checkButton[@]}"
read_message_box "$title"
expect "worked example is right" "$dialogText" "CEVABINIZ:15$right"
expect "result box" "$(read_box "${resultBox[@]}")" "15"
expect "right count" "$(read_box "${rightCount[@]}")" "1"
expect "wrong count" "$(read_box "${wrongCount[@]}")" "1"

# Where a magnifier is told each character is, through AT-SPI, against the screen's pixels; End
# takes away the selection that reading the last box left.
xdotool key --delay 0 End
sleep 0.1
import -window root -depth 8 "$workdir/screen.ppm"
if "$python" "$here/check_character_extents.py" "$programPid" "$workdir/screen.ppm" \
    >"$workdir/character-extents.log" 2>&1; then
    cat "$workdir/character-extents.log"
else
    cat "$workdir/character-extents.log"
    fail "character extents through AT-SPI"
fi

# Division by zero: the error box, and the program goes on. While the box is open, the main
# window's close box does nothing.
# "/ BÖL", clicked on the blank part of its row right of the caption.
xdotool mousemove --window "$main" 405 105 click --delay 0 1
sleep 0.1
click_at 175 211 # second "C"
click_at "${checkButton[@]}"
if wait_for_window is "$title" >/dev/null; then
    "$xclose" "$main"
    sleep 0.3
    kill -0 "$programPid" 2>/dev/null || fail "closing the window under the error box ended the program"
fi
read_message_box "$title"
expect "error box text" "$dialogText" "Division by zero."
expect "result box after the error" "$(read_box "${resultBox[@]}")" "15"

# Closing the window ends the program with exit code 0.
"$xclose" "$main"
if wait_for_exit; then
    expect "exit code after closing" "$programStatus" "0"
else
    fail "the program did not end when its window was closed"
fi

# Without a display: a clear message and exit code 1, no crash.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" >"$workdir/nodisplay.log" 2>&1 || status=$?
expect "exit code without a display" "$status" "1"
grep -q "display" "$workdir/nodisplay.log" || fail "no message about the display: $(cat "$workdir/nodisplay.log")"
status=0
DISPLAY=:999 "$program" >"$workdir/baddisplay.log" 2>&1 || status=$?
expect "exit code with an unreachable display" "$status" "1"

if [ "$failures" -ne 0 ]; then
    echo "program output:"
    cat "$workdir/program.log"
    echo "$failures check(s) failed"
    exit 1
fi
echo "all end-to-end checks passed"
