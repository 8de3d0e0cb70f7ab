#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Makes the installer, the portable archives and the Windows Installer packages of the built
# torvi4islem.exe, 64-bit and 32-bit:
#   make-packages.sh EXE64 EXE32 RESOURCE_SCRIPT ICON LICENSE OUT_DIR
# writes OUT_DIR/torvi4islem-VERSION-setup.exe (both programs; it installs the one of the
# Windows it runs on), OUT_DIR/torvi4islem-VERSION-windows-x64.zip,
# OUT_DIR/torvi4islem-VERSION-windows-x86.zip, OUT_DIR/torvi4islem-VERSION-x64.msi and
# OUT_DIR/torvi4islem-VERSION-x86.msi, and prints their paths. The version record of the
# installer and the packages' version and publisher are read from the executable's resource
# script, so that they always agree.
#
# Given a certificate (TORVI_SIGN_PKCS12 and TORVI_SIGN_PASSWORD, see sign.sh), it signs both
# programs before they go into any package, the installer, its uninstaller and every package;
# without one it makes them unsigned and says so in one line.
set -euo pipefail

if [ $# -ne 6 ]; then
    echo "usage: $0 EXE64 EXE32 RESOURCE_SCRIPT ICON LICENSE OUT_DIR" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
exe64=$(realpath "$1")
exe32=$(realpath "$2")
rc=$(realpath "$3")
icon=$(realpath "$4")
licence=$(realpath "$5")
mkdir -p "$6"
out=$(cd "$6" && pwd)
work=$out/packages-work
rm -rf "$work"
mkdir -p "$work"

# Each program where its name says; swapped, a 32-bit Windows would get a program it cannot run.
machine() { # the PE header's machine field, as hexadecimal
    local peOffset
    peOffset=$(od -An -t u4 -j 60 -N 4 "$1" | tr -d ' ')
    od -An -t x2 -j $((peOffset + 4)) -N 2 "$1" | tr -d ' '
}
[ "$(machine "$exe64")" = 8664 ] || {
    echo "$exe64 is not a 64-bit (x64) Windows program" >&2
    exit 1
}
[ "$(machine "$exe32")" = 014c ] || {
    echo "$exe32 is not a 32-bit (x86) Windows program" >&2
    exit 1
}

# The version record's strings, as NSIS lines; $ and " are escaped the NSIS way.
versionNsh=$work/version.nsh
awk -v plain="$work/version.txt" '
    function nsis(s) { gsub(/\$/, "$$$$", s); gsub(/"/, "$\\\"", s); return s }
    function dotted(line) { sub(/^[A-Z]+VERSION[ \t]+/, "", line); gsub(/[ \t]/, "", line)
                            gsub(/,/, ".", line); return line }
    /^FILEVERSION[ \t]/ { fileVersion = dotted($0) }
    /^PRODUCTVERSION[ \t]/ { productVersion = dotted($0) }
    /BLOCK "StringFileInfo"/ { inStrings = 1 }
    /BLOCK "VarFileInfo"/ { inStrings = 0 }
    inStrings && match($0, /VALUE[ \t]+"[^"]*"[ \t]*,[ \t]*"[^"]*"/) {
        pair = substr($0, RSTART, RLENGTH)
        sub(/^VALUE[ \t]+"/, "", pair)
        key = pair; sub(/".*/, "", key)
        value = pair; sub(/^[^"]*"[ \t]*,[ \t]*"/, "", value); sub(/"$/, "", value)
        keys[++count] = key; values[count] = value
        if (key == "CompanyName") company = value
        if (key == "ProductVersion") stringVersion = value
    }
    END {
        if (fileVersion == "" || productVersion == "" || count == 0) {
            print "no version record in the resource script" > "/dev/stderr"; exit 1
        }
        printf "VIProductVersion \"%s\"\nVIFileVersion \"%s\"\n", productVersion, fileVersion
        for (i = 1; i <= count; ++i)
            printf "VIAddVersionKey /LANG=${LANG_TURKISH} \"%s\" \"%s\"\n", keys[i], nsis(values[i])
        printf "!define PRODUCT_VERSION \"%s\"\n", nsis(stringVersion != "" ? stringVersion : productVersion)
        printf "!define PUBLISHER \"%s\"\n", nsis(company)
        printf "%s\n%s\n", stringVersion != "" ? stringVersion : productVersion, company > plain
    }' "$rc" >"$versionNsh"
# The same two unescaped, for the Windows Installer packages.
{
    IFS= read -r version
    IFS= read -r publisher
} <"$work/version.txt"

# sign FILE... signs each when a certificate is given and does nothing when none is. The
# packages take copies of the programs, so that the built ones stay as the build made them.
signing=yes
bash "$here/sign.sh" --given || case $? in
1)
    signing=""
    echo "Not signed: no certificate given (TORVI_SIGN_PKCS12 and TORVI_SIGN_PASSWORD)" >&2
    ;;
*) exit 1 ;;
esac
sign() { [ -z "$signing" ] || bash "$here/sign.sh" "$@"; }
mkdir "$work/x64" "$work/x86"
cp -p "$exe64" "$work/x64/torvi4islem.exe"
cp -p "$exe32" "$work/x86/torvi4islem.exe"
exe64=$work/x64/torvi4islem.exe
exe32=$work/x86/torvi4islem.exe
sign "$exe64" "$exe32"

setup=$out/torvi4islem-$version-setup.exe
portable64=$out/torvi4islem-$version-windows-x64.zip
portable32=$out/torvi4islem-$version-windows-x86.zip
msi64=$out/torvi4islem-$version-x64.msi
msi32=$out/torvi4islem-$version-x86.msi
rm -f "$setup" "$portable64" "$portable32" "$msi64" "$msi32"

# Texts for Notepad: CRLF line ends (and, given a second argument, a UTF-8 byte order mark).
forNotepad() {
    if [ $# -gt 1 ]; then printf '\xef\xbb\xbf'; fi
    sed 's/$/\r/' "$1"
}
# The licence goes with every copy of the program.
forNotepad "$licence" >"$work/LICENSE.txt"

# The uninstaller is signed as makensis makes it, before it goes into the installer; the
# installer is signed before it takes its place, so that no unsigned one is left where a signed
# one was asked for.
signUninstaller=()
if [ -n "$signing" ]; then
    signUninstaller=(-DSIGN_UNINSTALLER="$here/sign.sh")
fi
makensis -INPUTCHARSET UTF8 -WX -V2 -DEXE64="$exe64" -DEXE32="$exe32" -DICON="$icon" \
    -DVERSION_NSH="$versionNsh" -DLICENSE="$work/LICENSE.txt" "${signUninstaller[@]}" \
    -DOUTFILE="$work/${setup##*/}" "$here/torvi4islem.nsi" >"$work/makensis.log" 2>&1 || {
    cat "$work/makensis.log" >&2
    exit 1
}
sign "$work/${setup##*/}"
mv "$work/${setup##*/}" "$setup"

# Each archive: the program, a short text in Turkish and English that names the Windows it runs
# on, and the licence.
archive() { # archive EXE ZIP ARCH BITS_TR BITS_EN
    rm -rf "$work/zip"
    mkdir "$work/zip"
    cp "$1" "$work/zip/torvi4islem.exe"
    sed -e "s/@ARCH@/$3/g" -e "s/@BITS_TR@/$4/g" -e "s/@BITS_EN@/$5/g" "$here/BENIOKU.txt" \
        >"$work/BENIOKU.txt"
    forNotepad "$work/BENIOKU.txt" bom >"$work/zip/BENIOKU.txt"
    cp "$work/LICENSE.txt" "$work/zip/"
    (cd "$work/zip" && zip -q -X -9 "$2" torvi4islem.exe BENIOKU.txt LICENSE.txt)
}
archive "$exe64" "$portable64" x64 "64 bit" 64-bit
archive "$exe32" "$portable32" x86 "32 ve 64 bit" "32-bit and 64-bit"

# A Windows Installer package of each program, for Group Policy and Intune. Signed last, since
# a signature covers the database as it is, Turkish texts and all, and before it takes its place,
# as the installer.
bash "$here/make-msi.sh" x64 "$exe64" "$icon" "$work/LICENSE.txt" "$version" "$publisher" \
    "$work/${msi64##*/}"
bash "$here/make-msi.sh" x86 "$exe32" "$icon" "$work/LICENSE.txt" "$version" "$publisher" \
    "$work/${msi32##*/}"
sign "$work/${msi64##*/}" "$work/${msi32##*/}"
mv "$work/${msi64##*/}" "$msi64"
mv "$work/${msi32##*/}" "$msi32"
rm -rf "$work"

echo "$setup"
echo "$portable64"
echo "$portable32"
echo "$msi64"
echo "$msi32"
