#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The autopkgtest (debian/tests) of the packages that check-deb-build.sh made, passing on this
# machine with the package installed, which is removed again afterwards, leaving the machine's
# packages and apt lists as they were. The one test of the run that changes the machine.
#   check-deb-autopkgtest.sh SOURCE_DIR PACKAGE_DIR
set -euo pipefail
# shellcheck source=tests/package/deb-lib.sh
source "$(dirname "$0")/deb-lib.sh" "$1" "$2"
require_packages
start_workdir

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
    echo "This test changes the machine: it installs $(basename "$deb") with apt-get, runs the" \
        "autopkgtest on it and removes the package again"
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

end_checks
if [ -n "$autopkgtestSkipped" ]; then
    echo "SKIP: the autopkgtest: $autopkgtestSkipped"
    exit 77
fi
echo "the autopkgtest passed, and the machine is as it was"
