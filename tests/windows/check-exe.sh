#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows executable from outside: of the Windows it was built for (FORMAT, objdump's
# pei-x86-64 or pei-i386), graphical subsystem, only Windows' own DLLs imported, the icon group
# MAINICON and the version record in it, at most 1 MiB. Its manifest is check-manifest.py's.
#   check-exe.sh EXE OBJDUMP FORMAT
set -euo pipefail
# The tools' messages and letters as on any machine, whatever the caller's locale.
export LC_ALL=C.UTF-8
unset LANGUAGE
exe=$1
objdump=$2
format=$3
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

headers=$("$objdump" -p "$exe")
actualFormat=$("$objdump" -f "$exe" | sed -n 's/.*file format //p')
[ "$actualFormat" = "$format" ] || fail "of the format $actualFormat, not $format"
size=$(stat -c %s "$exe")
echo "size: $size bytes"
[ "$size" -le $((1024 * 1024)) ] || fail "larger than 1 MiB"
grep -q "Subsystem.*(Windows GUI)" <<<"$headers" || fail "not of the graphical subsystem"
echo "imports:"
imports=$(sed -n 's/^\s*DLL Name: //p' <<<"$headers" | tr 'A-Z' 'a-z' | sort -u)
echo "$imports"
for dll in $imports; do
    case "$dll" in
    kernel32.dll | user32.dll | gdi32.dll | msvcrt.dll) ;;
    *) fail "imports $dll" ;;
    esac
done

# The resource section's names and the version record's keys, as UTF-16.
rsrc=$(mktemp)
trap 'rm -f "$rsrc"' EXIT
"${objdump%objdump}objcopy" -O binary -j .rsrc "$exe" "$rsrc"
resources=$(od -An -v -tx1 "$rsrc" | tr -d ' \n')
utf16() { printf '%s' "$1" | iconv -f ascii -t utf-16le | od -An -tx1 | tr -d ' \n'; }
grep -q "$(utf16 MAINICON)" <<<"$resources" || fail "no resource named MAINICON"
grep -q "$(utf16 VS_VERSION_INFO)" <<<"$resources" || fail "no version record"
grep -q "$(utf16 041F04E6)" <<<"$resources" || fail "no Turkish string block in the version record"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "the executable is as it should be"
