#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# From a fresh clone: installs what is missing, cross-builds the Windows program in Release for
# 64-bit and for 32-bit Windows and makes the installer of both, the two portable archives and
# the two Windows Installer packages; prints their paths last:
#   build/windows-package/torvi4islem-1.0.0.0-setup.exe
#   build/windows-package/torvi4islem-1.0.0.0-windows-x64.zip
#   build/windows-package/torvi4islem-1.0.0.0-windows-x86.zip
#   build/windows-package/torvi4islem-1.0.0.0-x64.msi
#   build/windows-package/torvi4islem-1.0.0.0-x86.msi
# Given a certificate, every program, installer and package signed (see
# windows/installer/sign.sh):
#   TORVI_SIGN_PKCS12=FILE.pfx TORVI_SIGN_PASSWORD=... [TORVI_SIGN_TIMESTAMP=URL] windows-package.sh
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh windows-package
build=build/windows-package
cmake -S . -B "$build" -G Ninja --toolchain cmake/mingw-w64-x86_64.cmake \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build "$build"
cmake -S . -B "$build/x86" -G Ninja --toolchain cmake/mingw-w64-i686.cmake \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build "$build/x86"
bash windows/installer/make-packages.sh "$build/windows/torvi4islem.exe" \
    "$build/x86/windows/torvi4islem.exe" windows/torvi4islem.rc icons/MAINICON.ico LICENSE "$build"
