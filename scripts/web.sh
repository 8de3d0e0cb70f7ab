#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the web page: the core in WebAssembly with Debian's emscripten, the page's files around
# it. The page lands in build/web/page/, whole: open its index.html or serve the folder.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh web

# Debian's emcc runs its optimizer under node, which finds acorn here.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DTORVI_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build/web -j "$(nproc)"

echo "The page: $PWD/build/web/page/index.html"
echo "Open that file in a browser, or serve the folder: python3 -m http.server -d build/web/page"
