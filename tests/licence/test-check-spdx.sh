#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The licence-header check itself, on a small tree of its own: it names exactly the files that
# lack a header or carry the wrong licence, passes over what is exempt, and passes a clean tree;
# once as listed by git and, without git, by walking the folders, also where the tree lies inside
# a clone of another repository.
#   test-check-spdx.sh CHECK_SPDX
set -euo pipefail
# The tools' messages and letters as on any machine, whatever the caller's locale.
export LC_ALL=C.UTF-8
unset LANGUAGE

check=$1
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT

gpl='SPDX-License-Identifier: GPL-3.0-or-later'
copyright='SPDX-FileCopyrightText: 2026 Torvi maintainers'

# make_tree DIR: one file for each rule, the faulty ones named for their fault.
make_tree() {
    local t=$1
    mkdir -p "$t/src" "$t/icons" "$t/tests/fuzz/corpus/check" "$t/app"
    printf '// %s\n// %s\n\nint good;\n' "$copyright" "$gpl" >"$t/src/good.cpp"
    printf '#!/bin/sh\n# %s\n# %s\necho ok\n' "$copyright" "$gpl" >"$t/src/good.sh"
    printf 'int missing;\n' >"$t/src/missing.cpp"
    printf '#!/bin/sh\n# %s\necho\n' "$gpl" >"$t/src/no-copyright.sh"
    printf '# %s\n# SPDX-License-Identifier: MIT\n' "$copyright" >"$t/src/wrong.cmake"
    {
        for _ in $(seq 11); do echo "// filler"; done
        printf '// %s\n// %s\n' "$copyright" "$gpl"
    } >"$t/src/late.h"
    : >"$t/src/CMakeLists.txt"
    printf '<?xml version="1.0"?>\n<!-- %s\n SPDX-License-Identifier: CC0-1.0 -->\n<c/>\n' \
        "$copyright" >"$t/app/good.metainfo.xml"
    printf '<?xml version="1.0"?>\n<!-- %s\n %s -->\n<c/>\n' "$copyright" "$gpl" \
        >"$t/app/gpl.metainfo.xml"
    printf '\x89PNG\r\n\x1a\n\x00\x00\x00' >"$t/icons/icon.png"
    printf 'no header\n' >"$t/tests/fuzz/corpus/check/seed"
    printf '"$"\n' >"$t/tests/fuzz/words.dict"
    printf '# Read me\n' >"$t/README.md"
    printf 'Beni oku\n' >"$t/app/BENIOKU.txt"
    printf '{"name": "x"}\n' >"$t/app/with-sidecar.json"
    printf '%s\n%s\n' "$copyright" "$gpl" >"$t/app/with-sidecar.json.license"
    printf '{"name": "y"}\n' >"$t/app/bare.json"
    # What builds leave: CMake build folders of any name, however deep, and debhelper's.
    local build
    for build in build-x obj-x86_64-linux-gnu tests/out-of-tree; do
        mkdir -p "$t/$build/sub"
        : >"$t/$build/CMakeCache.txt"
        printf 'int stray;\n' >"$t/$build/sub/generated.cpp"
    done
    mkdir -p "$t/debian/.debhelper/generated"
    printf 'stray\n' >"$t/debian/.debhelper/generated/installed-by-dh_install"
    if [ -f /usr/share/common-licenses/GPL-3 ]; then
        cp /usr/share/common-licenses/GPL-3 "$t/LICENSE"
    else
        printf '                    GNU GENERAL PUBLIC LICENSE\n       Version 3, 29 June 2007\n' \
            >"$t/LICENSE"
    fi
}

expected='FAIL: app/bare.json: no SPDX-License-Identifier; no SPDX-FileCopyrightText
FAIL: app/gpl.metainfo.xml: licence GPL-3.0-or-later, not CC0-1.0
FAIL: src/CMakeLists.txt: no SPDX-License-Identifier; no SPDX-FileCopyrightText
FAIL: src/late.h: no SPDX-License-Identifier; no SPDX-FileCopyrightText
FAIL: src/missing.cpp: no SPDX-License-Identifier; no SPDX-FileCopyrightText
FAIL: src/no-copyright.sh: no SPDX-FileCopyrightText
FAIL: src/wrong.cmake: licence MIT, not GPL-3.0-or-later'

# run_case NAME DIR: the check names exactly the faulty files and fails; without them it passes;
# with a wrong or no LICENSE it fails again.
run_case() {
    local name=$1 t=$2 status=0 out
    out=$(bash "$check" "$t") || status=$?
    [ "$status" -eq 1 ] || fail "$name: exit code $status on a faulty tree, expected 1"
    if [ "$(grep '^FAIL' <<<"$out" | LC_ALL=C sort)" == "$expected" ]; then
        echo "ok: $name: the faulty files and only they are named"
    else
        fail "$name: named other files:"
        diff <(echo "$expected") <(grep '^FAIL' <<<"$out" | LC_ALL=C sort) || true
    fi

    rm "$t/app/bare.json" "$t/app/gpl.metainfo.xml" "$t/src/missing.cpp" "$t/src/no-copyright.sh" "$t/src/wrong.cmake" \
        "$t/src/late.h" "$t/src/CMakeLists.txt"
    status=0
    out=$(bash "$check" "$t") || status=$?
    [ "$status" -eq 0 ] && grep -q "^ok: the SPDX headers of 5 files, and LICENSE" <<<"$out" ||
        fail "$name: the mended tree did not pass with its 5 files: $out"

    cp "$t/README.md" "$t/LICENSE"
    status=0
    out=$(bash "$check" "$t") || status=$?
    [ "$status" -eq 1 ] && [ "$(grep '^FAIL' <<<"$out")" == "FAIL: LICENSE is not the text of the GPL version 3" ] ||
        fail "$name: a wrong LICENSE was not the one fault named: $out"

    rm "$t/LICENSE"
    status=0
    out=$(bash "$check" "$t") || status=$?
    [ "$status" -eq 1 ] && grep -q "^FAIL: there is no LICENSE" <<<"$out" ||
        fail "$name: a missing LICENSE was not named: $out"
}

make_tree "$workdir/plain"
run_case "without git" "$workdir/plain"

if command -v git >/dev/null; then
    # A source tarball unpacked inside a clone, as scripts/package.sh does: not git's to list.
    git init -q "$workdir/clone"
    tree=$workdir/clone/build/package/source-1.0
    make_tree "$tree"
    run_case "unpacked inside a clone" "$tree"
fi

if command -v git >/dev/null; then
    tree=$workdir/repo
    make_tree "$tree"
    git -C "$tree" init -q
    # Only what git tracks counts: the build folder's file is not added.
    git -C "$tree" add -- app icons src tests/fuzz README.md LICENSE
    run_case "listed by git" "$tree"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "the licence-header check works"
