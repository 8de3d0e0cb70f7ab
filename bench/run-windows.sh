#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows figures: the Windows program against a floor (bench/windows: the least Windows-API
# program, one fixed window and one button), both cross-built here in Release with the same
# flags, for 64-bit and for 32-bit Windows, each pair run turn about in one Wine prefix of its
# Windows on one Xvfb server, timed by bench/xwatch.c from X events. Then the sizes of the
# executables, the installer and the portable archives, and the executables' import lists. Every figure is a median over BENCH_RUNS runs (at least 15; 21 by
# default), with its minimum and maximum. Not a test: it prints figures and judges nothing.
# bench/run.sh runs it after the Linux figures.
set -euo pipefail
cd "$(dirname "$0")/.."

# shellcheck source=bench/lib.sh
source bench/lib.sh

# Every step says what failed, with the last lines it wrote.
step() { # step WHAT COMMAND...
    local what=$1 code=0
    shift
    "$@" >"$out/step.log" 2>&1 || code=$?
    if [ "$code" -ne 0 ]; then
        echo "bench/run-windows.sh: $what failed (exit code $code); its last lines:" >&2
        tail -n 30 "$out/step.log" >&2
        exit 1
    fi
}

bash scripts/install-deps.sh bench || {
    echo "bench/run-windows.sh: installing what the benchmark needs failed" \
        "(bash scripts/install-deps.sh bench)" >&2
    exit 1
}

out=build/bench-windows
mkdir -p "$out"
# The program and its floor for 64-bit (x64) and for 32-bit (x86) Windows.
archs=(x64 x86)
declare -A toolchain=([x64]=$PWD/cmake/mingw-w64-x86_64.cmake [x86]=$PWD/cmake/mingw-w64-i686.cmake)
# The 32-bit pair runs in a 32-bit prefix, as on a 32-bit Windows.
declare -A wineArch=([x64]=win64 [x86]=win32)
declare -A ours floor oursFlags floorFlags
# The compile flags and definitions of each main.cpp, as the build files give them.
mainFlags() {
    awk '/^build .*main\.cpp\.obj:/ { found = 1; next }
         found && /^  (DEFINES|FLAGS) = / { sub(/^  /, ""); printf "%s ", $0 }
         found && /^build / { exit }' "$1/build.ninja"
}
for arch in "${archs[@]}"; do
    step "configuring the $arch program" cmake -S . -B "$out/program-$arch" -G Ninja \
        --toolchain "${toolchain[$arch]}" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
    step "building the $arch program" cmake --build "$out/program-$arch"
    step "configuring the $arch floor (bench/windows)" cmake -S bench/windows -B "$out/floor-$arch" \
        -G Ninja --toolchain "${toolchain[$arch]}" -DCMAKE_BUILD_TYPE=Release
    step "building the $arch floor (bench/windows)" cmake --build "$out/floor-$arch"
    ours[$arch]=$out/program-$arch/windows/torvi4islem.exe
    floor[$arch]=$out/floor-$arch/torvi-floor.exe
    oursFlags[$arch]=$(mainFlags "$out/program-$arch")
    floorFlags[$arch]=$(mainFlags "$out/floor-$arch")
done
step "making the installer and the portable archives" bash windows/installer/make-packages.sh \
    "${ours[x64]}" "${ours[x86]}" windows/torvi4islem.rc icons/MAINICON.ico LICENSE "$out/packages"
step "building the X event watcher (bench/xwatch.c)" \
    cc -O2 -Wall -Wextra -o "$out/xwatch" bench/xwatch.c -lX11 -lXdamage -lXtst

setup=$(ls "$out"/packages/torvi4islem-*-setup.exe)
declare -A portable=([x64]=$(ls "$out"/packages/torvi4islem-*-windows-x64.zip)
    [x86]=$(ls "$out"/packages/torvi4islem-*-windows-x86.zip))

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
export WINEDEBUG=-all HOME=$PWD/$out/home LC_ALL=C.UTF-8
# No prompts for .NET or a browser engine.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
mkdir -p "$HOME"

echo
echo "Windows figures: $runs runs of each program under $(wine --version), turn about, on display $DISPLAY"

# measure ARCH: the program and its floor of ARCH, turn about, in one Wine prefix of that
# Windows whose server is kept running between the runs, so that neither pays for starting
# Wine's own services. Writes $work/{ours,floor}.ARCH.times.
measure() {
    local arch=$1
    export WINEPREFIX=$PWD/$out/prefix-$arch WINEARCH=${wineArch[$arch]}
    # The server wants its prefix's folder; a fresh clone has none yet.
    mkdir -p "$WINEPREFIX"
    wineserver -k 2>/dev/null || true
    step "starting the Wine server of the $arch prefix (wineserver -p)" wineserver -p
    step "making the $arch Wine prefix (wineboot --init)" wine wineboot --init

    # Wine draws the frame itself (there is no window manager), so the X window is the whole
    # window; the click points are in client coordinates plus the frame's left and top. Both
    # programs have the same frame: a tool window with a client of 429 x 307.
    wine "${floor[$arch]}" >/dev/null 2>&1 &
    local floorPid=$! geometry= id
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
        echo "bench/run-windows.sh: the $arch floor's window did not show within ten seconds" >&2
        exit 1
    }
    local width height
    width=$(sed -n 's/^WIDTH=//p' <<<"$geometry")
    height=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
    left=$(((width - 429) / 2))
    top=$((height - 307 - left))

    # The same points as the Linux figures: the first keypad's "1" and the first operand box,
    # and "DOĞRU MU?"; the floor's button for all three.
    oursArgs=(--main "Pelmo - " --key "$(at 41 61)" --target "$(at 58 184 89 21)"
        --dialog "$(at 210 271)" --dialog-title "Torvi 4 İşlem Alıştırması")
    floorArgs=(--main "Floor - " --key "$(at 210 271)" --target "$(at 19 259 382 25)"
        --dialog "$(at 210 271)" --dialog-title "Floor dialog")

    # Warm the page cache and Wine's; not counted.
    session floor "$arch"
    session ours "$arch"
    : >"$work/ours.$arch.times"
    : >"$work/floor.$arch.times"
    local i name order
    for i in $(seq "$runs"); do
        if [ $((i % 2)) -eq 1 ]; then order=(floor ours); else order=(ours floor); fi
        for name in "${order[@]}"; do
            session "$name" "$arch"
        done
        printf '.'
    done
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    echo " $arch done"
}

