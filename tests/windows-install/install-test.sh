#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The installer under Wine, the way an administrator uses it: silent installs into a fresh
# prefix (default folder, /D=, /DESKTOP, over an earlier one), the files, the shortcuts and the
# Uninstall key checked, the installed program started until its window shows and closed, and
# the silent uninstall leaving the prefix as it found it. ARCH is the prefix's Windows, win64 or
# win32; the program installed must be the one built for it, BUILT_EXE, and PROBE_EXE a program
# of that Windows too. Given CA_CERT, the installed program and uninstaller must carry a signature
# that osslsigncode verifies against that certificate authority.
#   install-test.sh WORK_DIR ARCH SETUP_EXE PROBE_EXE BUILT_EXE LICENSE [CA_CERT]
set -uo pipefail
work=$1
arch=$2
setup=$3
probe=$4
builtExe=$5
licence=$6
caCert=${7:-}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../lib/xvfb-lib.sh
source "$here/../lib/xvfb-lib.sh"

# shellcheck source=install-lib.sh
source "$here/install-lib.sh"
# The checks run on a Turkish system; an install may run on another (inWine LOCALE ...).
start_install_prefix "$work" "$arch" tr_TR en_US de_DE

product="Torvi 4 İşlem Alıştırması"
defaultDir="C:\\Program Files\\$product"
startMenu="C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\$product.lnk"
desktop="C:\\users\\Public\\Desktop\\$product.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\torvi4islem'
# On 64-bit Windows reg is a 32-bit program where Wine has a 32-bit side, and then reads the
# 32-bit view of the registry unless told otherwise; 32-bit Windows has that view alone.
case "$arch" in
win64) regView=/reg:64 machine=8664 ;;
win32) regView= machine=014c ;;
*)
    echo "ARCH is win64 or win32, not $arch" >&2
    exit 2
    ;;
esac

# The one accepted difference, Wine's and not the installer's (which writes no font): after a run
# on a system of another code page (the English one below), Wine writes its table of bitmap fonts
# for the code page into the 32-bit view of a 64-bit prefix, where it had none.
withoutWineFontTables() {
    awk '/^\[/ { key = $0; sub(/\r$/, "", key)
                 skip = key == "[HKEY_LOCAL_MACHINE\\Software\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Fonts]" }
        !skip'
}

# The files of drive C: and the machine's and the user's software keys: what an install may
# change and an uninstall must restore.
snapshot() {
    driveCFiles >"$work/$1.files"
    local hive
    for hive in HKLM HKCU; do
        w reg export "$hive\\Software" "$work/$1.$hive.reg" /y $regView >/dev/null 2>&1
        iconv -f UTF-16LE -t UTF-8 "$work/$1.$hive.reg" | withoutWineFontTables >"$work/$1.$hive.txt"
    done
}
values() { regValues "$1" "$regView"; }
keyExists() { regKeyExists "$1" "$regView"; }

# Every value of the Uninstall key, for an installation in DIR by a setup of LANGUAGE.
checkKey() { # checkKey WHEN DIR LANGUAGE
    local exe="$2\\torvi4islem.exe" size expected
    # EstimatedSize is in KiB, the folder's bytes rounded down.
    size=$(values "$key" | awk -F '\t' '$1 == "EstimatedSize" { print $3 }')
    expect "$1: EstimatedSize in KiB" "$((size))" "$(($(cat "$(unix "$2")"/* | wc -c) / 1024))"
    expected=$(
        printf '%s\t%s\t%s\n' \
            DisplayName REG_SZ "$product" \
            DisplayVersion REG_SZ "$(w "$probe" field "$exe" ProductVersion)" \
            Publisher REG_SZ "$(w "$probe" field "$exe" CompanyName)" \
            DisplayIcon REG_SZ "$exe,0" \
            UninstallString REG_SZ "\"$2\\uninstall.exe\"" \
            QuietUninstallString REG_SZ "\"$2\\uninstall.exe\" /S" \
            InstallLocation REG_SZ "$2" \
            EstimatedSize REG_DWORD "$size" \
            NoModify REG_DWORD 0x1 \
            NoRepair REG_DWORD 0x1 \
            "Installer Language" REG_SZ "$3" | LC_ALL=C sort
    )
    local actual
    actual=$(values "$key")
    expect "$1: Uninstall key holds exactly its values" "$actual" "$expected"
    expect "$1: DisplayVersion is 1.0.0.0" \
        "$(awk -F '\t' '$1 == "DisplayVersion" { print $3 }' <<<"$actual")" 1.0.0.0
    if [ "$arch" = win64 ]; then
        expect "$1: key is in the 64-bit registry only" \
            "$(w reg query "$key" /reg:32 >/dev/null 2>&1 && echo yes || echo no)" no
    fi
}

