#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The two Windows Installer packages read back with msitools: wixl drops what it does not know
# with a warning only, and the texts are written into the database afterwards, so the tables
# that Windows reads are checked row by row against what the package's source says. The version
# and the publisher are the executable's, from its resource script.
#   msi-tables-test.sh MSI64 MSI32 RESOURCE_SCRIPT ICON
set -uo pipefail
msi64=$1
msi32=$2
rc=$3
icon=$4
# shellcheck source=../lib/xvfb-lib.sh
source "$(dirname "$0")/../lib/xvfb-lib.sh"
export LC_ALL=C.UTF-8
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

product="Torvi 4 İşlem Alıştırması"
versionRecord=$(sed -n 's/^ *VALUE "ProductVersion", "\(.*\)"$/\1/p' "$rc")
publisher=$(sed -n 's/^ *VALUE "CompanyName", "\(.*\)"$/\1/p' "$rc")
# Windows Installer compares three fields: 1.0.0.0 is 1.0.0.
version=${versionRecord%.0}
expect "version record's version" "$versionRecord" 1.0.0.0

# The table's rows, sorted, without the three lines of column names, types and keys.
rows() { msiinfo export "$1" "$2" | tr -d '\r\0' | tail -n +4 | sort; }
table() { # the expected rows from TAB-separated fields, one row an argument
    printf '%s\n' "$@" | sort
}

