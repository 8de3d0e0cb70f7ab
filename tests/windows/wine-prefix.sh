#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fresh Wine prefixes in a moment and in a few megabytes: each is a copy of a template prefix of
# its Windows, booted once per build folder. The copy shares the template's programs, libraries
# and tables (.dll, .exe, .nls...: 1.2 GB of a 64-bit prefix, which nothing here writes) through
# hard links, or reflinks where the file system has them, and has its own copy of every other
# file: the Wine server writes a registry file that has more than one link in place, through
# the link, and a program that rewrites a file (an .ini) does the same. `check` tells if a
# template was written through all the same.
#   wine-prefix.sh new ARCH PREFIX [TEMPLATES]   makes PREFIX (removing what was there) a fresh
#       prefix of ARCH, win64 or win32; the templates are kept in TEMPLATES, by default the
#       folder wine-templates of the build folder (the one holding CMakeCache.txt) of PREFIX
#   wine-prefix.sh templates TEMPLATES ARCH...  makes the templates of those ARCHs now
#   wine-prefix.sh check TEMPLATES              fails if a template's file changed since it was made
# A template holds what `wineboot --init` makes, with the crash dialog turned off.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

usage() {
    sed -n 's/^#   //p' "$0" >&2
    exit 2
}

checkArch() {
    case "$1" in
    win64 | win32) ;;
    *)
        echo "wine-prefix.sh: ARCH is win64 or win32, not '$1'" >&2
        exit 2
        ;;
    esac
}

# The files that a copy shares with its template, as find's tests.
shared=(-type f \( -iname '*.dll' -o -iname '*.exe' -o -iname '*.drv' -o -iname '*.sys' -o -iname '*.nls'
    -o -iname '*.ocx' -o -iname '*.acm' -o -iname '*.cpl' -o -iname '*.tlb' -o -iname '*.ds'
    -o -iname '*.vxd' -o -iname '*.com' -o -iname '*.ax' -o -iname '*.msstyles' \))

# The list a template is checked against: every file's size and modification time, which a
# write through a link changes, whichever copy it came from.
manifest() { (cd "$1" && find . \( -type f -o -type l \) -printf '%y %s %T@ %P\n' | LC_ALL=C sort); }

# Wine updates a prefix that an older Wine made, in place; a template of another Wine is made
# again instead.
wineVersion() { wine --version 2>/dev/null || echo unknown; }

current() { # current TEMPLATES ARCH: the template is whole and of this Wine
    [ -f "$1/$2/stamp" ] && [ "$(cat "$1/$2/stamp")" == "$(wineVersion)" ]
}

# boot DIR ARCH: a template prefix in DIR/prefix, booted on an X server of its own and in an
# environment of its own, so that it owes nothing to the caller's: a scratch home (Wine links
# the user's folders into HOME), no desktop entries written, the UTF-8 locale.
boot() {
    local dir=$1 arch=$2
    mkdir -p "$dir/home"
    (
        # shellcheck source=tests/lib/xvfb-lib.sh
        source "$here/../lib/xvfb-lib.sh"
        trap 'wineserver -k 2>/dev/null || true; [ -z "${xvfbPid:-}" ] || kill "$xvfbPid" 2>/dev/null || true' EXIT
        export HOME=$dir/home WINEPREFIX=$dir/prefix WINEARCH=$arch WINEDEBUG=-all LC_ALL=C.UTF-8
        export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
        unset LANG LANGUAGE
        start_xvfb 140 179 "$dir/xvfb.log" || {
            echo "wine-prefix.sh: no free display for Xvfb" >&2
            exit 1
        }
        # (set -e does not hold in a subshell whose status is tested.)
        wineboot --init || exit 1
        # A crash must not wait on a dialog that nobody closes.
        wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f ||
            exit 1
        wineserver -w
    ) >"$dir/boot.log" 2>&1 || {
        tail -n 20 "$dir/boot.log" >&2
        echo "wine-prefix.sh: wineboot of the $arch template failed" >&2
        return 1
    }
    # The user's folders (Desktop, Documents...) that Wine made links to that home become
    # folders of the prefix, as on Windows: a copy then writes into no home at all.
    local link
    while IFS= read -r -d '' link; do
        case "$(readlink "$link")" in
        "$dir/home" | "$dir/home/"*) rm "$link" && mkdir "$link" ;;
        esac
    done < <(find "$dir/prefix/drive_c/users" -type l -print0)
    rm -rf "${dir:?}/home"
}

# shareWith NEW OTHER: the files of the prefix NEW that the prefix OTHER holds byte for byte
# become links to OTHER's. A 32-bit template holds little that a 64-bit one's 32-bit side has
# not, under another folder's name (system32 for syswow64), so they are matched by name and size.
shareWith() {
    local new=$1 other=$2 name size path key
    local -A inOther
    while IFS=$'\t' read -r -d '' name size path; do
        inOther["$name $size"]=$path
    done < <(find "$other" "${shared[@]}" -printf '%f\t%s\t%p\0')
    while IFS=$'\t' read -r -d '' name size path; do
        key="$name $size"
        if [ -n "${inOther[$key]:-}" ] && cmp -s "$path" "${inOther[$key]}"; then
            ln -f "${inOther[$key]}" "$path"
        fi
    done < <(find "$new" "${shared[@]}" -printf '%f\t%s\t%p\0')
}

