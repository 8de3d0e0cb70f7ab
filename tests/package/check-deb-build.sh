#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian source and binary packages, made by scripts/package.sh from the files git tracks
# as they are in the work tree (the tree this test run built; on a clean clone, HEAD): built
# twice, in two folders, into the same bytes, once with its build-time tests and once without
# (nocheck); the build-time tests those of the core, the oracle, the Qt window and the licence
# headers. The other checks of the packages (check-deb-*.sh) read what this one leaves in
# PACKAGE_DIR.
#   check-deb-build.sh SOURCE_DIR PACKAGE_DIR BUILD_DIR VERSION
set -euo pipefail
# shellcheck source=tests/package/deb-lib.sh
source "$(dirname "$0")/deb-lib.sh" "$1" "$2"
buildDir=$3
version=$4

expect "source package" "$name" torvi4islem
expect "upstream version in debian/changelog" "${debianVersion%-*}" "$version"

# Two builds at once, from the same files, made afresh each time, so that an old package cannot
# pass for a new one. The first is a builder's, its tests run, on all the cores; the second
# builds what the package holds and runs no test (nocheck), on half of them: its tests would be
# the first's again, and most of what a build compiles.
rm -rf "$packageDir"
mkdir -p "$(dirname "$second")"
env -u DEB_BUILD_OPTIONS -u SOURCE_DATE_EPOCH TORVI_PACKAGE_JOBS="$(nproc)" \
    bash "$sourceDir/scripts/package.sh" --work-tree --out "$first" >"$first.log" 2>&1 &
env -u SOURCE_DATE_EPOCH DEB_BUILD_OPTIONS=nocheck TORVI_PACKAGE_JOBS=$((($(nproc) + 1) / 2)) \
    bash "$sourceDir/scripts/package.sh" --work-tree --out "$second" >"$second.log" 2>&1 &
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
expect "the paths printed last" "$(tail -n 3 "$first.log")" "$(printf '%s\n%s\n%s' "$dsc" "$changes" "$deb")"
require_packages
echo "package: $deb"

# The build ran the core's, the oracle's, the Qt window's and the licence headers' tests, as
# many as this build has, and no other.
testCount=$(ctest --test-dir "$buildDir" -N --label-regex '^(core|oracle|qt|licence)$' |
    sed -n 's/^Total Tests: //p')
expect "tests run while building" \
    "$(sed -n 's/^100% tests passed, 0 tests failed out of //p' "$first.log")" "$testCount"
expect "labels of those tests" \
    "$(sed -n '/^Label Time Summary:/,/^$/p' "$first.log" | sed 1d | awk 'NF > 1 { print $1 }' | tr '\n' ' ')" \
    "core licence oracle qt "
expect "tests run while building with nocheck" \
    "$(grep -c '^Test project' "$second.log" || true)" 0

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

end_checks
# The two unpacked and built trees (400 MB) served their purpose; the packages and the build
# logs stay. A failed build keeps them to be looked at.
for out in "$first" "$second"; do
    rm -rf "${out:?}/$name-${debianVersion%-*}"
done
echo "the packages are built, twice into the same bytes"
