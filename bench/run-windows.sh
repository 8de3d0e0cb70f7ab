#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows figures: the Windows program against a floor (bench/windows: the least Windows-API
# program, one fixed window and one button), both cross-built here in Release with the same
# flags and run turn about under one Wine on one Xvfb server, timed by bench/xwatch.c from X
# events. Then the sizes of the executable, the installer and the portable archive, and the
# executables' import lists. Every figure is a median over BENCH_RUNS runs (at least 15; 21 by
# default), with its minimum and maximum. Not a test: it prints figures and judges nothing.
# bench/run.sh runs it after the Linux figures.
set -euo pipefail
cd "$(dirname "$0")/.."

# shellcheck source=bench/lib.sh
source bench/lib.sh

bash scripts/install-deps.sh bench

out=build/bench-windows
oursBuild=$out/program
floorBuild=$out/floor
toolchain=$PWD/cmake/mingw-w64-x86_64.cmake
mkdir -p "$out"
if ! {
    cmake -S . -B "$oursBuild" -G Ninja --toolchain "$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DBUILD_TESTING=OFF &&
        cmake --build "$oursBuild" &&
        cmake -S bench/windows -B "$floorBuild" -G Ninja --toolchain "$toolchain" \
            -DCMAKE_BUILD_TYPE=Release &&
        cmake --build "$floorBuild" &&
        bash windows/installer/make-packages.sh "$oursBuild/windows/torvi4islem.exe" \
            windows/torvi4islem.rc icons/MAINICON.ico LICENSE "$out/packages"
} >"$out/build.log" 2>&1; then
    cat "$out/build.log" >&2
    exit 1
fi
cc -O2 -Wall -Wextra -o "$out/xwatch" bench/xwatch.c -lX11 -lXdamage -lXtst

ours=$oursBuild/windows/torvi4islem.exe
floor=$floorBuild/torvi-floor.exe
setup=$(ls "$out"/packages/torvi4islem-*-setup.exe)
portable=$(ls "$out"/packages/torvi4islem-*-windows-x64.zip)

# The compile flags and definitions of each main.cpp, as the build files give them.
mainFlags() {
    awk '/^build .*main\.cpp\.obj:/ { found = 1; next }
         found && /^  (DEFINES|FLAGS) = / { sub(/^  /, ""); printf "%s ", $0 }
         found && /^build / { exit }' "$1/build.ninja"
}
oursFlags=$(mainFlags "$oursBuild")
floorFlags=$(mainFlags "$floorBuild")

work=$(mktemp -d)
xvfbPid=
cleanup() {
    if [ -n "${WINEPREFIX:-}" ]; then wineserver -k 2>/dev/null || true; fi
    if [ -n "$xvfbPid" ]; then
        kill "$xvfbPid" 2>/dev/null || true
        wait "$xvfbPid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

start_bench_xvfb

# One Wine prefix for both, its server kept running between the runs, so that neither pays for
# starting Wine's own services; no prompts for .NET or a browser engine.
export WINEPREFIX=$PWD/$out/prefix WINEDEBUG=-all HOME=$PWD/$out/home LC_ALL=C.UTF-8
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
mkdir -p "$HOME"
wineserver -k 2>/dev/null || true
wineserver -p >/dev/null 2>&1
wineboot --init >"$work/wineboot.log" 2>&1

# Wine draws the frame itself (there is no window manager), so the X window is the whole
# window; the click points are in client coordinates plus the frame's left and top. Both
# programs have the same frame: a tool window with a client of 429 x 307.
wine "$floor" >/dev/null 2>&1 &
floorPid=$!
geometry=
for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name '^Floor - ' 2>/dev/null | head -n 1) || true
    if [ -n "$id" ]; then
        geometry=$(xdotool getwindowgeometry --shell "$id")
        break
    fi
    sleep 0.05
