#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test: the Linux program's once as built and
# once under AddressSanitizer and UndefinedBehaviorSanitizer, then the Windows program's under
# Wine, 64-bit and 32-bit, and the web page's.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh test

jobs=$(nproc)

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORVI_WARNINGS_AS_ERRORS=ON
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTORVI_WARNINGS_AS_ERRORS=ON \
    -DTORVI_SANITIZE=ON
cmake --build build/sanitize -j "$jobs"
ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:${ASAN_OPTIONS:-}" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}" \
    LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0:${LSAN_OPTIONS:-}" \
    ctest --test-dir build/sanitize --output-on-failure -j "$jobs"

# The Windows program, cross-built, and its tests under Wine (label windows).
cmake -S . -B build/windows -G Ninja --toolchain cmake/mingw-w64-x86_64.cmake \
    -DCMAKE_BUILD_TYPE=Release -DTORVI_WARNINGS_AS_ERRORS=ON
cmake --build build/windows -j "$jobs"
ctest --test-dir build/windows --output-on-failure -j "$jobs"

# The same for 32-bit Windows, under Wine's 32-bit side, in 32-bit prefixes as on a 32-bit
# Windows (the installer's tests, which install either program, ran above).
cmake -S . -B build/windows32 -G Ninja --toolchain cmake/mingw-w64-i686.cmake \
    -DCMAKE_BUILD_TYPE=Release -DTORVI_WARNINGS_AS_ERRORS=ON
cmake --build build/windows32 -j "$jobs"
ctest --test-dir build/windows32 --output-on-failure -j "$jobs"

# The web page, built with emscripten: the core's tests under Node and the page's in headless
# Chromium (label web).
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S . -B build/web-test -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTORVI_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build/web-test -j "$jobs"
ctest --test-dir build/web-test --output-on-failure -j "$jobs"
