#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test: the Linux program's as built, and the
# core's, the oracle's and the Qt window's once more under AddressSanitizer and
# UndefinedBehaviorSanitizer; then the Windows program's under Wine, 64-bit and 32-bit, and the
# web page's. Each step's time is printed as it ends.
set -euo pipefail
cd "$(dirname "$0")/.."

stepStart=$SECONDS
step_took() {
    echo "time: $1 took $((SECONDS - stepStart)) s"
    stepStart=$SECONDS
}

bash scripts/install-deps.sh test
step_took "installing what is missing"

jobs=$(nproc)

# The tests leave a core idle some of the time (Xvfb, Orca and the browsers waited on, one Wine
# desktop on which the window tests run one at a time): each tree after the first builds while
# the tree before it is tested, at the lowest priority, so that it takes only what the tests
# leave. Its output is shown before its own tests.
# build_beside NAME COMMAND...: runs the build in the background, in a process group of its
# own (ended with the run, should a test fail first), into build/NAME-build.log.
besidePid=""
packagesPid=""
trap 'for pid in $besidePid $packagesPid; do kill -- -"$pid" 2>/dev/null || true; done' EXIT
build_beside() {
    local name=$1
    shift
    set -m
    (
        renice -n 19 "$BASHPID" >/dev/null
        start=$SECONDS
        "$@"
        echo "time: building build/$name beside the tests took $((SECONDS - start)) s"
    ) >"build/$name-build.log" 2>&1 &
    besidePid=$!
    set +m
}
# wait_beside NAME: waits for that build, shows its output, and stops the run if it failed.
wait_beside() {
    local status=0
    wait "$besidePid" || status=$?
    besidePid=""
    step_took "waiting for build/$1"
    cat "build/$1-build.log"
    if [ "$status" -ne 0 ]; then
        echo "FAIL: building build/$1 (exit code $status)"
        exit 1
    fi
}

build_sanitize() {
    cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTORVI_WARNINGS_AS_ERRORS=ON \
        -DTORVI_SANITIZE=ON &&
        cmake --build build/sanitize -j "$jobs"
}
build_windows() {
    cmake -S . -B build/windows -G Ninja --toolchain cmake/mingw-w64-x86_64.cmake \
        -DCMAKE_BUILD_TYPE=Release -DTORVI_WARNINGS_AS_ERRORS=ON &&
        cmake --build build/windows -j "$jobs"
}
build_windows32() {
    cmake -S . -B build/windows32 -G Ninja --toolchain cmake/mingw-w64-i686.cmake \
        -DCMAKE_BUILD_TYPE=Release -DTORVI_WARNINGS_AS_ERRORS=ON &&
        cmake --build build/windows32 -j "$jobs"
}
# The web page, built with emscripten, its npm packages among it; it and its tests take Debian's
# Node modules.
webNodePath=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
build_web() {
    export NODE_PATH=$webNodePath
    emcmake cmake -S . -B build/web-test -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DTORVI_WARNINGS_AS_ERRORS=ON >/dev/null &&
        cmake --build build/web-test -j "$jobs"
}

# The web tests' npm packages come over the network, which a build beside the tests would wait
# on late in the run: they are fetched now, beside the builds, into the web tree.
fetch_web_packages() {
    export NODE_PATH=$webNodePath
    emcmake cmake -S . -B build/web-test -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DTORVI_WARNINGS_AS_ERRORS=ON >/dev/null &&
        cmake --build build/web-test --target torvi-web-test-packages
}
mkdir -p build
set -m
(
    renice -n 19 "$BASHPID" >/dev/null
    fetch_web_packages
) >build/web-packages.log 2>&1 &
packagesPid=$!
set +m

# The Linux program and its tests.
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORVI_WARNINGS_AS_ERRORS=ON
cmake --build build/test -j "$jobs"
step_took "building build/test"
build_beside sanitize build_sanitize
ctest --test-dir build/test --output-on-failure -j "$jobs"
step_took "testing build/test"

# The tests where the sanitizers have code of ours to watch: the core's, the oracle's and the Qt
# window's (the end-to-end tests on Xvfb are not built here, the package and licence checks
# are the plain build's).
wait_beside sanitize
build_beside windows build_windows
ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:${ASAN_OPTIONS:-}" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}" \
    LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0:${LSAN_OPTIONS:-}" \
    ctest --test-dir build/sanitize --output-on-failure -j "$jobs" \
    --label-regex '^(core|oracle|qt)$'
step_took "testing build/sanitize"

# The Windows program, cross-built, and its tests under Wine (label windows).
wait_beside windows
build_beside windows32 build_windows32
ctest --test-dir build/windows --output-on-failure -j "$jobs"
step_took "testing build/windows"

# The same for 32-bit Windows, under Wine's 32-bit side, in 32-bit prefixes as on a 32-bit
# Windows (the installer's tests, which install either program, ran above).
wait_beside windows32
status=0
wait "$packagesPid" || status=$?
packagesPid=""
step_took "waiting for the web tests' npm packages"
cat build/web-packages.log
if [ "$status" -ne 0 ]; then
    echo "FAIL: fetching the web tests' npm packages (exit code $status)"
    exit 1
fi
build_beside web-test build_web
ctest --test-dir build/windows32 --output-on-failure -j "$jobs"
step_took "testing build/windows32"

# The web page's tests: the core's under Node and the page's in headless Chromium and Firefox
# (label web).
wait_beside web-test
export NODE_PATH=$webNodePath
ctest --test-dir build/web-test --output-on-failure -j "$jobs"
step_took "testing build/web-test"
