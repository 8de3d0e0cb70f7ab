# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced, not run, after xvfb-lib.sh: Orca, the screen reader, with a speech server of its own
# whose dummy module synthesises nothing, so that what Orca says is what its debug log says it
# handed over. start_orca_session makes the whole session (work folder, environment, X server,
# accessibility bus, Orca) and ends it as the caller exits; a caller that makes its own has its
# work folder, environment, X server and accessibility bus (start_workdir, own_environment,
# start_xvfb, start_accessibility_bus) and ends what start_orca starts with stop_orca.

orcaAtspiLauncher=/usr/libexec/at-spi-bus-launcher
orcaAtspiRegistry=/usr/libexec/at-spi2-registryd

# orca_skip MESSAGE: a test that cannot run here reports as skipped (exit code 77), but not in
# CI where Orca is installed: there a skip would hide that the test never ran.
orca_skip() {
    if [ -n "${CI:-}" ] && command -v orca >/dev/null; then
        echo "FAIL: $1 (in CI, where Orca is installed, this test must run)"
        exit 1
    fi
    echo "SKIP: $1"
    exit 77
}

# orca_check_tools TOOL...: skips unless Orca, its speech server, the accessibility bus and the
# given tools are all installed, and unless no Orca of this user runs: Orca will not start
# beside another of the same user, and ending that one (--replace) would take the user's screen
# reader away.
orca_check_tools() {
    local tool others
    for tool in Xvfb xdotool dbus-daemon dbus-send orca speech-dispatcher "$orcaAtspiLauncher" \
        "$orcaAtspiRegistry" "$@"; do
        command -v "$tool" >/dev/null || orca_skip "$tool is not installed"
    done
    if others=$(pgrep -u "$(id -u)" -x orca); then
        orca_skip "an Orca of this user is running (pid $(echo "$others" | tr '\n' ' ' | sed 's/ $//')); this test starts its own only where none runs"
    fi
}

# start_orca: the speech server, then Orca with its preferences and debug log
# ($workdir/orca.log) in the work folder; sets orcaPid and speechPid. Returns once Orca has
# said it is on; skips or fails the test when it does not come.
start_orca() {
    mkdir -p "$workdir/speechd"
    cat >"$workdir/speechd/speechd.conf" <<'CONF'
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
CONF
    local speechSocket=$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock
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

    # The customisation hook makes the debug log written line by line, as the test reads it
    # while Orca runs, and leaves the keys unechoed.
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
        grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$workdir/orca.log" 2>/dev/null && return 0
        kill -0 "$orcaPid" 2>/dev/null || break
        sleep 0.05
    done
    grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$workdir/orca.log" 2>/dev/null && return 0
    cat "$workdir/orca.out"
    # Another run's Orca that started at the same moment: each of the two then ends itself.
    if grep -q "Another screen reader process is already running" "$workdir/orca.out"; then
        orca_skip "another Orca of this user started at the same time"
    fi
    echo "FAIL: Orca did not start"
    exit 1
}

# stop_orca: ends Orca and its speech server, by their pids, and waits until they have: the
# next Orca test, seeing this Orca still ending, would take it for the user's and skip.
stop_orca() {
    local pid
    for pid in ${orcaPid:-} ${speechPid:-}; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in ${orcaPid:-} ${speechPid:-}; do
        for _ in $(seq 100); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.05
        done
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}

# start_orca_session: a work folder ($workdir), an environment of its own in it, an X server, an
# accessibility bus and Orca, all ended as the caller exits. Everything Orca, the speech server
# and the program under test read or write stays in the work folder, and what Orca says comes in
# English, whatever the caller's settings; settings that Orca would keep through dconf stay in
# memory. Orca comes before the program: a browser started after it exposes its tree.
start_orca_session() {
    start_workdir
    own_environment "$workdir"
    unset LANG
    export GSETTINGS_BACKEND=memory
    trap stop_orca_session EXIT
    start_xvfb 200 260 "$workdir/xvfb.log" || {
        echo "FAIL: no X server could be started"
        exit 1
    }
    start_accessibility_bus || {
        echo "FAIL: no session bus could be started"
        exit 1
    }
    start_orca
}

stop_orca_session() {
    stop_orca
    stop_accessibility_bus
    cleanup_workdir
}
