#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The version record's four fields as a Windows Installer package's three: make-msi.sh at the
# limits Windows Installer sets (255.255.65535), one past each, and with a fourth field it
# would ignore; and texts that cannot go into the package refused.
#   msi-version-test.sh EXE ICON LICENSE
set -uo pipefail
exe=$1
icon=$2
licence=$3
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../lib/xvfb-lib.sh
source "$here/../lib/xvfb-lib.sh"
export LC_ALL=C.UTF-8
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# make VERSION PUBLISHER: the package's ProductVersion, or "refused" when make-msi.sh fails and
# makes no package.
make() {
    local msi=$work/package.msi
    rm -f "$msi"
    if bash "$here/../../windows/installer/make-msi.sh" x64 "$exe" "$icon" "$licence" "$1" "$2" \
        "$msi" 2>"$work/stderr"; then
        msiinfo export "$msi" Property | tr -d '\r' | awk -F '\t' '$1 == "ProductVersion" { print $2 }'
    else
        [ -e "$msi" ] && echo "refused, but a package made" || echo refused
    fi
}

while IFS='|' read -r name version publisher expected; do
    expect "$name" "$(make "$version" "$publisher")" "$expected"
done <<'EOF'
the version record's|1.0.0.0|Torvi|1.0.0
zero|0.0.0.0|Torvi|0.0.0
the largest|255.255.65535.0|Torvi|255.255.65535
major one past 255|256.0.0.0|Torvi|refused
minor one past 255|1.256.0.0|Torvi|refused
build one past 65535|1.0.65536.0|Torvi|refused
a fourth field, which Windows Installer ignores|1.0.0.1|Torvi|refused
three fields|1.0.0|Torvi|refused
five fields|1.0.0.0.0|Torvi|refused
a leading zero|1.01.0.0|Torvi|refused
a sign|+1.0.0.0|Torvi|refused
a letter|1.0a.0.0|Torvi|refused
a Turkish publisher|1.0.0.0|Torvi Yazılım Eğitim|1.0.0
a quote in the publisher|1.0.0.0|Torvi's|refused
a publisher outside code page 1254|1.0.0.0|Torvi 🙂|refused
no publisher|1.0.0.0||refused
EOF

[ "$failures" -eq 0 ] && echo "all checks passed" || echo "$failures checks failed"
[ "$failures" -eq 0 ]
