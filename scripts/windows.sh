#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows program, torvi4islem.exe, with Debian's MinGW-w64 cross compiler; installs
# what is missing first. The last line printed is where the executable is.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh windows

cmake -S . -B build/windows-release -G Ninja --toolchain cmake/mingw-w64-x86_64.cmake \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTORVI_WARNINGS_AS_ERRORS=ON
cmake --build build/windows-release -j "$(nproc)" --target torvi4islem
echo "$PWD/build/windows-release/windows/torvi4islem.exe"
