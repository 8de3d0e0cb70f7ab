#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A portable archive: the program alone, its short text and the licence, nothing else; the
# program and the text are those of the archive's Windows (x64 or x86).
#   zip-test.sh ZIP EXE TEXT_SOURCE LICENSE ARCH OBJDUMP
set -uo pipefail
# The tools' messages and letters as on any machine, whatever the caller's locale.
export LC_ALL=C.UTF-8
unset LANGUAGE
zip=$1
exe=$2
textSource=$3
licence=$4
arch=$5
objdump=$6
# shellcheck source=../lib/xvfb-lib.sh
source "$(dirname "$0")/../lib/xvfb-lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

expect "archive is whole" "$(unzip -tq "$zip" >/dev/null 2>&1 && echo yes || echo no)" yes
expect "archive lists the program, the text and the licence, at its top" \
    "$(unzip -Z1 "$zip" | LC_ALL=C sort | tr '\n' ' ')" "BENIOKU.txt LICENSE.txt torvi4islem.exe "
unzip -q "$zip" -d "$work"
expect "program is the built one" "$(cmp -s "$exe" "$work/torvi4islem.exe" && echo yes || echo no)" yes
case "$arch" in
x64) format=pei-x86-64 bitsTr="64 bit" bitsEn=64-bit ;;
x86) format=pei-i386 bitsTr="32 ve 64 bit" bitsEn="32-bit and 64-bit" ;;
esac
expect "archive is named for its Windows" "$(basename "$zip" | grep -o 'windows-[a-z0-9]*\.zip$')" \
    "windows-$arch.zip"
expect "program is for $arch Windows" \
    "$("$objdump" -f "$work/torvi4islem.exe" | sed -n 's/.*file format //p')" "$format"

text=$work/BENIOKU.txt
expect "text starts with a UTF-8 byte order mark" "$(head -c 3 "$text" | od -An -tx1 | tr -d ' ')" \
    efbbbf
expect "lines without CRLF" "$(tail -c +4 "$text" | grep -c -v $'\r$')" 0
expect "text is the source's, for $arch Windows" \
    "$(tail -c +4 "$text" | tr -d '\r' | cmp -s - <(sed -e "s/@ARCH@/$arch/g" \
        -e "s/@BITS_TR@/$bitsTr/g" -e "s/@BITS_EN@/$bitsEn/g" "$textSource") && echo yes || echo no)" yes
expect "text names its Windows" "$(grep -c -F -e "(Windows, $arch)" -e "$bitsTr Windows" \
    -e "$bitsEn Windows" "$text")" 3
expect "licence is the repository's, with CRLF line ends" \
    "$(tr -d '\r' <"$work/LICENSE.txt" | cmp -s - "$licence" && echo yes || echo no)" yes
expect "licence lines without CRLF" "$(grep -c -v $'\r$' "$work/LICENSE.txt")" 0
for heading in Türkçe English; do
    expect "text has a part headed $heading" "$(grep -c -x "$heading"$'\r' "$text")" 1
done

# "Needs no other file": every DLL the program imports comes with Windows.
systemDlls='^(kernel32|user32|gdi32|comctl32|comdlg32|shell32|advapi32|msvcrt|ole32|oleaut32|uxtheme|version|shlwapi|imm32|ws2_32|api-ms-win-[a-z0-9-]+)\.dll$'
imports=$("$objdump" -p "$work/torvi4islem.exe" | sed -n 's/^\s*DLL Name: //p' |
    tr '[:upper:]' '[:lower:]' | sort -u)
echo "imports: $(echo "$imports" | tr '\n' ' ')"
expect "program imports a DLL" "$([ -n "$imports" ] && echo yes || echo no)" yes
expect "DLLs not of Windows' own" "$(echo "$imports" | grep -v -E "$systemDlls" | tr '\n' ' ')" ""

[ "$failures" -eq 0 ]
