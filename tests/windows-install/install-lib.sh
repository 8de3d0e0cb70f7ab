# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced, not run: what the install tests share (the setup program's and the Windows Installer
# packages'), after tests/lib/xvfb-lib.sh.
#   start_install_prefix WORK_DIR ARCH LOCALE...
#       empties WORK_DIR and makes in it a fresh Wine prefix of ARCH (win64 or win32) with a home
#       of its own, on an X server of its own, both ended on exit with the program in
#       $programPid; builds the glibc locales named (tr_TR first: the checks run on a Turkish
#       system), so that the host needs none installed. Then `w` runs a Windows program on the
#       Turkish system and `inWine LOCALE` on another.

start_install_prefix() {
    installWork=$1
    local arch=$2 locale
    shift 2
    rm -rf "$installWork"
    mkdir -p "$installWork/home"
    # Wine links the user's folders into HOME; keep them in the work folder.
    export HOME=$installWork/home WINEPREFIX=$installWork/prefix WINEARCH=$arch WINEDEBUG=-all
    # No prompts for .NET or a browser engine, and no desktop entries written for the shortcuts.
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    unset LANG LANGUAGE LC_ALL LC_CTYPE LC_MESSAGES
    trap stop_install_prefix EXIT

    # The machine's language is Wine's, from the locale.
    installLocales=$installWork-locales
    mkdir -p "$installLocales"
    for locale in "$@"; do
        [ -d "$installLocales/$locale.UTF-8" ] ||
            localedef -i "$locale" -f UTF-8 "$installLocales/$locale.UTF-8" || {
            echo "cannot build the locale $locale.UTF-8 (Debian package locales)" >&2
            exit 1
        }
    done

    start_xvfb 100 139 "$installWork/xvfb.log" || {
        echo "no free display for Xvfb" >&2
        exit 1
    }
    bash "$(dirname "${BASH_SOURCE[0]}")/../windows/wine-prefix.sh" new "$arch" "$WINEPREFIX" ||
        exit 1
    w reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
    wineserver -w
}

stop_install_prefix() {
    if [ -n "${programPid:-}" ]; then kill "$programPid" 2>/dev/null || true; fi
    wineserver -k 2>/dev/null || true
    if [ -n "${xvfbPid:-}" ]; then kill "$xvfbPid" 2>/dev/null || true; fi
}

inWine() {
    local locale=$1
    shift
    env LOCPATH="$installLocales" LC_ALL="$locale" wine "$@"
}
w() { inWine tr_TR.UTF-8 "$@"; }

# The Unix path of a path on drive C:.
unix() {
    local path=${1#C:\\}
    echo "$WINEPREFIX/drive_c/${path//\\//}"
}
# The same file as Wine sees it from a Windows program, on the drive Z: of the root.
dos() { echo "Z:${1//\//\\}"; }
exists() { [ -e "$(unix "$1")" ] && echo yes || echo no; }
# The machine field of a PE header, in hexadecimal: 8664 x64, 014c x86.
peMachine() {
    local peOffset
    peOffset=$(od -An -t u4 -j 60 -N 4 "$1" | tr -d ' ')
    od -An -t x2 -j $((peOffset + 4)) -N 2 "$1" | tr -d ' '
}

# The registry key's values as "name<TAB>type<TAB>data", read by reg query in the registry view
# given (/reg:64, /reg:32, or none). Its output is in the OEM code page of the Turkish system,
# 857, which holds every letter of the names here.
regValues() { # regValues KEY [VIEW]
    w reg query "$1" ${2:+"$2"} 2>/dev/null | iconv -f CP857 -t UTF-8 | tr -d '\r' |
        awk -F '    ' 'NF >= 4 && $1 == "" {
            data = $4; for (i = 5; i <= NF; ++i) data = data "    " $i
            print $2 "\t" $3 "\t" data }' | LC_ALL=C sort
}
regKeyExists() { w reg query "$1" ${2:+"$2"} >/dev/null 2>&1 && echo yes || echo no; }

# The files and folders of drive C: outside Wine's own folder and the temporary ones: what an
# install may add to and a removal must take away from.
driveCFiles() {
    (cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o -path './users/*/Temp' -prune \
        -o -path '*/AppData/Local/Temp' -prune -o -print | LC_ALL=C sort)
}

# Two snapshots' files WHAT in the work folder, alike; else the start of their difference.
sameAs() { # sameAs BEFORE AFTER WHAT
    if diff -u "$installWork/$1.$3" "$installWork/$2.$3" >"$installWork/$2.$3.diff"; then
        echo yes
    else
        head -n 20 "$installWork/$2.$3.diff" >&2
        echo no
    fi
}
