#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real Windows program under Wine on an X server of its own, used as a person uses it:
# xdotool moves the mouse and presses the keys (a Turkish keyboard), and a probe in the same
# Wine prefix reads back what the windows show. A whole exercise, the verdicts, both ways of
# closing, the log-off, and the show request that the program is started with.
#   run-e2e.sh PROGRAM PROBE SESSION_DIR ARCH
# The Wine prefix, of ARCH (win64 or win32), is made afresh in SESSION_DIR at each run.
set -euo pipefail

program=$1
probe=$2
session=$3
arch=$4
here=$(cd "$(dirname "$0")" && pwd)
title="Torvi 4 İşlem Alıştırması"
caption="Pelmo - Torvi Eğitim Yazılımları"
right=" Tebrikler... İşlem Doğru!"
wrong=" Maalesef... İşlem Yanlış!"

for tool in Xvfb xdotool setxkbmap wine wineserver; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done

# shellcheck source=tests/lib/xvfb-lib.sh
source "$here/../lib/xvfb-lib.sh"
# shellcheck source=tests/windows/own-wine-session.sh
source "$here/own-wine-session.sh"
# shellcheck source=tests/windows/wine-loader.sh
source "$here/wine-loader.sh"
# The Wine programs talk UTF-8 with us whatever the caller's locale.
export LC_ALL=C.UTF-8
unset LANGUAGE
start_own_wine_session "$session" "$arch"
# Before the program starts: Wine reads the keyboard's layout when a process starts.
setxkbmap tr

probeLoader=$(wine_loader "$probe")
programLoader=$(wine_loader "$program")
probe() { "$probeLoader" "$probe" "$@" 2>/dev/null; }

start_program() {
    "$programLoader" "$program" >"$session/program.log" 2>&1 &
    programPid=$!
    mainWindow=$(probe main) || {
        cat "$session/program.log"
        fail "the main window did not show"
        return 1
    }
}

# click NAME: a left click in the middle of the control that the table of controls names.
click() {
    local point
    point=$(probe centre "$1") || {
        fail "no control $1 where the table puts it"
        return 0
    }
    # shellcheck disable=SC2086 # the point is two words, X and Y
    xdotool mousemove $point click --delay 0 1
}

# read_dialog: the open verdict dialog's caption and text into $dialogCaption and $dialogText.
read_dialog() {
    local shown
    if shown=$(probe dialog); then
        dialogCaption=$(sed -n 1p <<<"$shown")
        dialogText=$(sed -n 2p <<<"$shown")
    else
        dialogCaption="(no dialog)"
        dialogText="(no dialog)"
    fi
}

# expect_exit HOW: the program ends within five seconds, with exit code 0. One that stays is
# ended, so that the next start is the only window of its caption.
expect_exit() {
    if wait_for_exit; then
        expect "exit code after $1" "$programStatus" "0"
    else
        fail "the program did not end after $1"
        kill "$programPid" 2>/dev/null || true
        wait "$programPid" 2>/dev/null || true
        programPid=""
    fi
}

# The worked example with the keypads, the answer typed, closed by Alt+F4.
start_program || exit 1
expect "caption" "$(sed -n 1p <<<"$mainWindow")" "$caption"
expect "client size" "$(sed -n 2p <<<"$mainWindow")" "429x307"
click b1       # first keypad "1"
click b2       # first keypad "2"
click Button3  # second keypad "3"
click eCevap
xdotool type --delay 0 15
click bDogruMu
read_dialog
expect "verdict dialog's caption" "$dialogCaption" "$title"
expect "worked example is right" "$dialogText" "CEVABINIZ:15$right"
xdotool key --delay 0 Return
probe dialog-gone || fail "Enter did not close the verdict dialog"
expect "first operand" "$(probe text eSayi1)" "12"
expect "second operand" "$(probe text eSayi2)" "3"
expect "result box" "$(probe text eSonuc)" "15"
expect "right count" "$(probe text eDogru)" "1"
expect "wrong count" "$(probe text eYanlis)" "0"

