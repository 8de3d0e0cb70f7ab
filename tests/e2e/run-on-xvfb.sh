#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# A window test on a real X server of its own (Xvfb, no window manager) instead of the offscreen
# platform: where what is measured includes drawing to a display.
#   run-on-xvfb.sh TEST [ARGUMENTS...]
set -euo pipefail

here=$(dirname "$0")
if ! command -v Xvfb >/dev/null; then
    echo "SKIP: Xvfb is not installed"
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
status=0
QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