checkPackage() { # checkPackage MSI ARCH UPGRADE_CODE PROGRAM_FILES PLATFORM COMPONENT_ATTRIBUTES
    local msi=$1 arch=$2 upgradeCode=$3 t=$'\t'
    echo "== $(basename "$msi")"
    expect "$arch: named for its version and architecture" "$(basename "$msi")" \
        "torvi4islem-$versionRecord-$arch.msi"
    # The product code is the name-based UUID of the version in the upgrade code's name space.
    local productCode
    productCode=$(python3 -c 'import sys, uuid; print(str(uuid.uuid5(uuid.UUID(sys.argv[1]), sys.argv[2])).upper())' \
        "$upgradeCode" "$version")
    expect "$arch: Property" "$(rows "$msi" Property)" "$(table \
        "ALLUSERS${t}1" \
        "ARPNOMODIFY${t}1" \
        "ARPNOREPAIR${t}1" \
        "ARPPRODUCTICON${t}torvi4islem.ico" \
        "Manufacturer${t}$publisher" \
        "ProductCode${t}{$productCode}" \
        "ProductLanguage${t}1055" \
        "ProductName${t}$product" \
        "ProductVersion${t}$version" \
        "SecureCustomProperties${t}WIX_DOWNGRADE_DETECTED;WIX_UPGRADE_DETECTED" \
        "UpgradeCode${t}{$upgradeCode}")"
    expect "$arch: Directory" "$(rows "$msi" Directory)" "$(table \
        "INSTALLDIR${t}$4${t}$product" \
        "$4${t}TARGETDIR${t}." \
        "ProgramMenuFolder${t}TARGETDIR${t}." \
        "TARGETDIR${t}${t}SourceDir")"
    # 256 marks a 64-bit component, which Windows installs into the 64-bit folders and view.
    expect "$arch: Component" "$(rows "$msi" Component | cut -f 1,3-)" \
        "$(table "Program${t}INSTALLDIR${t}$6${t}${t}torvi4islem.exe")"
    expect "$arch: File" "$(rows "$msi" File | cut -f 1-3)" "$(table \
        "LICENSE.txt${t}Program${t}LICENSE.txt" \
        "torvi4islem.exe${t}Program${t}torvi4islem.exe")"
    # Not advertised (its target a file, not a feature), and with the program's own icon.
    expect "$arch: Shortcut" "$(rows "$msi" Shortcut | cut -f 1-5,9,12)" "$(table \
        "StartMenu${t}ProgramMenuFolder${t}$product${t}Program${t}[#torvi4islem.exe]${t}${t}INSTALLDIR")"
    expect "$arch: Feature and its component" "$(rows "$msi" Feature | cut -f 1,6) / $(rows "$msi" FeatureComponents)" \
        "Program${t}1 / Program${t}Program"
    expect "$arch: Icon" "$(rows "$msi" Icon | cut -f 1)" torvi4islem.ico
    expect "$arch: the icon is the program's" \
        "$(msiinfo extract "$msi" Icon.torvi4islem.ico | cmp -s - "$icon" && echo yes || echo no)" yes
    # An earlier version is removed; a later one is found, and refused by the launch condition.
    expect "$arch: Upgrade" "$(rows "$msi" Upgrade)" "$(table \
        "{$upgradeCode}${t}${t}$version${t}${t}1${t}${t}WIX_UPGRADE_DETECTED" \
        "{$upgradeCode}${t}$version${t}${t}${t}2${t}${t}WIX_DOWNGRADE_DETECTED")"
    expect "$arch: the earlier version removed after the installation is validated" \
        "$(rows "$msi" InstallExecuteSequence | awk -F '\t' '$1 ~ /^(FindRelatedProducts|LaunchConditions|InstallValidate|RemoveExistingProducts|InstallInitialize)$/ { print $3, $1 }' |
            sort -n | cut -d ' ' -f 2 | tr '\n' ' ')" \
        "FindRelatedProducts LaunchConditions InstallValidate RemoveExistingProducts InstallInitialize "
    local conditions
    conditions=$(rows "$msi" LaunchCondition)
    expect "$arch: the downgrade's message" \
        "$(awk -F '\t' '$1 == "NOT WIX_DOWNGRADE_DETECTED" { print $2 }' <<<"$conditions")" \
        "Bu programın daha yeni bir sürümü bu bilgisayarda zaten kurulu. / A later version of this program is already installed on this computer."
    if [ "$arch" = x64 ]; then
        expect "$arch: launch conditions" "$(cut -f 1 <<<"$conditions" | tr '\n' ';')" \
            "NOT WIX_DOWNGRADE_DETECTED;VersionNT64;"
        expect "$arch: the message on 32-bit Windows" \
            "$(awk -F '\t' '$1 == "VersionNT64" { print $2 }' <<<"$conditions")" \
            "Bu paket 64 bit Windows içindir; 32 bit Windows için torvi4islem-$versionRecord-x86.msi paketini kurun. / This package is for 64-bit Windows; on 32-bit Windows, install torvi4islem-$versionRecord-x86.msi."
    else
        expect "$arch: launch conditions" "$(cut -f 1 <<<"$conditions" | tr '\n' ';')" \
            "NOT WIX_DOWNGRADE_DETECTED;"
    fi
    # The strings in the Turkish code page, which Windows converts from.
    expect "$arch: database code page" \
        "$(msiinfo export "$msi" _ForceCodepage | tr -d '\r\0' | sed -n 3p)" "1254${t}_ForceCodepage"
    local summary
    summary=$(msiinfo suminfo "$msi" | iconv -f CP1254 -t UTF-8)
    expect "$arch: summary" "$(grep -E '^(Subject|Author|Template):' <<<"$summary")" \
        "$(printf 'Subject: %s\nAuthor: %s\nTemplate: %s;1055' "$product" "$publisher" "$5")"
    # No stand-in of the source left in any table.
    local name leftovers=""
    for name in $(msiinfo tables "$msi"); do
        [[ $name == _SummaryInformation || $name == _ForceCodepage ]] && continue
        leftovers+=$(rows "$msi" "$name" | tr '\t' '\n' |
            grep -x -E 'PRODUCT|PUBLISHER|FOLDER|SHORTCUT|DOWNGRADE|NOT_64_BIT')
    done
    expect "$arch: no stand-in left" "$leftovers" ""
    rows "$msi" Component | cut -f 2 >"$work/$arch.component"
}

checkPackage "$msi64" x64 023B610F-80B2-4BF8-9983-9CBC8E6DFDA7 ProgramFiles64Folder x64 256
checkPackage "$msi32" x86 98003F61-63A4-4E39-A995-A497AEF6635E ProgramFilesFolder Intel 0
# A 64-bit and a 32-bit component are two components to Windows Installer.
expect "the two packages' components differ" \
    "$(cmp -s "$work/x64.component" "$work/x86.component" && echo same || echo different)" different

[ "$failures" -eq 0 ] && echo "all checks passed" || echo "$failures checks failed"
[ "$failures" -eq 0 ]