# makeTemplates TEMPLATES ARCH...: boots them side by side, then each shares what it can with the
# templates already there, then each takes its place. The caller holds the lock.
makeTemplates() {
    local templates=$1 arch status=0
    shift
    local -A pids
    for arch in "$@"; do
        rm -rf "${templates:?}/$arch" "$templates/$arch.new"
        boot "$templates/$arch.new" "$arch" &
        pids[$arch]=$!
    done
    for arch in "$@"; do
        wait "${pids[$arch]}" || status=1
    done
    [ "$status" -eq 0 ] || return 1
    local other
    for arch in "$@"; do
        for other in "$templates"/*/stamp; do
            [ -e "$other" ] || continue
            shareWith "$templates/$arch.new/prefix" "$(dirname "$other")/prefix"
        done
        manifest "$templates/$arch.new/prefix" >"$templates/$arch.new/manifest"
        wineVersion >"$templates/$arch.new/stamp"
        mv "$templates/$arch.new" "$templates/$arch"
    done
}

# withLock TEMPLATES COMMAND...: one maker or copier of a build folder's templates at a time.
withLock() {
    mkdir -p "$1"
    exec {lock}>"$1/lock"
    flock -w 900 "$lock" || {
        echo "wine-prefix.sh: the templates in $1 stayed locked" >&2
        exit 1
    }
    shift
    "$@"
    exec {lock}>&-
}

ensureTemplates() { # ensureTemplates TEMPLATES ARCH...: makes those not current
    local templates=$1 arch missing=()
    shift
    for arch in "$@"; do
        current "$templates" "$arch" || missing+=("$arch")
    done
    [ "${#missing[@]}" -eq 0 ] || makeTemplates "$templates" "${missing[@]}"
}

checkTemplate() { # checkTemplate TEMPLATE: unchanged since it was made
    if ! manifest "$1/prefix" | diff -u "$1/manifest" - >"$1/manifest.diff"; then
        echo "wine-prefix.sh: the template $1 was written through a copy:" >&2
        head -n 20 "$1/manifest.diff" >&2
        return 1
    fi
}

copyTemplate() { # copyTemplate TEMPLATES ARCH PREFIX
    local template=$1/$2 prefix=$3
    ensureTemplates "$1" "$2"
    checkTemplate "$template" || {
        # Made again at the next call, and this caller fails.
        rm -f "$template/stamp"
        exit 1
    }
    rm -rf "$prefix"
    mkdir -p "$(dirname "$prefix")"
    if cp --reflink=always "$template/stamp" "$template/reflink-probe" 2>/dev/null; then
        rm -f "$template/reflink-probe"
        cp -a --reflink=always "$template/prefix" "$prefix"
        return
    fi
    cp -al "$template/prefix" "$prefix"
    # Then every file that is not shared becomes the copy's own.
    (cd "$template/prefix" && find . -type f -not \( "${shared[@]}" \) -print0 |
        xargs -0 cp -a --parents --remove-destination -t "$prefix")
}

# The build folder that PATH lies in.
buildFolder() {
    local dir=$1
    while [ "$dir" != / ] && [ ! -f "$dir/CMakeCache.txt" ]; do
        dir=$(dirname "$dir")
    done
    [ "$dir" != / ] || {
        echo "wine-prefix.sh: $1 is in no build folder; name the templates' folder" >&2
        exit 2
    }
    echo "$dir"
}

# An absolute path, of a folder that need not exist yet.
absolute() { case "$1" in /*) echo "$1" ;; *) echo "$PWD/$1" ;; esac; }

[ $# -ge 1 ] || usage
action=$1
shift
case "$action" in
new)
    [ $# -eq 2 ] || [ $# -eq 3 ] || usage
    checkArch "$1"
    prefix=$(absolute "$2")
    templates=$(absolute "${3:-$(buildFolder "$(dirname "$prefix")")/wine-templates}")
    withLock "$templates" copyTemplate "$templates" "$1" "$prefix"
    ;;
templates)
    [ $# -ge 2 ] || usage
    templates=$(absolute "$1")
    shift
    for arch in "$@"; do checkArch "$arch"; done
    withLock "$templates" ensureTemplates "$templates" "$@"
    ;;
check)
    [ $# -eq 1 ] || usage
    status=0
    for stamp in "$1"/*/stamp; do
        [ -e "$stamp" ] || continue
        if checkTemplate "$(dirname "$stamp")"; then
            echo "ok: the template $(basename "$(dirname "$stamp")") is as it was made"
        else
            status=1
        fi
    done
    exit "$status"
    ;;
*) usage ;;
esac