at() { # at X Y [W H]: client coordinates as X window coordinates
    local point="$(($1 + left)),$(($2 + top))"
    if [ $# -eq 4 ]; then point+=",$3,$4"; fi
    echo "$point"
}

session() { # session NAME ARCH: appends one line of figures to NAME.ARCH.times
    local program args
    if [ "$1" = ours ]; then
        program=${ours[$2]}
        args=("${oursArgs[@]}")
    else
        program=${floor[$2]}
        args=("${floorArgs[@]}")
    fi
    "$out/xwatch" "${args[@]}" -- wine "$program" >>"$work/$1.$2.times" 2>>"$work/$1.$2.stderr" || {
        echo "bench/run-windows.sh: a session of the $2 $1 program ($program) failed; what it and" \
            "the watcher wrote:" >&2
        tail -n 20 "$work/$1.$2.stderr" >&2
        exit 1
    }
}

for arch in "${archs[@]}"; do
    measure "$arch"
    for name in ours floor; do
        for f in startup_map startup_paint key dialog_map dialog_paint; do
            field "$name.$arch" "$f" >"$work/$name.$arch.$f"
        done
        field "$name.$arch" maxrss_kb | awk '{ printf "%.2f\n", $1 / 1024 }' >"$work/$name.$arch.mib"
    done
done

echo
printf '%-34s %-29s  %-29s  %6s  %s\n' "figure (Windows, under Wine)" "ours: median (min..max)" \
    "floor: median (min..max)" "ratio" "target"
# Each figure of the 64-bit pair, then the same of the 32-bit one.
figure() { # figure LABEL UNIT TARGET FIGURE
    for arch in "${archs[@]}"; do
        row "$arch $1" "$2" "$3" "$arch.$4"
    done
}
figure "start-up, window mapped" ms "" startup_map
figure "start-up, first frame" ms "ratio <= 1.10" startup_paint
figure "peak resident memory" MiB "ratio <= 1.10" mib
figure "key click to box repainted" ms "" key
figure "verdict to dialog mapped" ms "" dialog_map
figure "verdict to dialog painted" ms "" dialog_paint
size() {
    awk -v l="$1" -v s="$(stat -c %s "$2")" -v t="$4" -v f="${3:-}" 'BEGIN {
        if (f == "") printf "%-34s %9.1f %21s  %9s %21s  %6s  %s\n", l " (KiB)", s / 1024, "", "", "", "", t
        else printf "%-34s %9.1f %21s  %9.1f %21s  %6.2f  %s\n", l " (KiB)", s / 1024, "", f / 1024, "",
            s / f, t }'
}
for arch in "${archs[@]}"; do
    size "$arch executable size" "${ours[$arch]}" "$(stat -c %s "${floor[$arch]}")" "ours <= 1024 KiB"
done
size "installer size, both programs" "$setup" "" ""
for arch in "${archs[@]}"; do
    size "$arch portable archive size" "${portable[$arch]}" "" ""
done

echo "(the installer $(basename "$setup"), the archives $(basename "${portable[x64]}") and" \
    "$(basename "${portable[x86]}"))"
echo
echo "x64: the 64-bit program and floor in a 64-bit prefix; x86: the 32-bit ones in a 32-bit prefix"
echo "(WINEARCH=win32), as on a 32-bit Windows."
echo "Times from the start of \"wine program.exe\" (or from the button's release) to the X event:"
echo "MapNotify for \"mapped\", the first XDamage report for \"first frame\" and \"painted\"."
echo "Memory: the peak resident set (wait4's ru_maxrss) of the program's own process, which the"
echo "wine loader becomes; Wine's shared services (wineserver, explorer, services) run for"
echo "both and are not counted. Wine's server stays up between runs."
echo
for arch in "${archs[@]}"; do
    if [ "${oursFlags[$arch]}" = "${floorFlags[$arch]}" ]; then
        echo "$arch compile flags, the same for both: ${oursFlags[$arch]}"
    else
        echo "$arch compile flags differ: ours: ${oursFlags[$arch]}; floor: ${floorFlags[$arch]}"
    fi
done
imports() { x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p' | tr '\n' ' '; }
for arch in "${archs[@]}"; do
    echo "DLLs the $arch program imports: $(imports "${ours[$arch]}")"
    echo "DLLs the $arch floor imports:   $(imports "${floor[$arch]}")"
done
stderrs=("$work"/*.stderr)
if [ -e "${stderrs[0]}" ] && [ -n "$(cat "${stderrs[@]}")" ]; then
    echo
    echo "What the programs wrote on stderr (first lines):"
    sort "${stderrs[@]}" | uniq -c | sort -rn | head -n 5
fi
