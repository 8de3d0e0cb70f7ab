#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang++ (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each from its seed corpus for a bounded number of runs and time. The main build uses
# g++, so this builds apart from it. Exits 77, which CTest reads as skipped, without clang++.
#
#   run-fuzz.sh [--build-dir DIR] [--runs N] [--max-total-time SECONDS] [TARGET...]
#
# TARGET is text_to_integer or check (both by default). Inputs that the fuzzer finds are kept in
# DIR/corpus/TARGET, the committed seeds are only read; a failing input is saved in
# DIR/artifacts/TARGET/ and can be replayed by passing that file to DIR/fuzz_TARGET.
set -euo pipefail
# The tools' messages and letters as on any machine, whatever the caller's locale.
export LC_ALL=C.UTF-8
unset LANGUAGE

here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"

buildDir="$root/build/fuzz"
runs=1000000
maxTotalTime=40
targets=()
while [ $# -gt 0 ]; do
    case "$1" in
    --build-dir) buildDir="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --max-total-time) maxTotalTime="$2"; shift 2 ;;
    -h | --help) sed -n '2,10p' "$0"; exit 0 ;;
    -*) echo "run-fuzz.sh: unknown option $1" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
    esac
done
if [ ${#targets[@]} -eq 0 ]; then
    targets=(text_to_integer check)
fi

cxx="${TORVI_FUZZ_CXX:-clang++}"
if ! command -v "$cxx" >/dev/null 2>&1; then
    echo "$cxx not found: fuzzing skipped (install-deps.sh test installs it)"
    exit 77
fi

flags=(
    -std=c++20 -g -O1 -fno-omit-frame-pointer
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all
    -Wall -Wextra -Wpedantic -Werror
    -I"$root" -I"$root/tests/oracle"
)
# The production code and the oracle are compiled into every target, as they are small.
sources=(
    "$root"/drill/*.cpp
    "$root/tests/oracle/ReferenceConversion.cpp"
    "$root/tests/oracle/ReferenceCheck.cpp"
    "$root/tests/oracle/CheckComparison.cpp"
)

mkdir -p "$buildDir"
for target in "${targets[@]}"; do
    if [ ! -f "$here/fuzz_$target.cpp" ]; then
        echo "run-fuzz.sh: no fuzz target $target" >&2
        exit 2
    fi
    echo "== building fuzz_$target"
    "$cxx" "${flags[@]}" "$here/fuzz_$target.cpp" "${sources[@]}" -o "$buildDir/fuzz_$target"
done

export ASAN_OPTIONS="detect_leaks=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"

for target in "${targets[@]}"; do
    work="$buildDir/corpus/$target"
    artifacts="$buildDir/artifacts/$target/"
    mkdir -p "$work" "$artifacts"
    echo "== running fuzz_$target: at most $runs runs or $maxTotalTime s"
    "$buildDir/fuzz_$target" -runs="$runs" -max_total_time="$maxTotalTime" \
        -dict="$here/$target.dict" -artifact_prefix="$artifacts" -print_final_stats=1 \
        "$work" "$here/corpus/$target" 2>"$buildDir/$target.log" || {
        tail -n 60 "$buildDir/$target.log"
        echo "fuzz_$target failed; the input is in $artifacts" >&2
        exit 1
    }
    grep -E '^(Done|stat::number_of_executed_units|stat::average_exec_per_sec)' \
        "$buildDir/$target.log" | sed "s/^/fuzz_$target: /"
done
