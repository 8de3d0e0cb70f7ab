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

atspiLauncher=/usr/libexec/at-spi-bus-launcher
atspiRegistry=/usr/libexec/at-spi2-registryd
for tool in Xvfb xdotool dbus-daemon dbus-send orca speech-dispatcher "$atspiLauncher" \
    "$atspiRegistry"; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done
# Orca will not start beside another Orca of the same user, and ending that one (--replace)
# would take the user's screen reader away.
if others=$(pgrep -u "$(id -u)" -x orca); then
    echo "SKIP: an Orca of this user is running (pid $(echo "$others" | tr '\n' ' '| sed 's/ $//')); this test starts its own only where none runs"
    exit 77
fi

# shellcheck source=tests/lib/xvfb-lib.sh
source "$here/../lib/xvfb-lib.sh"
start_workdir

# Everything Orca, the speech server and the program read or write stays in the work folder,
# and what Orca says comes in English, whatever the caller's settings; settings that Orca would
# keep through dconf stay in memory.
own_environment "$workdir"
unset LANG
export GSETTINGS_BACKEND=memory

stop_all() {
    local pid
    for pid in ${orcaPid:-} ${speechPid:-}; do
        kill "$pid" 2>/dev/null || true
    done
    stop_accessibility_bus
    cleanup_workdir
}
trap stop_all EXIT
start_xvfb 200 260 "$workdir/xvfb.log" || {
    echo "FAIL: no X server could be started"
    exit 1
}
start_accessibility_bus || {
    echo "FAIL: no session bus could be started"
    exit 1
}

# The speech server with its dummy module, which synthesises nothing: the speech is what
# Orca logs it hands over.
mkdir -p "$workdir/speechd"
cat >"$workdir/speechd/speechd.conf" <<'CONF'
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
CONF
speechSocket=$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock
mkdir -p "$(dirname "$speechSocket")"
speech-dispatcher --run-single --timeout 0 --config-dir "$workdir/speechd" \
    --socket-path "$speechSocket" --log-dir "$workdir/speechd" \
    --pid-file "$workdir/speechd/pid" >"$workdir/speechd.log" 2>&1 &
speechPid=$!
export SPEECHD_ADDRESS=unix_socket:$speechSocket
for _ in $(seq 100); do
    [ -S "$speechSocket" ] && break
    sleep 0.05
done

# Orca's preferences in the work folder; its customisation hook makes the debug log written
# line by line, as the test reads it while Orca runs, and leaves the keys unechoed.
mkdir -p "$workdir/orca"
cat >"$workdir/orca/orca-customizations.py" <<'PY'
import orca.debug
import orca.settings

orca.debug.debugFile.reconfigure(line_buffering=True)
orca.settings.enableKeyEcho = False
PY
orca --user-prefs "$workdir/orca" --debug-file "$workdir/orca.log" >"$workdir/orca.out" 2>&1 &
orcaPid=$!
for _ in $(seq 300); do
    grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$workdir/orca.log" 2>/dev/null && break
    kill -0 "$orcaPid" 2>/dev/null || break
    sleep 0.05
done
if ! grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$workdir/orca.log" 2>/dev/null; then
    cat "$workdir/orca.out"
    # Another run's Orca that started at the same moment: each of the two then ends itself.
    if grep -q "Another screen reader process is already running" "$workdir/orca.out"; then
        echo "SKIP: another Orca of this user started at the same time"
        exit 77
    fi
    echo "FAIL: Orca did not start"
    exit 1
fi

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
