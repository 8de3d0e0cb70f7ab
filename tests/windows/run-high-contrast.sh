#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window in high contrast: a Wine session of its own, whose prefix has its own colours for
# the first run of TEST (the table's look, the flag answered by the test, a scheme changed
# while the window is open, which Wine keeps in the prefix) and then, written to the user's
# system colours with regedit, the high-contrast black and white schemes, one run each.
#   run-high-contrast.sh TEST SESSION_DIR ARCH
set -euo pipefail
# The tools' messages and letters as on any machine, whatever the caller's locale.
export LC_ALL=C.UTF-8
unset LANGUAGE
test=$1
session=$2
arch=$3
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/windows/own-wine-session.sh
source "$here/own-wine-session.sh"
# shellcheck source=tests/windows/wine-loader.sh
source "$here/wine-loader.sh"

start_own_wine_session "$session" "$arch"
loader=$(wine_loader "$test")

status=0
echo "== the prefix's own colours"
TORVI_COLOUR_SCHEME=classic "$loader" "$test" || status=1
# What SetSysColors set lives in the Wine server, before the registry's colours, until it ends.
wineserver -k 2>/dev/null || true
wineserver -w
for scheme in black white; do
    echo "== high contrast $scheme"
    # A process reads the system colours when it starts: written before the test starts.
    wine regedit /S "$(winepath -w "$here/high-contrast-$scheme.reg")" >/dev/null 2>&1 || {
        echo "FAIL: the $scheme scheme could not be written"
        exit 1
    }
    TORVI_COLOUR_SCHEME=$scheme "$loader" "$test" || status=1
done
exit "$status"
