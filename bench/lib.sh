# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced, not run: what the benchmarks share. The number of runs, an X server of their own, and
# the figures' medians printed beside the floor's.

# runs: BENCH_RUNS, at least 15, 21 by default.
runs=${BENCH_RUNS:-21}
if ! [[ "$runs" =~ ^[0-9]+$ ]] || [ "$runs" -lt 15 ]; then
    echo "BENCH_RUNS must be a whole number of at least 15" >&2
    exit 2
fi

# start_bench_xvfb: Xvfb on a free display number, chosen by the server itself; sets xvfbPid and
# exports DISPLAY. The caller's $work holds its files; the caller's clean-up ends it.
start_bench_xvfb() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3>"$work/display" \
        2>"$work/xvfb.log" &
    xvfbPid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.05
    done
    if ! [ -s "$work/display" ]; then
        echo "Xvfb did not start:" >&2
        cat "$work/xvfb.log" >&2
        exit 1
    fi
    DISPLAY=":$(head -n1 "$work/display")"
    export DISPLAY
}

# field NAME KEY: the values of KEY=... over the runs in $work/NAME.times, one a line.
field() { sed -n "s/.*\\b$2=\\([0-9.]*\\).*/\\1/p" "$work/$1.times"; }

# "median min max" of numbers on standard input.
stats() {
    sort -g | awk '{ v[NR] = $1 }
        END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
              printf "%s %s %s\n", m, v[1], v[NR] }'
}

# row LABEL UNIT TARGET FIGURE: ours and the floor's FIGURE ($work/ours.FIGURE,
# $work/floor.FIGURE), each as median (min..max), and their ratio.
row() {
    local label=$1 unit=$2 target=$3 om omin omax fm fmin fmax
    read -r om omin omax <<<"$(stats <"$work/ours.$4")"
    read -r fm fmin fmax <<<"$(stats <"$work/floor.$4")"
    awk -v l="$label" -v u="$unit" -v t="$target" -v om="$om" -v omin="$omin" -v omax="$omax" \
        -v fm="$fm" -v fmin="$fmin" -v fmax="$fmax" 'BEGIN {
        printf "%-34s %9.2f (%7.2f..%7.2f)  %9.2f (%7.2f..%7.2f)  %6.2f  %s\n",
            l " (" u ")", om, omin, omax, fm, fmin, fmax, (fm > 0 ? om / fm : 0), t }'
}
