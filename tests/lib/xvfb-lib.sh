# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced, not run: an X server of our own (Xvfb, no window manager), waiting for windows,
# clicking and reading the Linux program's window, and the reporting of checks. The caller sets
# programPid before it looks for windows, and main to its main window before it clicks;
# start_workdir arranges that the program and the server are ended on exit.

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
expect() { # expect WHAT ACTUAL EXPECTED
    if [ "$2" == "$3" ]; then
        echo "ok: $1"
    else
        fail "$1: got '$2', expected '$3'"
    fi
}

# own_environment DIR: what a fresh machine's session has, whatever the caller's: the UTF-8
# locale that every Debian has (xdotool types and the checks read Turkish letters), and a home,
# XDG folders and a runtime folder of its own in DIR, where the programs and the accessibility
# bus keep what they write. No display and no session bus until the caller starts its own.
own_environment() {
    mkdir -p "$1/home/.config" "$1/home/.cache" "$1/home/.local/share" "$1/runtime"
    chmod 700 "$1/runtime"
    export LC_ALL=C.UTF-8 HOME="$1/home" XDG_CONFIG_HOME="$1/home/.config"
    export XDG_CACHE_HOME="$1/home/.cache" XDG_DATA_HOME="$1/home/.local/share"
    export XDG_RUNTIME_DIR="$1/runtime"
    unset LANGUAGE DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS XDG_CONFIG_DIRS XDG_DATA_DIRS
    # Nor a desktop's settings for Qt (scaling, theme, style) or its input method.
    local name
    for name in $(compgen -e); do
        case "$name" in QT_* | XMODIFIERS | GTK_IM_MODULE) unset "$name" ;; esac
    done
}

# start_workdir: a temporary folder in $workdir, removed on exit together with the program and
# the X server.
start_workdir() {
    workdir=$(mktemp -d)
    trap cleanup_workdir EXIT
}
cleanup_workdir() {
    if [ -n "${programPid:-}" ]; then kill "$programPid" 2>/dev/null || true; fi
    if [ -n "${xvfbPid:-}" ]; then kill "$xvfbPid" 2>/dev/null || true; fi
    rm -rf "$workdir"
}

# start_xvfb FIRST LAST LOG: starts Xvfb on the first free display number in FIRST..LAST and
# exports DISPLAY. Parallel runs each get their own display, so they do not meet.
start_xvfb() {
    local n
    for n in $(seq "$1" "$2"); do
        if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
            # -noreset: otherwise the server resets when its last client leaves.
            Xvfb ":$n" -screen 0 1024x768x24 -noreset -nolisten tcp >"$3" 2>&1 &
            xvfbPid=$!
            for _ in $(seq 100); do
                [ -e "/tmp/.X11-unix/X$n" ] && break
                kill -0 "$xvfbPid" 2>/dev/null || break
                sleep 0.05
            done
            # Another run may have taken the number first; then our server has ended, or, when
            # both started at the same moment, it is the display's lock that tells whose it is.
            sleep 0.1
            if [ -e "/tmp/.X11-unix/X$n" ] && kill -0 "$xvfbPid" 2>/dev/null &&
                [ "$(tr -d ' \n' <"/tmp/.X$n-lock" 2>/dev/null)" == "$xvfbPid" ]; then
                export DISPLAY=":$n"
                unset QT_QPA_PLATFORM WAYLAND_DISPLAY
                return 0
            fi
            kill "$xvfbPid" 2>/dev/null || true
            xvfbPid=""
        fi
    done
    return 1
}

