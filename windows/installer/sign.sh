#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Signs Windows programs, installers and Windows Installer packages in place, with Authenticode
# (Debian's osslsigncode, SHA-256), when a certificate is given:
#   TORVI_SIGN_PKCS12     the PKCS#12 file (.pfx, .p12) of the certificate and its private key
#   TORVI_SIGN_PASSWORD   its password (set and empty for a file without one)
#   TORVI_SIGN_TIMESTAMP  optional: the URL of an RFC 3161 time-stamping server, so that the
#                         signature stays valid after the certificate expires
#
#   sign.sh --given   exits 0 when a certificate is given, 1 when none is, 2 when the variables
#                     do not go together (a password or a server without a certificate file)
#   sign.sh FILE...   signs each (.exe or .msi); it fails when no certificate is given
set -euo pipefail

# Windows shows it as the program's name in the administrator prompt, for an .msi too.
name="Torvi 4 İşlem Alıştırması"

given() {
    if [ -n "${TORVI_SIGN_PKCS12:-}" ]; then
        if [ -z "${TORVI_SIGN_PASSWORD+set}" ]; then
            echo "TORVI_SIGN_PKCS12 is set but TORVI_SIGN_PASSWORD is not (set it empty for a file" \
                "without a password)" >&2
            return 2
        fi
        if [ ! -r "$TORVI_SIGN_PKCS12" ]; then
            echo "TORVI_SIGN_PKCS12: cannot read $TORVI_SIGN_PKCS12" >&2
            return 2
        fi
        return 0
    fi
    # Half a configuration would otherwise build unsigned packages where signed ones were meant.
    if [ -n "${TORVI_SIGN_PASSWORD+set}" ] || [ -n "${TORVI_SIGN_TIMESTAMP:-}" ]; then
        echo "TORVI_SIGN_PASSWORD or TORVI_SIGN_TIMESTAMP is set but TORVI_SIGN_PKCS12 is not" >&2
        return 2
    fi
    return 1
}

if [ "${1:-}" = --given ]; then
    status=0
    given || status=$?
    exit "$status"
fi
if [ $# -eq 0 ]; then
    echo "usage: $0 --given | FILE..." >&2
    exit 2
fi
status=0
given || status=$?
if [ "$status" -ne 0 ]; then
    [ "$status" -ne 1 ] || echo "no certificate given: set TORVI_SIGN_PKCS12 and TORVI_SIGN_PASSWORD" >&2
    exit 2
fi

# The password goes to osslsigncode in a file only this user can read, never on a command line,
# which every user of the machine sees in ps.
umask 077
passwordFile=$(mktemp)
trap 'rm -f "$passwordFile" "${signed:-}"' EXIT
trap 'exit 1' HUP INT TERM
printf '%s' "$TORVI_SIGN_PASSWORD" >"$passwordFile"

timestamp=()
if [ -n "${TORVI_SIGN_TIMESTAMP:-}" ]; then
    timestamp=(-ts "$TORVI_SIGN_TIMESTAMP")
fi

for file in "$@"; do
    signed=$file.signing
    osslsigncode sign -pkcs12 "$TORVI_SIGN_PKCS12" -readpass "$passwordFile" -h sha256 \
        -n "$name" "${timestamp[@]}" -in "$file" -out "$signed" >"$signed.log" 2>&1 || {
        cat "$signed.log" >&2
        rm -f "$signed.log"
        echo "cannot sign $file" >&2
        exit 1
    }
    rm -f "$signed.log"
    # Its mode is the original's, not the private one of the umask.
    chmod --reference="$file" "$signed"
    mv "$signed" "$file"
done
