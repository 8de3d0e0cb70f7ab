#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program for release and makes its Debian package;
# prints the package's path last. Install it with: apt-get install ./PATH
set -euo pipefail
cd "$(dirname "$0")/.."

# The test set holds what cpack needs besides the build (dpkg-dev, file).
bash scripts/install-deps.sh test
cmake -S . -B build/package -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build/package
rm -rf build/package/deb
cpack --config build/package/CPackConfig.cmake -B build/package/deb
deb=$(find build/package/deb -maxdepth 1 -name '*.deb' | head -n 1)
[ -n "$deb" ] || {
    echo "cpack made no .deb" >&2
    exit 1
}
echo "$(pwd)/$deb"
