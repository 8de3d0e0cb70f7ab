#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A Windows Installer package under Wine, the way IT deploys it, in a fresh prefix: msiexec /i
# and /x silently (/qn), by the package's file and by the product code; the files, the Program
# Files they are in, the Start-menu shortcut and the Add/Remove Programs entry in its registry
# view; an upgrade over an earlier version and a refused downgrade; and drive C: and the
# registry as they were after the removal. ARCH is the prefix's Windows, win64 or win32; the
# package's own architecture is in its name (-x64.msi, -x86.msi), EARLIER_MSI is an earlier
# version of it, BUILT_EXE the program it holds and PROBE_EXE a program of the prefix's Windows.
# On win32, REFUSED_MSI is the x64 package, which must refuse to install there.
#   msi-test.sh WORK_DIR ARCH MSI EARLIER_MSI PROBE_EXE BUILT_EXE LICENSE ICON [REFUSED_MSI]
set -uo pipefail
work=$1
arch=$2
msi=$3
earlierMsi=$4
probe=$5
builtExe=$6
licence=$7
icon=$8
refusedMsi=${9:-}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../lib/xvfb-lib.sh
source "$here/../lib/xvfb-lib.sh"

# shellcheck source=install-lib.sh
source "$here/install-lib.sh"
start_install_prefix "$work" "$arch" tr_TR

product="Torvi 4 İşlem Alıştırması"
case "$msi" in
*-x64.msi) package=x64 machine=8664 ;;
*-x86.msi) package=x86 machine=014c ;;
*)
    echo "$msi is named neither -x64.msi nor -x86.msi" >&2
    exit 2
    ;;
esac
# Where Windows puts the package's program and keeps its Add/Remove Programs entry: a 64-bit
# package in the 64-bit Program Files and registry view, a 32-bit one on 64-bit Windows in the
# 32-bit ones. reg is a 32-bit program where Wine has a 32-bit side, so the view is named.
case "$arch/$package" in
win64/x64) programFiles='C:\Program Files' view=/reg:64 otherView=/reg:32 ;;
win64/x86) programFiles='C:\Program Files (x86)' view=/reg:32 otherView=/reg:64 ;;
win32/x86) programFiles='C:\Program Files' view='' otherView='' ;;
*)
    echo "a $package package does not install on $arch" >&2
    exit 2
    ;;
esac
dir="$programFiles\\$product"
uninstallKey='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
products='HKLM\Software\Classes\Installer\Products'

# What the packages themselves say, read with msitools.
property() { msiinfo export "$1" Property | tr -d '\r' | awk -F '\t' -v name="$2" '$1 == name { print $2 }'; }
productCode=$(property "$msi" ProductCode | tr -d '{}')
earlierCode=$(property "$earlierMsi" ProductCode | tr -d '{}')
publisher=$(property "$msi" Manufacturer)

subkeys() { # the names of the key's subkeys, on one line
    w reg query "$1" ${2:+"$2"} 2>/dev/null | tr -d '\r' | grep -F "${1/#HKLM/HKEY_LOCAL_MACHINE}\\" |
        sed 's/.*\\//' | tr '\n' ' '
}

# msiexec as IT runs it, from the folder that holds the package; its exit code modulo 256, as
# Wine passes it on (1603, a failed install, reads 67). Each run leaves a verbose log.
runs=0
msiexec() { # msiexec /i|/x PACKAGE|{PRODUCT_CODE}
    runs=$((runs + 1))
    local log=$work/msiexec-$runs.log folder=. target=$2 status
    if [ -f "$2" ]; then
        folder=$(dirname "$2")
        target=$(basename "$2")
    fi
    (cd "$folder" && w msiexec "$1" "$target" /qn /l*v "Z:${log//\//\\}")
    status=$?
    wineserver -w
    lastLog=$log
    return "$status"
}
logProperty() { tr -d '\r' <"$lastLog" | sed -n "s/^Property(S): $1 = //p" | tail -n 1; }

