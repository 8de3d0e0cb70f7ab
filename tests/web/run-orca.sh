#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a blind pupil hears on the page: Orca, the screen reader, with Firefox ESR or Chromium on
# the page served from 127.0.0.1, under Xvfb with a home, session bus, accessibility bus and
# speech server of their own; the page driven by real key presses and what Orca says read off
# its debug log and checked step by step (check_orca_page.py).
#   run-orca.sh firefox|chromium [--record]
# TORVI_PAGE_DIR and TORVI_FORM_JSON as for the other page tests. --record prints what Orca says
# at each step instead of checking it.
set -euo pipefail

browser=$1
mode=${2:-}
here=$(cd "$(dirname "$0")" && pwd)

case "$browser" in
firefox) browserProgram=$(command -v firefox-esr || command -v firefox || echo firefox-esr) ;;
chromium) browserProgram=$(command -v chromium || echo chromium) ;;
*)
    echo "FAIL: no browser $browser"
    exit 1
    ;;
esac

# shellcheck source=tests/lib/xvfb-lib.sh
source "$here/../lib/xvfb-lib.sh"
# shellcheck source=tests/lib/orca-lib.sh
source "$here/../lib/orca-lib.sh"
orca_check_tools "$browserProgram"
start_orca_session

status=0
/usr/bin/python3 "$here/check_orca_page.py" "$browser" "$browserProgram" "$workdir" $mode ||
    status=$?
if [ "$status" -ne 0 ]; then
    kill -0 "$orcaPid" 2>/dev/null || { echo "Orca ended early:"; cat "$workdir/orca.out"; }
fi
exit "$status"
