#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Wine session that the Windows tests of one build folder share: an X server of its own
# (Xvfb, no window manager) and a fresh Wine prefix of ARCH (win64 or win32) inside the build
# folder, a copy of the build folder's template (wine-prefix.sh).
#   wine-session.sh start BUILD_DIR ARCH  starts both, writes the display to BUILD_DIR/wine-display
#   wine-session.sh stop BUILD_DIR        ends the prefix's Wine server, then the X server
set -euo pipefail
# The tools' messages and letters as on any machine, whatever the caller's locale.
export LC_ALL=C.UTF-8
unset LANGUAGE
action=$1
build=$(cd "$2" && pwd)
source "$(dirname "$0")/../lib/xvfb-lib.sh"
export WINEPREFIX=$build/wine-prefix WINEDEBUG=-all
# No prompts for .NET or a browser engine, and no menu entries written into the caller's home.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

case "$action" in
start)
    if [ -f "$build/wine-display" ]; then
        "$0" stop "$build" || true
    fi
    # The server outlives this script: it is stopped by the cleanup test.
    start_xvfb 60 99 "$build/wine-xvfb.log" || {
        echo "no free display for Xvfb" >&2
        exit 1
    }
    echo "$DISPLAY $xvfbPid" >"$build/wine-display"
    bash "$(dirname "$0")/wine-prefix.sh" new "${3:-}" "$WINEPREFIX"
    # Debian's Wine does not look in fonts-wine's folder by itself: its Tahoma, which the window
    # asks for, and Marlett, which draws the caption's close box, go where every Windows keeps
    # its fonts.
    for font in /usr/share/wine/fonts/tahoma*.ttf /usr/share/wine/fonts/marlett.ttf; do
        [ -f "$font" ] && cp "$font" "$WINEPREFIX/drive_c/windows/Fonts/"
    done
    # Without a window manager Wine waits two seconds for one at every window that goes away;
    # windows that no window manager handles close at once.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
    # A crash must not wait on a dialog that nobody closes.
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
    wineserver -w
    ;;
stop)
    if [ -f "$build/wine-display" ]; then
        read -r display pid <"$build/wine-display"
        DISPLAY=$display wineserver -k 2>/dev/null || true
        kill "$pid" 2>/dev/null || true
        rm -f "$build/wine-display"
    fi
    ;;
*)
    echo "usage: $0 start BUILD_DIR ARCH | stop BUILD_DIR" >&2
    exit 2
    ;;
esac
