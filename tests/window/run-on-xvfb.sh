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

# shellcheck source=scripts/xvfb-lib.sh
source "$here/../../scripts/xvfb-lib.sh"
start_workdir
start_xvfb 200 260 "$workdir/xvfb.log" || {
    echo "FAIL: no X server could be started"
    exit 1
}
mkdir -p "$workdir/home" "$workdir/runtime"
chmod 700 "$workdir/runtime"
status=0
env LC_ALL=C.UTF-8 HOME="$workdir/home" XDG_RUNTIME_DIR="$workdir/runtime" \
    XDG_CONFIG_HOME="$workdir/home/.config" XDG_CACHE_HOME="$workdir/home/.cache" \
    QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
