#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Makes the Windows Installer package of one architecture (torvi4islem.wxs) from the built
# program, with Debian's wixl and msibuild:
#   make-msi.sh ARCH EXE ICON LICENSE_TXT VERSION PUBLISHER MSI
# ARCH is x64 or x86; VERSION the version record's four fields (1.0.0.0), PUBLISHER its
# CompanyName; LICENSE_TXT the licence as it is installed. The product's name is the one the
# setup program (torvi4islem.nsi) gives it.
set -euo pipefail

if [ $# -ne 7 ]; then
    echo "usage: $0 ARCH EXE ICON LICENSE_TXT VERSION PUBLISHER MSI" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
arch=$1
version=$5
publisher=$6
msi=$(realpath -m "$7")

# Fixed for ever, one for each architecture: Windows Installer knows by it that a package is a
# later or an earlier version of the same program, and a package of one architecture never
# replaces the other's.
case "$arch" in
x64) upgradeCode=023B610F-80B2-4BF8-9983-9CBC8E6DFDA7 wixlArch=x64 platform=x64 ;;
x86) upgradeCode=98003F61-63A4-4E39-A995-A497AEF6635E wixlArch=x86 platform=Intel ;;
*)
    echo "ARCH is x64 or x86, not $arch" >&2
    exit 2
    ;;
esac

# Windows Installer compares the first three fields of a version only, the first two up to
# 255 and the third up to 65535: 1.0.0.0 is 1.0.0. A fourth field other than 0 would make a
# package that Windows Installer cannot tell from the one before it.
IFS=. read -r major minor build revision rest <<<"$version"
number='^(0|[1-9][0-9]{0,4})$'
if ! [[ $major =~ $number && $minor =~ $number && $build =~ $number && $revision == 0 &&
    -z $rest ]] || [ "$major" -gt 255 ] || [ "$minor" -gt 255 ] || [ "$build" -gt 65535 ]; then
    echo "version $version has no Windows Installer form (A.B.C.0, A and B up to 255," \
        "C up to 65535)" >&2
    exit 1
fi
msiVersion=$major.$minor.$build

# RFC 4122's name-based UUID (SHA-1) of NAME in the name space NAMESPACE, in capitals.
uuid5() {
    local hex
    hex=$({
        printf '%b' "$(printf '%s' "${1//-/}" | sed 's/../\\x&/g')"
        printf '%s' "$2"
    } | sha1sum)
    hex=${hex:0:12}5${hex:13:3}$(printf '%x' $((0x${hex:16:1} & 3 | 8)))${hex:17:15}
    hex=${hex^^}
    echo "${hex:0:8}-${hex:8:4}-${hex:12:4}-${hex:16:4}-${hex:20:12}"
}
# The product code follows from the architecture and the version, so that a rebuild of one
# version is that same product and an administrator can remove it by a code known beforehand.
productCode=$(uuid5 "$upgradeCode" "$msiVersion")

product=$(sed -n 's/^!define PRODUCT "\(.*\)"$/\1/p' "$here/torvi4islem.nsi")
downgrade="Bu programın daha yeni bir sürümü bu bilgisayarda zaten kurulu. / A later version of \
this program is already installed on this computer."
not64="Bu paket 64 bit Windows içindir; 32 bit Windows için torvi4islem-$version-x86.msi \
paketini kurun. / This package is for 64-bit Windows; on 32-bit Windows, install \
torvi4islem-$version-x86.msi."
for text in "$product" "$publisher"; do
    # The texts go into SQL strings, and into the code page 1254.
    if [ -z "$text" ] || [[ $text == *"'"* ]] ||
        ! printf '%s' "$text" | iconv -f UTF-8 -t CP1254 >/dev/null 2>&1; then
        echo "'$text' cannot be written into the package (empty, a quote, or not in code" \
            "page 1254)" >&2
        exit 1
    fi
done

work=$msi.work
rm -rf "$work"
mkdir -p "$work"
cp "$2" "$work/torvi4islem.exe"
cp "$3" "$work/MAINICON.ico"
cp "$4" "$work/LICENSE.txt"
cp "$here/torvi4islem.wxs" "$work/"
# wixl drops what it does not know with a warning only: any word from it is a fault here.
(cd "$work" && wixl -a "$wixlArch" -D Arch="$arch" -D Version="$msiVersion" \
    -D ProductCode="$productCode" -D UpgradeCode="$upgradeCode" -o package.msi torvi4islem.wxs \
    >wixl.log 2>&1) || {
    cat "$work/wixl.log" >&2
    exit 1
}
if [ -s "$work/wixl.log" ]; then
    cat "$work/wixl.log" >&2
    exit 1
fi

# The texts in place of wixl's stand-ins: the database in the Turkish code page first, whose
# strings msibuild then converts to it.
printf '\r\n\r\n1254\t_ForceCodepage\r\n' >"$work/_ForceCodepage.idt"
package=$work/package.msi
msibuild "$package" -i "$work/_ForceCodepage.idt"
queries=(
    -q "UPDATE Property SET Value = '$product' WHERE Property = 'ProductName'"
    -q "UPDATE Property SET Value = '$publisher' WHERE Property = 'Manufacturer'"
    -q "UPDATE Directory SET DefaultDir = '$product' WHERE Directory = 'INSTALLDIR'"
    -q "UPDATE Shortcut SET Name = '$product' WHERE Shortcut = 'StartMenu'"
    -q "UPDATE LaunchCondition SET Description = '$downgrade' WHERE Condition = 'NOT WIX_DOWNGRADE_DETECTED'"
)
if [ "$arch" = x64 ]; then
    queries+=(-q "UPDATE LaunchCondition SET Description = '$not64' WHERE Condition = 'VersionNT64'")
fi
msibuild "$package" "${queries[@]}"
# The summary (what Explorer shows as the file's subject and author) is kept in the code page it
# names, 1254, which msibuild does not convert to; the platform and the language are the
# package's, and the package code the one wixl gave it.
packageCode=$(msiinfo suminfo "$package" | sed -n 's/^Revision number (UUID): //p')
inCp1254() { printf '%s' "$1" | iconv -f UTF-8 -t CP1254; }
msibuild "$package" -s "$(inCp1254 "$product")" "$(inCp1254 "$publisher")" "$platform;1055" \
    "$packageCode"
mv "$package" "$msi"
rm -rf "$work"
