#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one Windows executable of a build folder under that folder's Wine session (see
# wine-session.sh), or, with no session started, under a Wine prefix of the build folder on the
# caller's display. The exit code is the program's.
set -euo pipefail
# The tools' messages and letters as on any machine, whatever the caller's locale.
export LC_ALL=C.UTF-8
unset LANGUAGE
exe=$1
shift
# shellcheck source=tests/windows/wine-loader.sh
source "$(dirname "$0")/wine-loader.sh"
dir=$(cd "$(dirname "$exe")" && pwd)
while [ "$dir" != / ] && [ ! -f "$dir/CMakeCache.txt" ]; do
    dir=$(dirname "$dir")
done
build=$dir
export WINEPREFIX=$build/wine-prefix WINEDEBUG=-all
# No prompts for .NET or a browser engine, and no menu entries written into the caller's home.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
if [ -f "$build/wine-display" ]; then
    read -r display _ <"$build/wine-display"
    export DISPLAY=$display
fi
exec "$(wine_loader "$exe")" "$exe" "$@"
