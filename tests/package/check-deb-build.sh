#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian source and binary packages, made by scripts/package.sh from the files git tracks
# as they are in the work tree (the tree this test run built; on a clean clone, HEAD): built
# twice, in two folders, into the same bytes; the build-time tests those of the core, the
# oracle, the Qt window and the licence headers; lintian on the two packages together reporting nothing but the
# tags listed below, its experimental ones included; the
# binary package's fields and files as they should be, its executable hardened and stripped as
# Debian's own are, and the program unpacked from it starting on a real X server (Xvfb) and
# ending with exit code 0 when its window is closed; and the autopkgtest (debian/tests) passing
# on this machine with the package installed, which is removed again afterwards, leaving the
# machine's packages and apt lists as they were.
#   check-deb.sh SOURCE_DIR BUILD_DIR PACKAGE_DIR VERSION XVFB_LIB XCLOSE
set -euo pipefail
# The tools' messages and letters as on any machine, whatever the caller's locale.
export LC_ALL=C.UTF-8
unset LANGUAGE

sourceDir=$1
buildDir=$2
packageDir=$3
version=$4
xvfbLib=$5
xclose=$6

for tool in git dpkg dpkg-buildpackage dpkg-parsechangelog dpkg-deb dpkg-shlibdeps dh file ldd \
    readelf lintian autopkgtest gzip man lexgrog Xvfb xdotool xclip gcc ctest; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done
if [ ! -x "$xclose" ]; then
    echo "SKIP: xclose was not built (no Xlib headers)"
    exit 77
fi
if ! git -C "$sourceDir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "SKIP: the source is not a git work tree, from which the original tarball is made"
    exit 77
fi
# shellcheck source=tests/lib/xvfb-lib.sh
source "$xvfbLib"
# shellcheck source=tests/package/papers-lib.sh
source "$(dirname "$0")/papers-lib.sh"

start_workdir

changelog=$sourceDir/debian/changelog
name=$(dpkg-parsechangelog -l "$changelog" -S Source)
debianVersion=$(dpkg-parsechangelog -l "$changelog" -S Version)
expect "source package" "$name" torvi4islem
expect "upstream version in debian/changelog" "${debianVersion%-*}" "$version"
arch=$(dpkg --print-architecture)

# Two builds at once, in folders of different names and depths, from the same files; each with
# half the cores. Made afresh each time, so that an old package cannot pass for a new one.
rm -rf "$packageDir"
first=$packageDir/first
second=$packageDir/second/in/another/folder
jobs=$((($(nproc) + 1) / 2))
for out in "$first" "$second"; do
    mkdir -p "$(dirname "$out")"
    env -u DEB_BUILD_OPTIONS -u SOURCE_DATE_EPOCH TORVI_PACKAGE_JOBS=$jobs \
        bash "$sourceDir/scripts/package.sh" --work-tree --out "$out" >"$out.log" 2>&1 &
done
built=1
for out in "$first" "$second"; do
    wait -n || built=0
done
if [ "$built" -eq 0 ]; then
    for out in "$first" "$second"; do
        echo "--- $out.log (end)"
        tail -n 60 "$out.log"
    done
    echo "FAIL: scripts/package.sh failed"
    exit 1
fi

# The last three lines name the packages.
dsc=$first/${name}_$debianVersion.dsc
changes=$first/${name}_${debianVersion}_$arch.changes
deb=$first/${name}_${debianVersion}_$arch.deb
expect "the paths printed last" "$(tail -n 3 "$first.log")" "$(printf '%s\n%s\n%s' "$dsc" "$changes" "$deb")"
for file in "$dsc" "$changes" "$deb"; do
    [ -f "$file" ] || {
        echo "FAIL: no $file"
        exit 1
    }
done
echo "package: $deb"

# The build ran the core's, the oracle's, the Qt window's and the licence headers' tests, as many as this build
# has, and no other.
testCount=$(ctest --test-dir "$buildDir" -N --label-regex '^(core|oracle|qt|licence)$' |
    sed -n 's/^Total Tests: //p')
expect "tests run while building" \
    "$(sed -n 's/^100% tests passed, 0 tests failed out of //p' "$first.log")" "$testCount"
expect "labels of those tests" \
    "$(sed -n '/^Label Time Summary:/,/^$/p' "$first.log" | sed 1d | awk 'NF > 1 { print $1 }' | tr '\n' ' ')" \
    "core licence oracle qt "

