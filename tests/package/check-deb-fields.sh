#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The binary package that check-deb-build.sh made: its fields and files as they should be, and
# its executable hardened and stripped as Debian's own are; the copyright file, the changelogs
# and the manual pages in it.
#   check-deb-fields.sh SOURCE_DIR PACKAGE_DIR VERSION
set -euo pipefail
# shellcheck source=tests/package/deb-lib.sh
source "$(dirname "$0")/deb-lib.sh" "$1" "$2"
version=$3
# shellcheck source=tests/package/papers-lib.sh
source "$(dirname "$0")/papers-lib.sh"
require_packages
start_workdir

field() { dpkg-deb -f "$deb" "$1"; }
expect "Package" "$(field Package)" torvi4islem
expect "Version" "$(field Version)" "$debianVersion"
expect "Architecture" "$(field Architecture)" "$arch"
expect "Section" "$(field Section)" education
expect "Priority" "$(field Priority)" optional
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"

depends=$(field Depends)
echo "Depends: $depends"
# Names only: the versions come from dpkg-shlibdeps.
dependNames=$(echo "$depends" | tr ',|' '\n' | sed 's/(.*)//; s/ //g' | sed '/^$/d')
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    echo "$dependNames" | grep -qx "$needed" || fail "Depends lacks $needed"
done
for dependName in $dependNames; do
    dpkg-query -W "$dependName" >/dev/null 2>&1 || fail "Depends names $dependName, which dpkg does not know"
done
# Recommended, not needed: a font of Tahoma's width keeps the captions inside the layout, and
# Qt's Turkish translations give its own texts in Turkish; without them the program still runs.
recommends=$(field Recommends)
echo "Recommends: $recommends"
recommendNames=$(echo "$recommends" | tr ',|' '\n' | sed 's/(.*)//; s/ //g' | sed '/^$/d')
for wanted in fonts-liberation2 qt6-translations-l10n; do
    echo "$recommendNames" | grep -qx "$wanted" || fail "Recommends lacks $wanted"
done

# The files (not the folders) in the package, with owner and mode: what `cmake --install`
# installs, and the Debian changelog beside the upstream one.
dpkg-deb -c "$deb" >"$workdir/contents"
actual=$(awk '$NF !~ /\/$/ { print $NF }' "$workdir/contents" | LC_ALL=C sort)
expected=$(
    {
        echo ./usr/bin/torvi4islem
        echo ./usr/share/applications/torvi4islem.desktop
        for size in 16 32 48 64 128 256; do
            echo "./usr/share/icons/hicolor/${size}x${size}/apps/torvi4islem.png"
        done
        echo ./usr/share/icons/hicolor/scalable/apps/torvi4islem.svg
        echo ./usr/share/metainfo/org.torvi.torvi4islem.metainfo.xml
        echo ./usr/share/doc/torvi4islem/changelog.Debian.gz
        paper_files ./usr
    } | LC_ALL=C sort
)
if [ "$actual" == "$expected" ]; then
    echo "ok: the files in the package"
else
    fail "the files in the package differ:"
    diff <(echo "$expected") <(echo "$actual") || true
fi
awk '$2 != "root/root" { print "FAIL: not owned by root: " $NF; bad = 1 } END { exit bad }' \
    "$workdir/contents" || failures=$((failures + 1))
expect "mode of the executable" \
    "$(awk '$NF == "./usr/bin/torvi4islem" { print $1 }' "$workdir/contents")" "-rwxr-xr-x"

root=$workdir/root
dpkg -x "$deb" "$root"
program=$root/usr/bin/torvi4islem
file -b "$program" | grep -q ", stripped" || fail "the packaged executable is not stripped"
if ldd "$program" | grep -q "not found"; then
    fail "libraries not found: $(ldd "$program" | grep "not found" | tr '\n' ' ')"
fi
cmp -s "$root/usr/share/doc/torvi4islem/copyright" "$sourceDir/debian/copyright" ||
    fail "the packaged copyright file is not debian/copyright"
gzip -dc "$root/usr/share/doc/torvi4islem/changelog.Debian.gz" | cmp -s - "$changelog" ||
    fail "changelog.Debian.gz is not debian/changelog"

# Hardened: a position-independent executable, its relocations read-only and bound at start,
# the stack protector and fortified functions in use; and stripped as dh_strip strips.
# Read first: grep -q ending a pipe early would fail it under pipefail.
segments=$(readelf -lW "$program")
dynamic=$(readelf -dW "$program")
symbols=$(readelf --dyn-syms -W "$program")
sections=$(readelf -SW "$program")
grep -qw GNU_RELRO <<<"$segments" || fail "the executable has no read-only relocations"
grep -qw BIND_NOW <<<"$dynamic" || fail "the executable's symbols are not bound at start"
grep -q "FLAGS_1.*\bPIE\b" <<<"$dynamic" || fail "the executable is not position-independent"
grep -q " __stack_chk_fail@" <<<"$symbols" || fail "the executable has no stack protector"
grep -q " __[a-z_]*_chk@" <<<"$symbols" || fail "the executable calls no fortified function"
for section in .comment .note; do
    grep -qF "] $section " <<<"$sections" && fail "the executable keeps the section $section"
done

failuresBefore=$failures
check_papers "$root" /usr "$version" "$workdir"
[ "$failures" -eq "$failuresBefore" ] && echo "ok: the copyright file, the changelog and the manual pages"
end_checks
