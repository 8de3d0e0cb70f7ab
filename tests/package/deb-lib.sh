# shellcheck shell=bash
# shellcheck disable=SC2034 # the paths are for the checks that source this
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced, not run, by the checks of the Debian packages (check-deb-*.sh), with the source and
# package folders as its arguments:
#   source deb-lib.sh SOURCE_DIR PACKAGE_DIR
# Sets the packages' paths, which check-deb-build.sh makes and the other checks read: name,
# debianVersion, arch, changelog, first and second (the two builds' folders), dsc, changes, deb;
# and brings the reporting of checks (fail, expect, failures) and the X server of
# tests/lib/xvfb-lib.sh. Every check skips for the same reasons as the build, so that none fails
# for the want of packages that a skipped build did not make.
# The tools' messages and letters as on any machine, whatever the caller's locale.
export LC_ALL=C.UTF-8
unset LANGUAGE

sourceDir=$1
packageDir=$2

for tool in git dpkg dpkg-buildpackage dpkg-parsechangelog dpkg-deb dpkg-shlibdeps dh file ldd \
    readelf lintian autopkgtest gzip man lexgrog Xvfb xdotool xclip gcc ctest; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done
if ! git -C "$sourceDir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "SKIP: the source is not a git work tree, from which the original tarball is made"
    exit 77
fi

# shellcheck source=tests/lib/xvfb-lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib/xvfb-lib.sh"

changelog=$sourceDir/debian/changelog
name=$(dpkg-parsechangelog -l "$changelog" -S Source)
debianVersion=$(dpkg-parsechangelog -l "$changelog" -S Version)
arch=$(dpkg --print-architecture)
# In folders of different names and depths, so that neither leaks into the bytes.
first=$packageDir/first
second=$packageDir/second/in/another/folder
dsc=$first/${name}_$debianVersion.dsc
changes=$first/${name}_${debianVersion}_$arch.changes
deb=$first/${name}_${debianVersion}_$arch.deb

# require_packages: the checks after the build find its packages, or fail.
require_packages() {
    local file
    for file in "$dsc" "$changes" "$deb"; do
        [ -f "$file" ] || {
            echo "FAIL: no $file (package_deb_build makes it)"
            exit 1
        }
    done
}

# end_checks: the exit code for the checks reported so far.
end_checks() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures check(s) failed"
        exit 1
    fi
}
