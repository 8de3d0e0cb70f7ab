#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The portable archive: the program alone, its short text and the licence, nothing else.
#   zip-test.sh ZIP EXE TEXT_SOURCE LICENSE
set -uo pipefail
zip=$1
exe=$2
textSource=$3
licence=$4
# shellcheck source=../../scripts/xvfb-lib.sh
source "$(dirname "$0")/../../scripts/xvfb-lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

expect "archive is whole" "$(unzip -tq "$zip" >/dev/null 2>&1 && echo yes || echo no)" yes
expect "archive lists the program, the text and the licence, at its top" \
    "$(unzip -Z1 "$zip" | LC_ALL=C sort | tr '\n' ' ')" "BENIOKU.txt LICENSE.txt torvi4islem.exe "
unzip -q "$zip" -d "$work"
expect "program is the built one" "$(cmp -s "$exe" "$work/torvi4islem.exe" && echo yes || echo no)" yes

text=$work/BENIOKU.txt
expect "text starts with a UTF-8 byte order mark" "$(head -c 3 "$text" | od -An -tx1 | tr -d ' ')" \
    efbbbf
expect "lines without CRLF" "$(tail -c +4 "$text" | grep -c -v $'\r$')" 0
expect "text is the source's" \
    "$(tail -c +4 "$text" | tr -d '\r' | cmp -s - "$textSource" && echo yes || echo no)" yes
expect "licence is the repository's, with CRLF line ends" \
    "$(tr -d '\r' <"$work/LICENSE.txt" | cmp -s - "$licence" && echo yes || echo no)" yes
expect "licence lines without CRLF" "$(grep -c -v $'\r$' "$work/LICENSE.txt")" 0
for heading in Türkçe English; do
    expect "text has a part headed $heading" "$(grep -c -x "$heading"$'\r' "$text")" 1
done

# "Needs no other file": every DLL the program imports comes with Windows.
systemDlls='^(kernel32|user32|gdi32|comctl32|comdlg32|shell32|advapi32|msvcrt|ole32|oleaut32|uxtheme|version|shlwapi|imm32|ws2_32|api-ms-win-[a-z0-9-]+)\.dll$'
imports=$(x86_64-w64-mingw32-objdump -p "$work/torvi4islem.exe" | sed -n 's/^\s*DLL Name: //p' |
    tr '[:upper:]' '[:lower:]' | sort -u)
echo "imports: $(echo "$imports" | tr '\n' ' ')"
expect "program imports a DLL" "$([ -n "$imports" ] && echo yes || echo no)" yes
expect "DLLs not of Windows' own" "$(echo "$imports" | grep -v -E "$systemDlls" | tr '\n' ' ')" ""

[ "$failures" -eq 0 ]
