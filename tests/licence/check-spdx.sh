#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source, script and build file of the repository names its licence and its copyright
# holder in an SPDX header among its first lines, and LICENSE holds the licence's text.
#   check-spdx.sh SOURCE_DIR
# Lists the files git tracks where SOURCE_DIR is the top of a git work tree; otherwise (an
# unpacked source tarball, even one unpacked inside a clone) every file but those of the folders
# a build made: each CMake build folder, whatever its name (the one holding CMakeCache.txt, as
# dpkg-buildpackage's obj-x86_64-linux-gnu), and debhelper's debian/.debhelper, which holds the
# HOME of the tests that run beside this one in the package build. Exempt: binary files (icons, screenshots), the fuzz corpora and dictionaries, the
# documentation (*.md, README and BENIOKU files), LICENSE itself, the Debian copyright file
# (the licence statement), and the changelogs and debian/source/format, whose formats have no
# comments and beside which dpkg wants no other file. Any other file whose format has no
# comments (JSON) carries its header in FILE.license beside it, as REUSE has it.
# The AppStream metainfo is CC0-1.0, as AppStream wants; everything else GPL-3.0-or-later.
set -euo pipefail
# The tools' messages and letters as on any machine, whatever the caller's locale.
export LC_ALL=C.UTF-8
unset LANGUAGE

source=$1
headerLines=10

listFiles() {
    local top
    if command -v git >/dev/null && top=$(git -C "$source" rev-parse --show-toplevel 2>/dev/null) &&
        [ "$top" -ef "$source" ]; then
        git -C "$source" ls-files
    else
        (cd "$source" && find . \( -name .git -o -name out -o -path ./debian/.debhelper \
            -o -type d -exec test -f '{}/CMakeCache.txt' ';' \) -prune -o -type f -printf '%P\n' |
            LC_ALL=C sort)
    fi
}

exempt() {
    case "$1" in
    LICENSE | *.md | README* | */README* | BENIOKU* | */BENIOKU*) return 0 ;;
    debian/copyright | debian/changelog | debian/source/format | packaging/changelog) return 0 ;;
    tests/fuzz/corpus/* | tests/fuzz/*.dict) return 0 ;;
    esac
    return 1
}

isBinary() { # an empty file is not binary: a build file without a header is a fault
    [ -s "$1" ] && ! grep -qI '' "$1"
}

wantedLicence() {
    case "$1" in
    *.metainfo.xml) echo CC0-1.0 ;;
    *) echo GPL-3.0-or-later ;;
    esac
}

faults=0
checked=0
while IFS= read -r file; do
    path=$source/$file
    [ -f "$path" ] || continue # tracked but deleted in the work tree
    if exempt "$file" || isBinary "$path"; then
        continue
    fi
    checked=$((checked + 1))
    if [ -f "$path.license" ]; then
        path=$path.license
    fi
    head=$(head -n "$headerLines" "$path")
    wanted=$(wantedLicence "$file")
    licence=$(sed -n 's/.*SPDX-License-Identifier: *\([^ ]*\).*/\1/p' <<<"$head" | head -n 1)
    problems=""
    if [ -z "$licence" ]; then
        problems+="; no SPDX-License-Identifier"
    elif [ "$licence" != "$wanted" ]; then
        problems+="; licence $licence, not $wanted"
    fi
    grep -q 'SPDX-FileCopyrightText: *[^ ]' <<<"$head" || problems+="; no SPDX-FileCopyrightText"
    if [ -n "$problems" ]; then
        echo "FAIL: $file: ${problems#; }"
        faults=$((faults + 1))
    fi
done < <(listFiles)

# The licence's full text, as Debian ships it.
if [ ! -f "$source/LICENSE" ]; then
    echo "FAIL: there is no LICENSE"
    faults=$((faults + 1))
elif [ -f /usr/share/common-licenses/GPL-3 ]; then
    cmp -s "$source/LICENSE" /usr/share/common-licenses/GPL-3 || {
        echo "FAIL: LICENSE is not the text of the GPL version 3"
        faults=$((faults + 1))
    }
elif ! grep -q "^ *GNU GENERAL PUBLIC LICENSE$" "$source/LICENSE" ||
    ! grep -q "Version 3, 29 June 2007" "$source/LICENSE"; then
    echo "FAIL: LICENSE is not the text of the GPL version 3"
    faults=$((faults + 1))
fi

if [ "$checked" -eq 0 ]; then
    echo "FAIL: no file was checked"
    exit 1
fi
if [ "$faults" -ne 0 ]; then
    echo "$faults fault(s) in the licence headers of $checked files"
    exit 1
fi
echo "ok: the SPDX headers of $checked files, and LICENSE"
