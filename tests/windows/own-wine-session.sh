# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced, not run: a Wine session (wine-session.sh) for the calling script alone.
#   start_own_wine_session SESSION_DIR ARCH   starts it in that folder, with a fresh prefix of
#       ARCH (win64 or win32), exports its display and prefix, and ends it on exit, with the
#       program in $programPid

ownWineSessionScript=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/wine-session.sh

stop_own_wine_session() {
    if [ -n "${programPid:-}" ]; then kill "$programPid" 2>/dev/null || true; fi
    bash "$ownWineSessionScript" stop "$ownWineSession" || true
}

start_own_wine_session() {
    ownWineSession=$1
    mkdir -p "$ownWineSession"
    trap stop_own_wine_session EXIT
    bash "$ownWineSessionScript" start "$ownWineSession" "$2" >"$ownWineSession/session.log" 2>&1 || {
        cat "$ownWineSession/session.log"
        echo "FAIL: no Wine session could be started"
        exit 1
    }
    local display
    read -r display _ <"$ownWineSession/wine-display"
    export DISPLAY=$display WINEPREFIX=$ownWineSession/wine-prefix WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
}
