#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Benchmarks the program against a floor (the least Qt Widgets program: one window, one button),
# both built here in Release with the same flags and run turn about under one Xvfb server.
# Every figure is a median over BENCH_RUNS runs (at least 15; 21 by default), with its minimum
# and maximum. Not a test: it prints figures and judges nothing.
set -euo pipefail
cd "$(dirname "$0")/.."

# shellcheck source=bench/lib.sh
source bench/lib.sh

bash scripts/install-deps.sh bench

oursBuild=build/bench-release
floorBuild=build/bench-floor
toolsBuild=build/bench-tools
mkdir -p "$toolsBuild"
if ! {
    cmake -S . -B "$oursBuild" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF &&
        cmake --build "$oursBuild" &&
        cmake -S bench/floor -B "$floorBuild" -G Ninja -DCMAKE_BUILD_TYPE=Release &&
        cmake --build "$floorBuild"
} >"$toolsBuild/build.log" 2>&1; then
    cat "$toolsBuild/build.log" >&2
    exit 1
fi
cc -O2 -Wall -Wextra -o "$toolsBuild/xwatch" bench/xwatch.c -lX11 -lXdamage -lXtst

ours=$oursBuild/qt/app/torvi4islem
floor=$floorBuild/torvi-floor

# The compile flags of each main.cpp, as the build files give them.
mainFlags() {
    awk '/^build .*main\.cpp\.o:/ { found = 1; next }
         found && /^  FLAGS = / { sub(/^  FLAGS = /, ""); print; exit }' "$1/build.ninja"
}
oursFlags=$(mainFlags "$oursBuild")
floorFlags=$(mainFlags "$floorBuild")