# Reproducible: the same source built in the two folders gives the same bytes, and so does the
# source package itself.
for file in "$first"/*.deb "$first"/*.dsc "$first"/*.orig.tar.* "$first"/*.debian.tar.*; do
    other=$second/$(basename "$file")
    if cmp -s "$file" "$other"; then
        echo "ok: the same bytes twice: $(basename "$file")"
    else
        fail "built twice, $(basename "$file") differs"
        case "$file" in
        *.deb)
            diff <(dpkg-deb -c "$file") <(dpkg-deb -c "$other") || true
            diff <(dpkg-deb -I "$file" md5sums) <(dpkg-deb -I "$other" md5sums) || true
            ;;
        esac
    fi
done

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

# Lintian on the source and the binary package together, every tag shown, experimental and
# overridden ones too.
# It fails on an error, or when it cannot check the packages; and any tag but these fails here.
# Each is one line: SEVERITY: PACKAGE TAG, then why it stays.
accepted=(
    # The one changelog entry of a new package closes no bug: the package has no bug in
    # Debian's tracker asking for it (ITP) that it could close. Whoever uploads it to Debian
    # files one and names it in the changelog.
    "W: torvi4islem initial-upload-closes-no-bugs"
    # The project has no web page of its own to name, and no public address of its repository.
    "P: torvi4islem source no-homepage-field"
    "I: torvi4islem source upstream-metadata-missing-repository"
    # Overridden in debian/source/lintian-overrides: the packaging is kept upstream.
    "O: torvi4islem source no-debian-changes"
)
lintianStatus=0
lintian --fail-on error --info --display-info --pedantic --display-experimental \
    --show-overrides --tag-display-limit 0 "$changes" >"$workdir/lintian.log" 2>&1 ||
    lintianStatus=$?
grep -v "running with root privileges" "$workdir/lintian.log" || true
reported=$(sed -n 's/^\([EWIPXO]\): \([^ :]*\)\( source\)\{0,1\}: \([^ ]*\).*/\1: \2\3 \4/p' \
    "$workdir/lintian.log" | LC_ALL=C sort -u)
unexpected=$(comm -23 <(echo "$reported" | sed '/^$/d') <(printf '%s\n' "${accepted[@]}" | LC_ALL=C sort -u))
if [ "$lintianStatus" -ne 0 ]; then
    fail "lintian reports errors, or could not check the packages (exit code $lintianStatus)"
elif [ -n "$unexpected" ]; then
    fail "lintian reports tags not accepted here: $(echo "$unexpected" | tr '\n' ';')"
else
    echo "ok: lintian, with only the accepted tags"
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
kill "$xvfbPid" 2>/dev/null || true
xvfbPid=""

# The autopkgtest, on this machine as the null server has it: the package is installed for it
# and removed afterwards. A machine that has the package already keeps it untouched, and a
# user who may not install packages cannot run it; both skip it. It leaves the machine as it
# found it: the package is installed here from its file and the autopkgtest takes the installed
# one (-B) with the source package's tests, for given the binaries it would publish them in an
# apt source of its own and run a full apt-get update when it removes that source.
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
# What the autopkgtest may not change: the packages installed, apt's sources and its lists.
machine_state() {
    dpkg-query -W -f='${db:Status-Status} ${Package}:${Architecture} ${Version}\n' |
        grep -v '^not-installed' | LC_ALL=C sort
    find /etc/apt /var/lib/apt/lists -maxdepth 2 -path /var/lib/apt/lists/partial -prune \
        -o -printf '%p %s %T@\n' | LC_ALL=C sort
}
autopkgtestSkipped=""
if [ "$(id -u)" -ne 0 ]; then
    autopkgtestSkipped="installing the package needs root"
elif installed torvi4islem || installed torvi4islem-dbgsym; then
    autopkgtestSkipped="torvi4islem is installed on this machine already"
else
    remove_package() {
        local package
        for package in torvi4islem torvi4islem-dbgsym; do
            if installed "$package"; then
                dpkg --purge "$package" >>"$workdir/remove.log" 2>&1 ||
                    echo "FAIL: $package could not be removed: $(cat "$workdir/remove.log")"
            fi
        done
    }
    trap 'remove_package; cleanup_workdir' EXIT
    # Another apt or dpkg at work on the machine: wait for it rather than fail.
    printf 'DPkg::Lock::Timeout "300";\n' >"$workdir/apt.conf"
    export APT_CONFIG=$workdir/apt.conf
    machine_state >"$workdir/machine.before"
    autopkgtestStatus=0
    {
        DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$deb" &&
            autopkgtest -B --output-dir "$workdir/autopkgtest" "$dsc" -- null
    } >"$workdir/autopkgtest.log" 2>&1 || autopkgtestStatus=$?
    remove_package
    unset APT_CONFIG
    summary=$(cat "$workdir/autopkgtest/summary" 2>/dev/null || true)
    if [ "$autopkgtestStatus" -eq 0 ] && grep -Eq "^worked-example +PASS" <<<"$summary"; then
        sed -n '/^ok: /p; /^FAIL: /p' "$workdir/autopkgtest/worked-example-stdout" 2>/dev/null || true
        echo "ok: autopkgtest: $summary"
    else
        grep -v "Reading database" "$workdir/autopkgtest.log" | tail -n 60
        fail "autopkgtest failed (exit code $autopkgtestStatus): $summary"
    fi
    installed torvi4islem && fail "the package is still installed after the autopkgtest"
    if machine_state | diff -u "$workdir/machine.before" - >"$workdir/machine.diff"; then
        echo "ok: the machine's packages, apt sources and lists are as before the autopkgtest"
    else
        head -n 20 "$workdir/machine.diff"
        fail "the autopkgtest changed the machine's packages, apt sources or lists"
    fi
fi

if [ "$failures" -ne 0 ]; then
    echo "program output:"
    cat "$workdir/program.log"
    echo "$failures check(s) failed"
    exit 1
fi
# The two unpacked and built trees (400 MB) served their purpose; the packages and the build
# logs stay. A failed run keeps them to be looked at.
for out in "$first" "$second"; do
    rm -rf "${out:?}/$name-${debianVersion%-*}"
done
if [ -n "$autopkgtestSkipped" ]; then
    echo "all other package checks passed"
    echo "SKIP: the autopkgtest: $autopkgtestSkipped"
    exit 77
fi
echo "all package checks passed"
