#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Makes the installer and the portable archive of a built torvi4islem.exe:
#   make-packages.sh EXE RESOURCE_SCRIPT ICON LICENSE OUT_DIR
# writes OUT_DIR/torvi4islem-VERSION-setup.exe and OUT_DIR/torvi4islem-VERSION-windows-x64.zip
# and prints their paths. The version record of the installer is read from the executable's
# resource script, so the two always agree.
set -euo pipefail

if [ $# -ne 5 ]; then
    echo "usage: $0 EXE RESOURCE_SCRIPT ICON LICENSE OUT_DIR" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
exe=$(realpath "$1")
rc=$(realpath "$2")
icon=$(realpath "$3")
licence=$(realpath "$4")
mkdir -p "$5"
out=$(cd "$5" && pwd)
work=$out/packages-work
rm -rf "$work"
mkdir -p "$work/zip"

# The version record's strings, as NSIS lines; $ and " are escaped the NSIS way.
versionNsh=$work/version.nsh
awk '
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
    }' "$rc" >"$versionNsh"
version=$(sed -n 's/^!define PRODUCT_VERSION "\(.*\)"$/\1/p' "$versionNsh")

setup=$out/torvi4islem-$version-setup.exe
portable=$out/torvi4islem-$version-windows-x64.zip
rm -f "$setup" "$portable"

# Texts for Notepad: CRLF line ends (and, given a second argument, a UTF-8 byte order mark).
forNotepad() {
    if [ $# -gt 1 ]; then printf '\xef\xbb\xbf'; fi
    sed 's/$/\r/' "$1"
}
# The licence goes with every copy of the program.
forNotepad "$licence" >"$work/LICENSE.txt"

makensis -INPUTCHARSET UTF8 -WX -V2 -DEXE="$exe" -DICON="$icon" -DVERSION_NSH="$versionNsh" \
    -DLICENSE="$work/LICENSE.txt" -DOUTFILE="$setup" "$here/torvi4islem.nsi" >"$work/makensis.log" 2>&1 || {
    cat "$work/makensis.log" >&2
    exit 1
}

# The archive: the program, a short text in Turkish and English, and the licence.
cp "$exe" "$work/zip/torvi4islem.exe"
forNotepad "$here/BENIOKU.txt" bom >"$work/zip/BENIOKU.txt"
cp "$work/LICENSE.txt" "$work/zip/LICENSE.txt"
(cd "$work/zip" && zip -q -X -9 "$portable" torvi4islem.exe BENIOKU.txt LICENSE.txt)
rm -rf "$work"

echo "$setup"
echo "$portable"
