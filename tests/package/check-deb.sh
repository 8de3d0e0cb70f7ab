#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: cpack makes it, its fields and its files are as they should be, lintian
# finds nothing to warn of, the executable is hardened and stripped as Debian's own are, and the
# program unpacked from it starts on a real X server (Xvfb), shows its window and ends with
# exit code 0 when the window is closed.
#   check-deb.sh CPACK BUILD_DIR CONFIG PACKAGE_DIR VERSION XVFB_LIB XCLOSE
set -euo pipefail

cpack=$1
buildDir=$2
config=$3
packageDir=$4
version=$5
xvfbLib=$6
xclose=$7

for tool in "$cpack" dpkg dpkg-deb dpkg-shlibdeps file ldd readelf lintian gzip man lexgrog Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done
if [ ! -x "$xclose" ]; then
    echo "SKIP: xclose was not built (no Xlib headers)"
    exit 77
fi
# shellcheck source=scripts/xvfb-lib.sh
source "$xvfbLib"
# shellcheck source=tests/package/papers-lib.sh
source "$(dirname "$0")/papers-lib.sh"

start_workdir

# Made afresh each time, so that an old package cannot pass for a new one.
rm -rf "$packageDir"
if ! "$cpack" --config "$buildDir/CPackConfig.cmake" -C "$config" -B "$packageDir" >"$workdir/cpack.log" 2>&1; then
    cat "$workdir/cpack.log"
    echo "FAIL: cpack failed"
    exit 1
fi
arch=$(dpkg --print-architecture)
deb=$packageDir/torvi4islem_${version}_$arch.deb
if [ ! -f "$deb" ]; then
    cat "$workdir/cpack.log"
    echo "FAIL: no $(basename "$deb") in $packageDir"
    exit 1
fi
echo "package: $deb"

field() { dpkg-deb -f "$deb" "$1"; }
expect "Package" "$(field Package)" torvi4islem
expect "Version" "$(field Version)" "$version"
expect "Architecture" "$(field Architecture)" "$arch"
expect "Section" "$(field Section)" education
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"

depends=$(field Depends)
echo "Depends: $depends"
# Names only: the versions come from dpkg-shlibdeps.
dependNames=$(echo "$depends" | tr ',|' '\n' | sed 's/(.*)//; s/ //g' | sed '/^$/d')
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    echo "$dependNames" | grep -qx "$needed" || fail "Depends lacks $needed"
done
for name in $dependNames; do
    dpkg-query -W "$name" >/dev/null 2>&1 || fail "Depends names $name, which dpkg does not know"
done
# Recommended, not needed: a font of Tahoma's width keeps the captions inside the layout, and
# Qt's Turkish translations give its own texts in Turkish; without them the program still runs.
recommends=$(field Recommends)
echo "Recommends: $recommends"
recommendNames=$(echo "$recommends" | tr ',|' '\n' | sed 's/(.*)//; s/ //g' | sed '/^$/d')
for wanted in fonts-liberation2 qt6-translations-l10n; do
    echo "$recommendNames" | grep -qx "$wanted" || fail "Recommends lacks $wanted"
done

# The files (not the folders) in the package, with owner and mode.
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

# Lintian, as Debian's archive runs it: no error and no warning (its exit code says so, and it
# fails too when lintian cannot check the package); and among the hints, none of hardening and
# none of sections that stripping should have removed.
lintianStatus=0
lintian --fail-on error,warning --info --display-info --pedantic --tag-display-limit 0 "$deb" \
    >"$workdir/lintian.log" 2>&1 || lintianStatus=$?
grep -v "running with root privileges" "$workdir/lintian.log" || true
if [ "$lintianStatus" -ne 0 ]; then
    fail "lintian reports errors or warnings, or could not check the package (exit code $lintianStatus)"
elif grep -Eq "^[IPX]: [^ ]+ (hardening-|binary-has-unneeded-section)" "$workdir/lintian.log"; then
    fail "lintian reports missing hardening or unneeded sections"
else
    echo "ok: lintian"
fi

start_xvfb 261 320 "$workdir/xvfb.log" || {
    echo "FAIL: no X server could be started"
    exit 1
}
"$program" >"$workdir/program.log" 2>&1 &
programPid=$!
if main=$(wait_for_window starts "Pelmo - "); then
    echo "ok: the window shows: $(xdotool getwindowname "$main")"
    "$xclose" "$main"
    if wait_for_exit; then
        expect "exit code after closing the window" "$programStatus" 0
    else
        fail "the program did not end when its window was closed"
    fi
else
    fail "the packaged program's window did not show"
fi

if [ "$failures" -ne 0 ]; then
    echo "program output:"
    cat "$workdir/program.log"
    echo "$failures check(s) failed"
    exit 1
fi
echo "all package checks passed"