work=$(mktemp -d)
xvfbPid=
cleanup() {
    if [ -n "$xvfbPid" ]; then
        kill "$xvfbPid" 2>/dev/null || true
        wait "$xvfbPid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

start_bench_xvfb

# The same quiet environment for both programs.
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# No session bus: without this, each start forks to try to launch one, at a random moment.
export DBUS_SESSION_BUS_ADDRESS=disabled:
unset SESSION_MANAGER QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS \
    QT_AUTO_SCREEN_SCALE_FACTOR QT_FONT_DPI QT_IM_MODULE QT_DEBUG_PLUGINS QT_LOGGING_RULES \
    QT_ACCESSIBILITY

# Where each program is clicked, in its window's client coordinates: the key (the first
# keypad's "1"; the floor's button) and the rectangle that must repaint after it (the first
# operand box; the button itself), and the verdict button (the floor's button again).
oursArgs=(--main "Pelmo - " --key 41,61 --target 58,184,89,21 --dialog 210,271
    --dialog-title "Torvi 4 İşlem Alıştırması")
floorArgs=(--main "Floor - " --key 210,271 --target 19,259,382,25 --dialog 210,271
    --dialog-title "Floor dialog")

sessionFailed() {
    echo "A session of the $1 program failed; what it and the watcher wrote:" >&2
    tail -n 20 "$work/$1.stderr" >&2
    exit 1
}

# One session: appends the figures to NAME.times, or with "memory" the peak resident set
# measured by time(1) to NAME.memory.
session() {
    local name=$1 kind=$2 program args
    if [ "$name" = ours ]; then
        program=$ours
        args=("${oursArgs[@]}")
    else
        program=$floor
        args=("${floorArgs[@]}")
    fi
    if [ "$kind" = memory ]; then
        "$toolsBuild/xwatch" "${args[@]}" -- /usr/bin/time -v -o "$work/time.txt" "$program" \
            >/dev/null 2>>"$work/$name.stderr" || sessionFailed "$name"
        awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time.txt" \
            >>"$work/$name.memory"
    else
        local maps=()
        if ! [ -s "$work/$name.maps" ]; then
            maps=(--maps "$work/$name.maps")
        fi
        "$toolsBuild/xwatch" "${args[@]}" "${maps[@]}" -- "$program" \
            >>"$work/$name.times" 2>>"$work/$name.stderr" || sessionFailed "$name"
        if [ ${#maps[@]} -gt 0 ]; then
            sort -o "$work/$name.maps" "$work/$name.maps"
        fi
    fi
}

echo "Benchmark: $runs runs of each program, turn about, on display $DISPLAY"
# Warm the page cache and the font cache; not counted.
for name in floor ours; do
    session "$name" timing
    session "$name" memory
done
: >"$work/ours.times"
: >"$work/floor.times"
: >"$work/ours.memory"
: >"$work/floor.memory"

for i in $(seq "$runs"); do
    # Who goes first alternates, so that neither always follows the other.
    if [ $((i % 2)) -eq 1 ]; then order=(floor ours); else order=(ours floor); fi
    for name in "${order[@]}"; do
        session "$name" timing
    done
    for name in "${order[@]}"; do
        session "$name" memory
    done
    printf '.'
done
echo

for name in ours floor; do
    for f in startup_map startup_paint key dialog_map dialog_paint; do
        field "$name" "$f" >"$work/$name.$f"
    done
    awk '{ printf "%.2f\n", $1 / 1024 }' "$work/$name.memory" >"$work/$name.mib"
done

echo
printf '%-34s %-29s  %-29s  %6s  %s\n' "figure" "ours: median (min..max)" \
    "floor: median (min..max)" "ratio" "target"
row "start-up to window mapped" ms "ratio <= 1.25" startup_map
row "start-up to window painted" ms "" startup_paint
row "peak resident memory" MiB "ratio <= 1.10" mib
row "key click to box repainted" ms "" key
row "verdict click to dialog mapped" ms "ours <= 30 ms" dialog_map
row "verdict click to dialog painted" ms "" dialog_paint

oursSize=$(stat -c %s "$ours")
floorSize=$(stat -c %s "$floor")
oursLibs=$(wc -l <"$work/ours.maps")
floorLibs=$(wc -l <"$work/floor.maps")
awk -v o="$oursSize" -v f="$floorSize" 'BEGIN {
    printf "%-34s %9.1f %21s  %9.1f %21s  %6.2f\n", "executable size (KiB)", o / 1024, "",
        f / 1024, "", o / f }'
awk -v o="$oursLibs" -v f="$floorLibs" 'BEGIN {
    printf "%-34s %9d %21s  %9d %21s  %6.2f\n", "shared objects loaded (count)", o, "", f, "",
        o / f }'

echo
echo "Times from process start (or from the button's release) to the X event: MapNotify for"
echo "\"mapped\", the first XDamage report for \"painted\". Memory: time -v, maximum resident set"
echo "size, over the same session (start, key click, dialog, close). No session bus."
echo
if [ "$oursFlags" = "$floorFlags" ]; then
    echo "Compile flags, the same for both: $oursFlags"
else
    echo "Compile flags differ: ours: $oursFlags; floor: $floorFlags"
fi
echo
echo "Shared objects the program has mapped once its dialog shows (* = not in the floor's):"
while read -r lib; do
    if grep -qxF "$lib" "$work/floor.maps"; then mark=" "; else mark="*"; fi
    echo "  $mark $lib"
done <"$work/ours.maps"
onlyFloor=$(comm -13 "$work/ours.maps" "$work/floor.maps")
echo "In the floor's but not in the program's: ${onlyFloor:-none}"
if [ -s "$work/ours.stderr" ] || [ -s "$work/floor.stderr" ]; then
    echo
    echo "What the programs wrote on stderr (first lines):"
    sort "$work/ours.stderr" "$work/floor.stderr" | uniq -c | sort -rn | head -n 5
fi

# The Windows program's figures, under Wine: bench/run-windows.sh. BENCH_WINDOWS=0 leaves them out.
if [ "${BENCH_WINDOWS:-1}" != 0 ]; then
    bash bench/run-windows.sh
fi
