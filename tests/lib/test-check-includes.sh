#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The include check itself, on small trees of its own: a tree whose includes run one way
# passes, in one folder and in two; a circle through two sources, a header that includes its
# includer, a form that includes the application object, a class-library file that includes
# the unit, a circle across two folders and a name that two folders hold each fail, named.
#   test-check-includes.sh CHECK_INCLUDES
set -euo pipefail
# The tools' messages and letters as on any machine, whatever the caller's locale.
export LC_ALL=C.UTF-8
unset LANGUAGE

check=$1
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT

# The first fault ends the test.
fail() {
    echo "FAIL: $*"
    exit 1
}

# file TREE NAME INCLUDED...: a file that includes each named header of the tree; NAME may be
# in a folder of the tree.
file() {
    local tree=$1 name=$2
    shift 2
    mkdir -p "$(dirname "$workdir/$tree/$name")"
    {
        echo '#pragma once'
        echo '#include <windows.h>'
        echo '#include "drill/Errors.h"'
        for header in "$@"; do
            echo "#include \"$header\""
        done
    } >"$workdir/$tree/$name"
}

# The shape of the front-end: the main block above the application object and the unit, the
# unit above the form, everything above the helpers.
one_way() {
    local tree=$1
    file "$tree" Helper.h
    file "$tree" Helper.cpp Helper.h
    file "$tree" TForm.h
    file "$tree" TApplication.h TForm.h
    file "$tree" TApplication.cpp TApplication.h Helper.h
    file "$tree" TableForm.h TForm.h
    file "$tree" TableForm.cpp TableForm.h Helper.h
    file "$tree" UnitMain.h TableForm.h
    file "$tree" UnitMain.cpp UnitMain.h
    file "$tree" main.cpp TApplication.h UnitMain.h
}

# expect_failure TREE WHAT...: the check fails and its output names each WHAT.
expect_failure() {
    local tree=$1 output
    shift
    if output=$(bash "$check" "$workdir/$tree" 2>&1); then
        fail "$tree passed"
    fi
    for what in "$@"; do
        grep -qF -- "$what" <<<"$output" || fail "$tree: no \"$what\" in: $output"
    done
}

one_way clean
bash "$check" "$workdir/clean" >/dev/null || fail "the one-way tree failed"

one_way circle
file circle Helper.cpp Helper.h UnitMain.h
expect_failure circle "a circle" Helper UnitMain TableForm

one_way header
file header TForm.h TableForm.h
expect_failure header "a circle" TForm TableForm

one_way upward
file upward TableForm.cpp TableForm.h TApplication.h
expect_failure upward "TableForm.cpp includes TApplication.h"

one_way unit
file unit TApplication.cpp TApplication.h UnitMain.h
expect_failure unit "TApplication.cpp includes UnitMain.h"

# The shape of the Qt front-end: the forms in ui/, the application and the main block in app/,
# including the forms' headers by name.
two_folders() {
    local tree=$1
    file "$tree" ui/TForm.h
    file "$tree" ui/TForm.cpp TForm.h
    file "$tree" ui/UnitMain.h TForm.h
    file "$tree" ui/UnitMain.cpp UnitMain.h
    file "$tree" app/Helper.h
    file "$tree" app/TApplication.h TForm.h
    file "$tree" app/TApplication.cpp TApplication.h Helper.h
    file "$tree" app/main.cpp TApplication.h UnitMain.h
}
two_folders folders
bash "$check" "$workdir/folders" >/dev/null || fail "the one-way tree in two folders failed"

two_folders across
file across ui/TForm.cpp TForm.h Helper.h
file across app/Helper.h UnitMain.h
expect_failure across "a circle" ui/TForm app/Helper ui/UnitMain

two_folders twice
file twice ui/Helper.h
file twice common/Shared.cpp Helper.h
expect_failure twice "app/Helper.h or ui/Helper.h"

two_folders upward_unit
file upward_unit ui/TForm.cpp TForm.h UnitMain.h
expect_failure upward_unit "ui/TForm.cpp includes UnitMain.h" "a circle"

echo "the include check passes the one-way tree and names each fault"