# The folder holds the program, its licence and the uninstaller; the program is the one built.
checkFiles() { # checkFiles WHEN DIR
    expect "$1: files in $2" \
        "$(cd "$(unix "$2")" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort | tr '\n' ' ')" \
        "LICENSE.txt torvi4islem.exe uninstall.exe "
    expect "$1: installed program is the built one" \
        "$(cmp -s "$builtExe" "$(unix "$2\\torvi4islem.exe")" && echo yes || echo no)" yes
    expect "$1: installed program is for $arch (PE machine)" \
        "$(peMachine "$(unix "$2\\torvi4islem.exe")")" "$machine"
    expect "$1: installed licence is the repository's" \
        "$(tr -d '\r' <"$(unix "$2\\LICENSE.txt")" | cmp -s - "$licence" && echo yes || echo no)" yes
}

checkShortcut() { # checkShortcut WHEN LINK DIR
    expect "$1: shortcut $2" "$(w "$probe" shortcut "$2" | tr '\n' ' ')" \
        "target=$3\\torvi4islem.exe folder=$3 "
}

# Runs a command line as it stands (quotes and all), as cmd or a management tool would.
run() { w "$probe" run "$1"; }

uninstall() { # uninstall WHEN: runs the QuietUninstallString
    local command
    command=$(values "$key" | awk -F '\t' '$1 == "QuietUninstallString" { print $3 }')
    [ -n "$command" ] || {
        fail "$1: no quiet uninstall command"
        return
    }
    run "$command"
    expect "$1: uninstaller exit code" "$?" 0
    # It goes on from a copy of itself in the temporary folder; wait for every process.
    wineserver -w
}

snapshot before

echo "== silent install into the default folder, on a Turkish system"
w "$setup" /S
expect "install exit code" "$?" 0
checkFiles "default" "$defaultDir"
checkShortcut "default" "$startMenu" "$defaultDir"
expect "default: no desktop shortcut without /DESKTOP" "$(exists "$desktop")" no
checkKey "default" "$defaultDir" 1055
if [ -n "$caCert" ]; then
    for file in torvi4islem.exe uninstall.exe; do
        expect "default: $file signed" "$(osslsigncode verify -CAfile "$caCert" \
            -in "$(unix "$defaultDir\\$file")" >/dev/null 2>&1 && echo yes || echo no)" yes
    done
fi
expect "installer's version record is the program's" \
    "$(w "$probe" version "$(dos "$setup")" "$defaultDir\\torvi4islem.exe" >"$work/version.txt" &&
        echo yes || echo no)" yes
cat "$work/version.txt"
expect "installer's icon is the program's" \
    "$(w "$probe" icons "$(dos "$setup")" "$defaultDir\\torvi4islem.exe" >/dev/null &&
        echo yes || echo no)" yes
expect "uninstaller's icon is the program's" \
    "$(w "$probe" icons "$defaultDir\\uninstall.exe" "$defaultDir\\torvi4islem.exe" >/dev/null &&
        echo yes || echo no)" yes

