# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-builds the Windows program on Debian with MinGW-w64 (g++-mingw-w64-x86-64).
#   cmake -S . -B build/windows --toolchain cmake/mingw-w64-x86_64.cmake
# The tests run under Wine: ctest starts each Windows executable through wine-run.sh.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(triple x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
