#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Lintian on the source and the binary package that check-deb-build.sh made, together, reporting
# nothing but the tags listed below, its experimental ones included.
#   check-deb-lintian.sh SOURCE_DIR PACKAGE_DIR
set -euo pipefail
# shellcheck source=tests/package/deb-lib.sh
source "$(dirname "$0")/deb-lib.sh" "$1" "$2"
require_packages
start_workdir

# Every tag shown, experimental and overridden ones too.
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
end_checks
