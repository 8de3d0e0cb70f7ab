#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program unpacked from the binary package that check-deb-build.sh made, started on a real X
# server (Xvfb): its window shows, and it ends with exit code 0 when the window is closed.
#   check-deb-program.sh SOURCE_DIR PACKAGE_DIR XCLOSE
set -euo pipefail
# shellcheck source=tests/package/deb-lib.sh
source "$(dirname "$0")/deb-lib.sh" "$1" "$2"
xclose=$3
if [ ! -x "$xclose" ]; then
    echo "SKIP: xclose was not built (no Xlib headers)"
    exit 77
fi
require_packages
start_workdir

root=$workdir/root
dpkg -x "$deb" "$root"
program=$root/usr/bin/torvi4islem
start_xvfb 261 320 "$workdir/xvfb.log" || {
    echo "FAIL: no X server could be started"
    exit 1
}
"$program" >"$workdir/program.log" 2>&1 &
programPid=$!
if main=$(wait_for_window starts "Pelmo - "); then
    echo "ok: the window shows: $(xdotool getwindowname "$main")"
    "$xclose" "$main"
    if wait_for_exit; then
        expect "exit code after closing the window" "$programStatus" 0
    else
        fail "the program did not end when its window was closed"
    fi
else
    fail "the packaged program's window did not show"
fi
kill "$xvfbPid" 2>/dev/null || true
xvfbPid=""

if [ "$failures" -ne 0 ]; then
    echo "program output:"
    cat "$workdir/program.log"
fi
end_checks