# Turkish letters from the keyboard reach the answer, and the verdict, as they were typed.
click eCevap
xdotool key --delay 0 End
xdotool type --delay 0 "ğış"
expect "typed answer" "$(probe text eCevap)" "15ğış"
click bDogruMu
read_dialog
expect "typed Turkish answer is wrong" "$dialogText" "CEVABINIZ:15ğış$wrong"
xdotool key --delay 0 Escape
probe dialog-gone || fail "Esc did not close the verdict dialog"
expect "right count after a wrong answer" "$(probe text eDogru)" "1"
expect "wrong count after a wrong answer" "$(probe text eYanlis)" "1"

# What a screen reader, in a process of its own, is told: each box by its label, each group
# by its caption (the panel by its spoken name), with the roles of a text and of a grouping.
heard() { probe heard "$1" | tr '\n' '|'; }
expect "eSayi1 heard" "$(heard eSayi1)" "SAYI1|42|"
expect "eSayi2 heard" "$(heard eSayi2)" "SAYI2|42|"
expect "eCevap heard" "$(heard eCevap)" "CEVABIN|42|"
expect "eSonuc heard" "$(heard eSonuc)" "DOĞRU CEVAP|42|"
expect "eDogru heard" "$(heard eDogru)" "Doğru|42|"
expect "eYanlis heard" "$(heard eYanlis)" "Yanlış|42|"
expect "first keypad heard" "$(heard GroupBox2)" "[ SAYI 1 ]|20|"
expect "second keypad heard" "$(heard GroupBox3)" "[ SAYI 2 ]|20|"
expect "operations heard" "$(heard GroupBox1)" "[ İŞLEM ]|20|"
expect "panel heard" "$(heard PP)" "Alıştırma|20|"

# Typed one key at a time, the answer is shown whole however its font shrinks.
for typed in 1234567890 ışiğüöçIİ; do
    click eCevap
    xdotool key --delay 0 End shift+Home BackSpace
    shown=""
    for ((i = 0; i < ${#typed}; i++)); do
        xdotool type --delay 0 "${typed:i:1}"
        shown+=${typed:i:1}
        expect "first character of '$shown' in view" "$(probe first-character eCevap)" inside
    done
    expect "answer typed key by key" "$(probe text eCevap)" "$typed"
done

xdotool key --delay 0 alt+F4
expect_exit "Alt+F4"

# A new start keeps nothing; the close box ends it too.
start_program || exit 1
expect "right count at a new start" "$(probe text eDogru)" ""
expect "wrong count at a new start" "$(probe text eYanlis)" ""
if closeBox=$(probe close-box); then
    # shellcheck disable=SC2086 # the point is two words, X and Y
    xdotool mousemove $closeBox click --delay 0 1
    expect_exit "the close box"
else
    fail "no close box in the caption"
fi

# The log-off: a cancelled one changes nothing, one that takes place ends the program.
if [ -n "${programPid:-}" ]; then
    kill "$programPid" 2>/dev/null || true
    wait "$programPid" 2>/dev/null || true
    programPid=""
fi
start_program || exit 1
expect "answer to the log-off question" "$(probe end-session 0)" "query 1"
sleep 0.3
if kill -0 "$programPid" 2>/dev/null; then
    echo "ok: a cancelled log-off leaves the program running"
else
    fail "a cancelled log-off ended the program"
fi
probe end-session 1 >/dev/null || fail "the log-off could not be sent"
expect_exit "the log-off"

# The show request of the process, as a shortcut or the shell gives it (STARTUPINFO).
windowsProgram="Z:${program//\//\\}"
expect "started maximised" "$(probe start "$windowsProgram" 3 | tr '\n' ' ')" \
    "zoomed 1 iconic 0 exit 0 "
expect "started minimised without activation" "$(probe start "$windowsProgram" 7 | tr '\n' ' ')" \
    "zoomed 0 iconic 1 exit 0 "
expect "started normal" "$(probe start "$windowsProgram" 1 | tr '\n' ' ')" \
    "zoomed 0 iconic 0 exit 0 "

if [ "$failures" -ne 0 ]; then
    echo "program output:"
    cat "$session/program.log"
    echo "$failures check(s) failed"
    exit 1
fi
echo "all end-to-end checks of the Windows program passed"
