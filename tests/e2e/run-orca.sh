#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a blind pupil hears: Orca, the screen reader, on the real program under Xvfb, with a
# home, session bus, accessibility bus and speech server of its own; the program driven by
# keys; what Orca says read off its debug log and checked step by step.
#   run-orca.sh PROGRAM [--record]
# --record prints what Orca says at each step instead of checking it.
set -euo pipefail

program=$1
mode=${2:-}
here=$(dirname "$0")

# shellcheck source=tests/lib/xvfb-lib.sh
source "$here/../lib/xvfb-lib.sh"
# shellcheck source=tests/lib/orca-lib.sh
source "$here/../lib/orca-lib.sh"
orca_check_tools
start_orca_session

# Qt serves AT-SPI only when it sees a screen reader asking, unless told to always.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program "$program" || exit 1

status=0
/usr/bin/python3 "$here/check_orca_speech.py" "$workdir/orca.log" "$main" $mode || status=$?
if [ "$status" -ne 0 ]; then
    echo "program output:"
    cat "$workdir/program.log"
    kill -0 "$orcaPid" 2>/dev/null || { echo "Orca ended early:"; cat "$workdir/orca.out"; }
fi
exit "$status"