# find_window MATCH NAME: prints the id of a visible window of the program whose caption is NAME
# (MATCH "is") or starts with it (MATCH "starts"). xdotool's own name matching is not exact.
find_window() {
    local id caption
    for id in $(xdotool search --onlyvisible --pid "$programPid" --name . 2>/dev/null); do
        caption=$(xdotool getwindowname "$id" 2>/dev/null) || continue
        if [ "$caption" == "$2" ] || { [ "$1" == starts ] && [ "${caption:0:${#2}}" == "$2" ]; }; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# wait_for_window MATCH NAME: find_window, retried for up to ten seconds. xdotool's --sync
# polls only every half second.
wait_for_window() {
    for _ in $(seq 200); do
        find_window "$@" && return 0
        kill -0 "$programPid" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}

# start_program PROGRAM: starts the Linux program, its output in the workdir's program.log, and
# sets programPid and main, the main window's id; shows the log and fails if no window came.
# shellcheck disable=SC2034 # main is for the caller
start_program() {
    "$1" >"$workdir/program.log" 2>&1 &
    programPid=$!
    main=$(wait_for_window starts "Pelmo - ") || {
        cat "$workdir/program.log" >&2
        echo "FAIL: the main window did not show" >&2
        return 1
    }
}

# wait_until_gone MATCH NAME: waits up to ten seconds for that window to go.
wait_until_gone() {
    for _ in $(seq 200); do
        find_window "$@" >/dev/null || return 0
        sleep 0.05
    done
    return 1
}

# wait_for_exit: waits up to five seconds for the program to end and sets programStatus to its
# exit code; returns 1 if it is still running.
# shellcheck disable=SC2034 # programStatus is for the caller
wait_for_exit() {
    for _ in $(seq 100); do
        kill -0 "$programPid" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$programPid" 2>/dev/null && return 1
    programStatus=0
    wait "$programPid" || programStatus=$?
    programPid=""
    return 0
}

# click_at X Y: a left click at a point of the main window's client area.
# shellcheck disable=SC2154 # main is the caller's
click_at() {
    xdotool mousemove --window "$main" "$1" "$2" click --delay 0 1
    sleep 0.1
}

# copied_text: what the program has copied, waiting up to five seconds for it: a slow run (under
# the sanitizers, on a busy machine) may take a while to answer the keys.
copied_text() {
    local text=""
    for _ in $(seq 100); do
        text=$(xclip -o -selection clipboard 2>/dev/null) || true
        [ -n "$text" ] && break
        sleep 0.05
    done
    echo "$text"
}

# read_box X Y: the whole text of the edit box at that point, through the clipboard.
read_box() {
    xclip -selection clipboard -i /dev/null >/dev/null 2>&1
    click_at "$1" "$2"
    xdotool key --delay 0 ctrl+a ctrl+c
    copied_text
}

# read_message_box CAPTION: copies the open message box's text (Ctrl+C) into $dialogText, then
# closes it with Enter.
# shellcheck disable=SC2034 # dialogText is for the caller
read_message_box() {
    dialogText="(no dialog)"
    local dialog
    dialog=$(wait_for_window is "$1") || return 0
    xclip -selection clipboard -i /dev/null >/dev/null 2>&1
    xdotool windowfocus --sync "$dialog" key --delay 0 ctrl+c
    # The copy is: a rule, the caption, a rule, the text, a rule, the buttons, a rule.
    dialogText=$(copied_text | tr -d '\r' | sed -n 4p)
    xdotool windowfocus --sync "$dialog" key --delay 0 Return
    wait_until_gone is "$1" || fail "the dialog did not close"
}

# start_accessibility_bus: a session bus of our own and the accessibility bus on it, as a
# desktop session has them; exports DBUS_SESSION_BUS_ADDRESS. The caller ends them with
# stop_accessibility_bus.
start_accessibility_bus() {
    local busInfo
    busInfo=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || return 1
    DBUS_SESSION_BUS_ADDRESS=$(echo "$busInfo" | sed -n 1p)
    sessionBusPid=$(echo "$busInfo" | sed -n 2p)
    export DBUS_SESSION_BUS_ADDRESS
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$workdir/atspi-bus.log" 2>&1 &
    launcherPid=$!
    for _ in $(seq 200); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
        sleep 0.05
    done
    /usr/libexec/at-spi2-registryd >"$workdir/atspi-registry.log" 2>&1 &
    registryPid=$!
}
stop_accessibility_bus() {
    local pid
    for pid in ${registryPid:-} ${launcherPid:-} ${sessionBusPid:-}; do
        kill "$pid" 2>/dev/null || true
    done
}