echo "== the installed program starts, shows its window and closes"
w "$defaultDir\\torvi4islem.exe" &
programPid=$!
if wait_for_window starts "Pelmo - " >/dev/null; then
    expect "window shown" yes yes
    w "$probe" close "Pelmo - "
    if wait_for_exit; then
        expect "program's exit code after WM_CLOSE" "$programStatus" 0
    else
        fail "program still runs after WM_CLOSE"
    fi
else
    fail "no visible window titled 'Pelmo - ...' of the installed program"
fi
kill "$programPid" 2>/dev/null
programPid=""
wineserver -w

echo "== silent install over the earlier one, in place"
# A damaged earlier copy, so that the replacement shows.
echo "earlier" >"$(unix "$defaultDir\\torvi4islem.exe")"
w "$setup" /S
expect "reinstall exit code" "$?" 0
checkFiles "reinstall" "$defaultDir"
checkShortcut "reinstall" "$startMenu" "$defaultDir"
expect "reinstall: still no desktop shortcut" "$(exists "$desktop")" no
checkKey "reinstall" "$defaultDir" 1055

echo "== silent install over it into another folder, with a desktop shortcut, English system"
otherDir='C:\Okul Programları'
# /D= takes the rest of the command line, spaces and all, without quotes.
inWine en_US.UTF-8 "$probe" run "\"$(dos "$setup")\" /S /DESKTOP /D=$otherDir"
expect "move exit code" "$?" 0
expect "move: earlier folder removed" "$(exists "$defaultDir")" no
checkFiles "move" "$otherDir"
checkShortcut "move" "$startMenu" "$otherDir"
checkShortcut "move" "$desktop" "$otherDir"
# The key keeps the language the first installation chose.
checkKey "move" "$otherDir" 1055

echo "== silent install again, without /D=, goes where the earlier one is"
w "$setup" /S
expect "again exit code" "$?" 0
expect "again: default folder not made" "$(exists "$defaultDir")" no
checkFiles "again" "$otherDir"
checkShortcut "again" "$startMenu" "$otherDir"
checkShortcut "again" "$desktop" "$otherDir"
checkKey "again" "$otherDir" 1055

echo "== silent uninstall"
uninstall "uninstall"
expect "uninstall: folder removed" "$(exists "$otherDir")" no
expect "uninstall: Start-menu shortcut removed" "$(exists "$startMenu")" no
expect "uninstall: desktop shortcut removed" "$(exists "$desktop")" no
expect "uninstall: Uninstall key removed" "$(keyExists "$key")" no
snapshot after
expect "uninstall: files of drive C: as before the install" "$(sameAs before after files)" yes
expect "uninstall: HKLM\\Software as before the install" "$(sameAs before after HKLM.txt)" yes
expect "uninstall: HKCU\\Software as before the install" "$(sameAs before after HKCU.txt)" yes

echo "== an uninstall keeps what is not the installer's"
w "$setup" /S
echo "öğretmenin notu" >"$(unix "$defaultDir\\notlar.txt")"
uninstall "keep"
expect "keep: the program removed" "$(exists "$defaultDir\\torvi4islem.exe")" no
expect "keep: the licence removed" "$(exists "$defaultDir\\LICENSE.txt")" no
expect "keep: the uninstaller removed" "$(exists "$defaultDir\\uninstall.exe")" no
expect "keep: the user's file kept" "$(cat "$(unix "$defaultDir\\notlar.txt")")" "öğretmenin notu"
expect "keep: Uninstall key removed" "$(keyExists "$key")" no
rm -rf "$(unix "$defaultDir")"

echo "== the installer speaks the system's language, Turkish where it has not the system's"
while read -r locale language; do
    inWine "$locale" "$setup" /S
    expect "$locale: installer language" \
        "$(values "$key" | awk -F '\t' '$1 == "Installer Language" { print $3 }')" "$language"
    uninstall "$locale"
done <<'EOF'
tr_TR.UTF-8 1055
en_US.UTF-8 1033
de_DE.UTF-8 1055
EOF

[ "$failures" -eq 0 ] && echo "all checks passed" || echo "$failures checks failed"
[ "$failures" -eq 0 ]
