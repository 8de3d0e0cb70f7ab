# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-builds the Windows program for 32-bit Windows on Debian with MinGW-w64
# (g++-mingw-w64-i686): the same sources and tests as cmake/mingw-w64-x86_64.cmake.
#   cmake -S . -B build/windows32 --toolchain cmake/mingw-w64-i686.cmake
# The tests run under Wine's 32-bit side (wine32): ctest starts each Windows executable through
# wine-run.sh.
set(CMAKE_SYSTEM_PROCESSOR x86)
set(triple i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
