#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# One Windows test in a Wine session of its own, for a test that keeps a Wine server busy for
# minutes: in the shared session the other tests' processes, which their server must let end,
# waited on it as long.
#   run-own-session.sh TEST SESSION_DIR ARCH [ARGUMENTS...]
set -euo pipefail
# The tools' messages and letters as on any machine, whatever the caller's locale.
export LC_ALL=C.UTF-8
unset LANGUAGE
test=$1
session=$2
arch=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/windows/own-wine-session.sh
source "$here/own-wine-session.sh"
# shellcheck source=tests/windows/wine-loader.sh
source "$here/wine-loader.sh"

start_own_wine_session "$session" "$arch"
status=0
"$(wine_loader "$test")" "$test" "$@" || status=$?
exit "$status"