# The files of drive C: and the machine's and the user's software keys in both views: what an
# install may change and a removal must restore.
snapshot() {
    driveCFiles >"$work/$1.files"
    local hive registryView
    for hive in HKLM HKCU; do
        for registryView in $view $otherView; do
            w reg export "$hive\\Software" "$work/$1.reg" /y "$registryView" >/dev/null 2>&1
            iconv -f UTF-16LE -t UTF-8 "$work/$1.reg"
        done
        [ -n "$view" ] || {
            w reg export "$hive\\Software" "$work/$1.reg" /y >/dev/null 2>&1
            iconv -f UTF-16LE -t UTF-8 "$work/$1.reg"
        }
    done | withoutWineInstallerKeys >"$work/$1.registry"
}
# The one accepted difference, Wine's: after a removal it keeps, empty, the keys under which
# Windows Installer registers products (Windows has them from the start). An empty key is its
# name and a blank line.
withoutWineInstallerKeys() {
    tr -d '\r' | awk '
        /^\[/ {
            if (held != "" && !blank) print held
            held = ""
            if ($0 ~ /^\[HKEY_LOCAL_MACHINE\\Software\\(Wow6432Node\\)?(Classes\\Installer|Microsoft\\Windows\\CurrentVersion\\Installer\\(UpgradeCodes|UserData))(\\[^]]*)?\]$/) {
                held = $0; blank = 0; next
            }
        }
        held != "" && $0 == "" && !blank { blank = 1; next }
        held != "" { print held; if (blank) print ""; held = "" }
        { print }
        END { if (held != "" && !blank) print held }'
}
# The installation of the package whose product code is CODE: the program and the licence in
# the Program Files of its architecture, the shortcut, and one entry in Add/Remove Programs.
checkInstalled() { # checkInstalled WHEN CODE EXE
    expect "$1: files in $dir" \
        "$(cd "$(unix "$dir")" 2>/dev/null && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort | tr '\n' ' ')" \
        "LICENSE.txt torvi4islem.exe "
    expect "$1: installed program is the package's" \
        "$(cmp -s "$3" "$(unix "$dir\\torvi4islem.exe")" && echo yes || echo no)" yes
    expect "$1: installed program is for $package (PE machine)" \
        "$(peMachine "$(unix "$dir\\torvi4islem.exe")")" "$machine"
    expect "$1: installed licence is the repository's, for Notepad" \
        "$(sed 's/$/\r/' "$licence" | cmp -s - "$(unix "$dir\\LICENSE.txt")" && echo yes || echo no)" yes

    # A per-machine install; Wine's msiexec takes the Start menu from the user's profile even
    # then (Windows the all-users one), so the shortcut is looked for where it put it.
    expect "$1: installed for all users" "$(logProperty ALLUSERS)" 1
    local startMenu
    startMenu=$(logProperty ProgramMenuFolder)
    # The working folder is INSTALLDIR, which Windows Installer ends with a backslash.
    expect "$1: shortcut in the Start menu" \
        "$(w "$probe" shortcut "$startMenu$product.lnk" | tr '\n' ' ')" \
        "target=$dir\\torvi4islem.exe folder=$dir\\ "

    expect "$1: one product in Add/Remove Programs" "$(subkeys "$products" "$view")" \
        "$(packed "$2") "
    expect "$1: its entry" "$(regValues "$uninstallKey\\{$2}" "$view" |
        awk -F '\t' '$1 ~ /^(DisplayName|DisplayVersion|Publisher|NoModify|NoRepair|UninstallString|WindowsInstaller)$/')" \
        "$(printf '%s\t%s\t%s\n' \
            DisplayName REG_SZ "$product" \
            DisplayVersion REG_SZ "$(property "$4" ProductVersion)" \
            NoModify REG_DWORD 0x1 \
            NoRepair REG_DWORD 0x1 \
            Publisher REG_SZ "$publisher" \
            UninstallString REG_EXPAND_SZ "MsiExec.exe /X{$2}" \
            WindowsInstaller REG_DWORD 0x1 | LC_ALL=C sort)"
    if [ -n "$otherView" ]; then
        expect "$1: no entry in the other registry view ($otherView)" \
            "$(regKeyExists "$uninstallKey\\{$2}" "$otherView")" no
    fi
    local productIcon
    productIcon=$(regValues "$products\\$(packed "$2")" "$view" | awk -F '\t' '$1 == "ProductIcon" { print $3 }')
    expect "$1: the entry's icon is the program's" \
        "$(cmp -s "$icon" "$(unix "$productIcon")" && echo yes || echo no)" yes
}
# Windows Installer's registry form of a GUID: each group of hex digits read backwards, the last
# two groups byte by byte.
packed() {
    local hex=${1//-/} out="" i
    out=$(rev <<<"${hex:0:8}")$(rev <<<"${hex:8:4}")$(rev <<<"${hex:12:4}")
    for ((i = 16; i < 32; i += 2)); do out+=${hex:i+1:1}${hex:i:1}; done
    echo "$out"
}

checkRemoved() { # checkRemoved WHEN
    expect "$1: program folder removed" "$(exists "$dir")" no
    expect "$1: no product left" "$(subkeys "$products" "$view")" ""
    snapshot after
    expect "$1: files of drive C: as before the install" "$(sameAs before after files)" yes
    expect "$1: HKLM\\Software and HKCU\\Software as before the install" \
        "$(sameAs before after registry)" yes
}

snapshot before

if [ -n "$refusedMsi" ]; then
    echo "== the x64 package refuses to install on 32-bit Windows"
    # Windows Installer refuses a package of another processor before its launch conditions:
    # 1633 (modulo 256), "not supported by this processor type".
    msiexec /i "$refusedMsi"
    expect "x64 package on $arch: msiexec's exit code" "$?" 97
    checkRemoved "x64 package on $arch"
fi

echo "== msiexec /i $(basename "$msi") /qn"
msiexec /i "$msi"
expect "install exit code" "$?" 0
checkInstalled "install" "$productCode" "$builtExe" "$msi"

echo "== msiexec /x $(basename "$msi") /qn"
msiexec /x "$msi"
expect "removal exit code" "$?" 0
checkRemoved "removal"

echo "== the earlier version, then this one over it"
msiexec /i "$earlierMsi"
expect "earlier version's install exit code" "$?" 0
# Its licence as the repository has it, without Notepad's line ends, so that the upgrade shows.
expect "earlier version's licence" \
    "$(cmp -s "$licence" "$(unix "$dir\\LICENSE.txt")" && echo yes || echo no)" yes
msiexec /i "$msi"
expect "upgrade exit code" "$?" 0
checkInstalled "upgrade" "$productCode" "$builtExe" "$msi"
expect "upgrade: the earlier version's entry removed" \
    "$(regKeyExists "$uninstallKey\\{$earlierCode}" "$view")" no

echo "== the earlier version over this one is refused"
msiexec /i "$earlierMsi"
expect "downgrade exit code (1603 modulo 256)" "$?" 67
expect "downgrade: a later version found" "$(logProperty WIX_DOWNGRADE_DETECTED)" "{$productCode}"
checkInstalled "downgrade refused" "$productCode" "$builtExe" "$msi"

echo "== msiexec /x {product code} /qn"
msiexec /x "{$productCode}"
expect "removal by product code exit code" "$?" 0
checkRemoved "removal by product code"

[ "$failures" -eq 0 ] && echo "all checks passed" || echo "$failures checks failed"
[ "$failures" -eq 0 ]
