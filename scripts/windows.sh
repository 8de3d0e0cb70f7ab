#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows program, torvi4islem.exe, for 64-bit and for 32-bit Windows with Debian's
# MinGW-w64 cross compilers; installs what is missing first. The last two lines printed are where
# the two executables are, the 64-bit one first.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh windows

cmake -S . -B build/windows-release -G Ninja --toolchain cmake/mingw-w64-x86_64.cmake \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTORVI_WARNINGS_AS_ERRORS=ON
cmake --build build/windows-release -j "$(nproc)" --target torvi4islem
cmake -S . -B build/windows-release32 -G Ninja --toolchain cmake/mingw-w64-i686.cmake \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTORVI_WARNINGS_AS_ERRORS=ON
cmake --build build/windows-release32 -j "$(nproc)" --target torvi4islem
echo "$PWD/build/windows-release/windows/torvi4islem.exe"
echo "$PWD/build/windows-release32/windows/torvi4islem.exe"
