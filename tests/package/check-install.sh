#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts under a prefix: every file where a Debian system looks for it, the
# desktop entry and the metainfo valid, the names that tie them together matching, and the
# package's papers (copyright file, changelog, manual pages) in order.
#   check-install.sh BUILD_DIR CONFIG VERSION
set -euo pipefail
# The tools' messages and letters as on any machine, whatever the caller's locale.
export LC_ALL=C.UTF-8
unset LANGUAGE

buildDir=$1
config=$2
version=$3
appId=org.torvi.torvi4islem

for tool in desktop-file-validate appstreamcli file gzip man lexgrog; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
# shellcheck source=tests/package/papers-lib.sh
source "$(dirname "$0")/papers-lib.sh"

expectedFiles() { # expectedFiles PREFIX: the installed files, relative to the root, sorted
    local prefix=${1#/}
    {
        echo "$prefix/bin/torvi4islem"
        echo "$prefix/share/applications/torvi4islem.desktop"
        for size in 16 32 48 64 128 256; do
            echo "$prefix/share/icons/hicolor/${size}x${size}/apps/torvi4islem.png"
        done
        echo "$prefix/share/icons/hicolor/scalable/apps/torvi4islem.svg"
        echo "$prefix/share/metainfo/$appId.metainfo.xml"
        paper_files "$prefix"
    } | LC_ALL=C sort
}

# Debian's own prefix and a local one: the rules follow the prefix.
for prefix in /usr /usr/local; do
    root=$workdir/root${prefix//\//-}
    DESTDIR=$root cmake --install "$buildDir" --config "$config" --prefix "$prefix" >"$workdir/install.log" 2>&1 ||
        {
            cat "$workdir/install.log"
            fail "cmake --install --prefix $prefix failed"
            continue
        }
    actual=$(cd "$root" && find . -type f -printf '%P\n' | LC_ALL=C sort)
    if [ "$actual" == "$(expectedFiles "$prefix")" ]; then
        echo "ok: the installed files under $prefix"
    else
        fail "the installed files under $prefix differ:"
        diff <(expectedFiles "$prefix") <(echo "$actual") || true
    fi
    [ -x "$root$prefix/bin/torvi4islem" ] || fail "$prefix/bin/torvi4islem is not executable"
done

root=$workdir/root-usr
for size in 16 32 48 64 128 256; do
    file -b "$root/usr/share/icons/hicolor/${size}x${size}/apps/torvi4islem.png" |
        grep -q "^PNG image data, $size x $size," || fail "the ${size}x${size} icon is not $size x $size"
done

desktop=$root/usr/share/applications/torvi4islem.desktop
metainfo=$root/usr/share/metainfo/$appId.metainfo.xml

if desktop-file-validate "$desktop"; then
    echo "ok: desktop-file-validate"
else
    fail "desktop-file-validate found faults in the desktop entry"
fi

# --strict fails on hints too, all but the pedantic ones, which --pedantic only shows.
if appstreamcli validate --no-net --strict --pedantic "$metainfo"; then
    echo "ok: appstreamcli validate"
else
    fail "appstreamcli validate found faults in the metainfo"
fi
# The tree as a whole: the metainfo's launchable must be an installed desktop entry.
if appstreamcli validate-tree --no-net --strict --pedantic "$root"; then
    echo "ok: appstreamcli validate-tree"
else
    fail "appstreamcli validate-tree found faults in the installed tree"
fi

# The names that tie the files together.
desktopValue() { sed -n "s/^$1=//p" "$desktop" | head -n 1; }
metainfoValue() { sed -n "s:.*<$1[^>]*>\\([^<]*\\)</$1>.*:\\1:p" "$metainfo" | head -n 1; }
[ "$(desktopValue Exec)" == torvi4islem ] || fail "the desktop entry runs '$(desktopValue Exec)'"
[ "$(desktopValue Icon)" == torvi4islem ] || fail "the desktop entry's icon is '$(desktopValue Icon)'"
[ "$(metainfoValue id)" == "$appId" ] || fail "the metainfo's id is '$(metainfoValue id)'"
[ "$(metainfoValue launchable)" == torvi4islem.desktop ] ||
    fail "the metainfo launches '$(metainfoValue launchable)'"
[ "$(metainfoValue binary)" == torvi4islem ] || fail "the metainfo provides '$(metainfoValue binary)'"
[ "$(metainfoValue project_license)" == GPL-3.0-or-later ] ||
    fail "the metainfo's project licence is '$(metainfoValue project_license)'"
[ "$(metainfoValue metadata_license)" == CC0-1.0 ] ||
    fail "the metainfo's own licence is '$(metainfoValue metadata_license)'"
grep -q "<release version=\"$version\"" "$metainfo" ||
    fail "the metainfo has no release $version (the project's version)"

failuresBefore=$failures
check_papers "$root" /usr "$version" "$workdir"
[ "$failures" -eq "$failuresBefore" ] && echo "ok: the copyright file, the changelog and the manual pages"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all install checks passed"