done
kill "$floorPid" 2>/dev/null || true
wait "$floorPid" 2>/dev/null || true
[ -n "$geometry" ] || {
    echo "the floor's window did not show" >&2
    exit 1
}
width=$(sed -n 's/^WIDTH=//p' <<<"$geometry")
height=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
left=$(((width - 429) / 2))
top=$((height - 307 - left))
at() { # at X Y [W H]: client coordinates as X window coordinates
    local point="$(($1 + left)),$(($2 + top))"
    if [ $# -eq 4 ]; then point+=",$3,$4"; fi
    echo "$point"
}

# The same points as the Linux figures: the first keypad's "1" and the first operand box, and
# "DOĞRU MU?"; the floor's button for all three.
oursArgs=(--main "Pelmo - " --key "$(at 41 61)" --target "$(at 58 184 89 21)"
    --dialog "$(at 210 271)" --dialog-title "Torvi 4 İşlem Alıştırması")
floorArgs=(--main "Floor - " --key "$(at 210 271)" --target "$(at 19 259 382 25)"
    --dialog "$(at 210 271)" --dialog-title "Floor dialog")

session() { # session NAME: appends one line of figures to NAME.times
    local program args
    if [ "$1" = ours ]; then
        program=$ours
        args=("${oursArgs[@]}")
    else
        program=$floor
        args=("${floorArgs[@]}")
    fi
    "$out/xwatch" "${args[@]}" -- wine "$program" >>"$work/$1.times" 2>>"$work/$1.stderr" || {
        echo "A session of the $1 program failed; what it and the watcher wrote:" >&2
        tail -n 20 "$work/$1.stderr" >&2
        exit 1
    }
}

echo
echo "Windows figures: $runs runs of each program under $(wine --version), turn about, on display $DISPLAY"
# Warm the page cache and Wine's; not counted.
for name in floor ours; do
    session "$name"
done
: >"$work/ours.times"
: >"$work/floor.times"
for i in $(seq "$runs"); do
    if [ $((i % 2)) -eq 1 ]; then order=(floor ours); else order=(ours floor); fi
    for name in "${order[@]}"; do
        session "$name"
    done
    printf '.'
done
echo

for name in ours floor; do
    for f in startup_map startup_paint key dialog_map dialog_paint; do
        field "$name" "$f" >"$work/$name.$f"
    done
    field "$name" maxrss_kb | awk '{ printf "%.2f\n", $1 / 1024 }' >"$work/$name.mib"
done

echo
printf '%-34s %-29s  %-29s  %6s  %s\n' "figure (Windows, under Wine)" "ours: median (min..max)" \
    "floor: median (min..max)" "ratio" "target"
row "start-up to window mapped" ms "" startup_map
row "start-up to first frame" ms "ratio <= 1.10" startup_paint
row "peak resident memory" MiB "ratio <= 1.10" mib
row "key click to box repainted" ms "" key
row "verdict click to dialog mapped" ms "" dialog_map
row "verdict click to dialog painted" ms "" dialog_paint
size() {
    awk -v l="$1" -v s="$(stat -c %s "$2")" -v t="$4" -v f="${3:-}" 'BEGIN {
        if (f == "") printf "%-34s %9.1f %21s  %9s %21s  %6s  %s\n", l " (KiB)", s / 1024, "", "", "", "", t
        else printf "%-34s %9.1f %21s  %9.1f %21s  %6.2f  %s\n", l " (KiB)", s / 1024, "", f / 1024, "",
            s / f, t }'
}
size "executable size" "$ours" "$(stat -c %s "$floor")" "ours <= 1024 KiB"
size "installer size" "$setup" "" ""
size "portable archive size" "$portable" "" ""

echo "(the installer $(basename "$setup"), the archive $(basename "$portable"))"
echo
echo "Times from the start of \"wine program.exe\" (or from the button's release) to the X event:"
echo "MapNotify for \"mapped\", the first XDamage report for \"first frame\" and \"painted\"."
echo "Memory: the peak resident set (wait4's ru_maxrss) of the program's own process, which the"
echo "wine loader becomes; Wine's shared services (wineserver, explorer, services) run for"
echo "both and are not counted. Wine's server stays up between runs."
echo
if [ "$oursFlags" = "$floorFlags" ]; then
    echo "Compile flags, the same for both: $oursFlags"
else
    echo "Compile flags differ: ours: $oursFlags; floor: $floorFlags"
fi
imports() { x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p' | tr '\n' ' '; }
echo "DLLs the program imports: $(imports "$ours")"
echo "DLLs the floor imports:   $(imports "$floor")"
if [ -s "$work/ours.stderr" ] || [ -s "$work/floor.stderr" ]; then
    echo
    echo "What the programs wrote on stderr (first lines):"
    sort "$work/ours.stderr" "$work/floor.stderr" | uniq -c | sort -rn | head -n 5
fi
