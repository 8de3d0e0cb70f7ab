#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# A window test on screens of other resolutions: a Wine session of its own whose prefix reports
# each DPI in turn (both LogPixels values, written before the Wine server that the test meets
# starts), the test run at each, then the real program started there and the screen
# photographed into SESSION_DIR/window-DPI.png for a person to look at. One prefix, of ARCH
# (win64 or win32), serves every resolution in turn.
#   run-dpi.sh TEST PROGRAM SESSION_DIR ARCH DPI...
set -euo pipefail
# The tools' messages and letters as on any machine, whatever the caller's locale.
export LC_ALL=C.UTF-8
unset LANGUAGE
test=$1
program=$2
session=$3
arch=$4
shift 4
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/windows/own-wine-session.sh
source "$here/own-wine-session.sh"
# shellcheck source=tests/windows/wine-loader.sh
source "$here/wine-loader.sh"

start_own_wine_session "$session" "$arch"

status=0
for dpi in "$@"; do
    echo "== $dpi pixels per inch"
    # The system reads the resolution when its server starts: written, then that server ended.
    for key in 'HKCU\Control Panel\Desktop' \
        'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts'; do
        wine reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f /reg:64 >/dev/null 2>&1 || {
            echo "FAIL: LogPixels could not be written to $key"
            exit 1
        }
    done
    wineserver -w

    TORVI_EXPECTED_DPI=$dpi "$(wine_loader "$test")" "$test" || status=1

    # The program itself, as a person sees it at this resolution.
    shot=$session/window-$dpi.png
    rm -f "$shot"
    "$(wine_loader "$program")" "$program" >"$session/program.log" 2>&1 &
    programPid=$!
    for _ in $(seq 200); do
        xdotool search --onlyvisible --name '^Pelmo - ' >/dev/null 2>&1 && break
        sleep 0.05
    done
    sleep 0.5
    if command -v import >/dev/null; then
        import -window root "$shot" && echo "screenshot: $shot"
    fi
    wineserver -k 2>/dev/null || true
    wait "$programPid" 2>/dev/null || true
    programPid=""
    wineserver -w
done
exit "$status"
