#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The packages made with a certificate and without, as a school or a distributor makes them: a
# throwaway certificate authority and code-signing certificate made here with openssl, the
# packages signed with it and checked with osslsigncode verify (both programs inside the
# archives, the installer, the Windows Installer packages, and under Wine the installed program
# and uninstaller, and the signed x64 package installed and removed); time-stamped
# by a server of the test's own; the password on no command line; a half-given certificate
# refused; without one, unsigned packages and one line that says so. PYTHON runs the
# time-stamping server.
#   sign-test.sh WORK_DIR EXE64 EXE32 PROBE_EXE64 PYTHON
set -uo pipefail
work=$1
exe64=$2
exe32=$3
probe=$4
python=$5
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
# shellcheck source=../lib/xvfb-lib.sh
source "$root/tests/lib/xvfb-lib.sh"
export LC_ALL=C.UTF-8
unset LANGUAGE
unset TORVI_SIGN_PKCS12 TORVI_SIGN_PASSWORD TORVI_SIGN_TIMESTAMP

rm -rf "$work"
mkdir -p "$work/cert" "$work/bin" "$work/tmp"
# Every temporary file of the signing lands here, to be found if one is left.
export TMPDIR=$work/tmp

# Spaces, quotes and a dollar, which a command line would mangle or show.
password='okul "gizli" $1 şifre'

certificate() { # a certificate authority, and a code-signing and a time-stamping certificate of it
    local cert=$work/cert
    openssl req -x509 -newkey rsa:2048 -nodes -keyout "$cert/ca.key" -out "$cert/ca.pem" -days 2 \
        -subj "/CN=Torvi test CA" -addext "basicConstraints=critical,CA:true" \
        -addext "keyUsage=critical,keyCertSign,cRLSign" &&
        openssl req -newkey rsa:2048 -nodes -keyout "$cert/signer.key" -out "$cert/signer.csr" \
            -subj "/CN=Test Okulu/O=Torvi test" &&
        printf '%s\n' "basicConstraints=critical,CA:false" "keyUsage=critical,digitalSignature" \
            "extendedKeyUsage=codeSigning" >"$cert/signer.ext" &&
        openssl x509 -req -in "$cert/signer.csr" -CA "$cert/ca.pem" -CAkey "$cert/ca.key" \
            -CAcreateserial -days 2 -extfile "$cert/signer.ext" -out "$cert/signer.pem" &&
        openssl pkcs12 -export -inkey "$cert/signer.key" -in "$cert/signer.pem" \
            -passout "file:$cert/password" -out "$cert/signer.p12" &&
        openssl req -newkey rsa:2048 -nodes -keyout "$cert/tsa.key" -out "$cert/tsa.csr" \
            -subj "/CN=Torvi test time stamps" &&
        printf '%s\n' "basicConstraints=critical,CA:false" "keyUsage=critical,digitalSignature" \
            "extendedKeyUsage=critical,timeStamping" >"$cert/tsa.ext" &&
        openssl x509 -req -in "$cert/tsa.csr" -CA "$cert/ca.pem" -CAkey "$cert/ca.key" \
            -CAcreateserial -days 2 -extfile "$cert/tsa.ext" -out "$cert/tsa.pem"
}
printf '%s' "$password" >"$work/cert/password"
certificate >"$work/cert/openssl.log" 2>&1 || {
    cat "$work/cert/openssl.log"
    echo "FAIL: cannot make the throwaway certificate"
    exit 1
}
ca=$work/cert/ca.pem

# osslsigncode seen through a wrapper that writes down each command line it is given.
real=$(command -v osslsigncode) || {
    echo "FAIL: no osslsigncode (Debian package osslsigncode)"
    exit 1
}
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s"\nexec "%s" "$@"\n' "$work/osslsigncode.calls" \
    "$real" >"$work/bin/osslsigncode"
chmod +x "$work/bin/osslsigncode"
export PATH=$work/bin:$PATH

packages() { # packages OUT_DIR: make-packages.sh of the built programs, its stderr in OUT_DIR.err
    rm -rf "$1"
    mkdir -p "$1"
    bash "$root/windows/installer/make-packages.sh" "$exe64" "$exe32" "$root/windows/torvi4islem.rc" \
        "$root/icons/MAINICON.ico" "$root/LICENSE" "$1" >"$1.out" 2>"$1.err"
}
verified() { "$real" verify -CAfile "$ca" -in "$1" >"$1.verify" 2>&1 && echo yes || echo no; }
signedNot() {
    local said
    said=$("$real" verify -in "$1" 2>&1)
    # The words for a program and for a Windows Installer package.
    grep -qE "No signature found|MSI file has no signature" <<<"$said" && echo yes || echo no
}
# Two files hold the same program when their Authenticode digests, which leave the signature
# out, agree.
digest() {
    rm -f "$work/digest"
    "$real" extract-data -h sha256 -in "$1" -out "$work/digest" >/dev/null 2>&1 &&
        od -An -tx1 "$work/digest"
}
setupName=torvi4islem-1.0.0.0-setup.exe

echo "== no certificate: unsigned packages, and one line that says so"
packages "$work/unsigned"
expect "made" "$?" 0
expect "one line on the error output" "$(wc -l <"$work/unsigned.err")" 1
expect "the line says unsigned" "$(grep -c '^Not signed: ' "$work/unsigned.err")" 1
expect "the installer unsigned" "$(signedNot "$work/unsigned/$setupName")" yes
for arch in x64 x86; do
    expect "the $arch package unsigned" "$(signedNot "$work/unsigned/torvi4islem-1.0.0.0-$arch.msi")" yes
done
expect "nothing signed" "$(cat "$work/osslsigncode.calls" 2>/dev/null)" ""

echo "== a certificate half given is refused, and nothing is made"
while IFS='|' read -r what pkcs12 pass timestamp; do
    (
        [ "$pkcs12" = - ] || export TORVI_SIGN_PKCS12=${pkcs12//@CERT@/$work/cert}
        [ "$pass" = - ] || export TORVI_SIGN_PASSWORD=${pass//@PASSWORD@/$password}
        [ "$timestamp" = - ] || export TORVI_SIGN_TIMESTAMP=$timestamp
        packages "$work/refused"
    )
    expect "$what: refused" "$?" 1
    expect "$what: no package" "$(find "$work/refused" -maxdepth 1 -type f)" ""
    sed 's/^/    /' "$work/refused.err"
done <<'EOF'
a certificate without a password|@CERT@/signer.p12|-|-
a password without a certificate|-|@PASSWORD@|-
a time-stamping server without a certificate|-|-|http://127.0.0.1:9/
a certificate that is not there|@CERT@/none.p12|@PASSWORD@|-
the wrong password|@CERT@/signer.p12|wrong @PASSWORD@|-
a time-stamping server that does not answer|@CERT@/signer.p12|@PASSWORD@|http://127.0.0.1:9/
EOF
expect "no password file left behind" "$(ls -A "$TMPDIR")" ""
rm -f "$work/osslsigncode.calls"

echo "== with a certificate: everything signed"
TORVI_SIGN_PKCS12=$work/cert/signer.p12 TORVI_SIGN_PASSWORD=$password packages "$work/signed"
expect "made" "$?" 0
cat "$work/signed.err"
expect "nothing said on the error output" "$(cat "$work/signed.err")" ""
expect "the password on no command line" "$(grep -cF "$password" "$work/osslsigncode.calls")" 0
expect "the password file is removed" "$(ls -A "$TMPDIR")" ""
# The programs, the uninstaller, the installer and the two Windows Installer packages; each
# signing with SHA-256.
expect "signings" "$(grep -c '^sign ' "$work/osslsigncode.calls")" 6
expect "every signing with SHA-256" "$(grep '^sign ' "$work/osslsigncode.calls" | grep -vc ' -h sha256 ')" 0
sed 's/^/    osslsigncode /' "$work/osslsigncode.calls"

setup=$work/signed/$setupName
expect "installer signed" "$(verified "$setup")" yes
grep -E 'Message digest algorithm|Subject:|Text description|verification' "$setup.verify" | sort -u
expect "installer's digests SHA-256" \
    "$(sed -n 's/^Message digest algorithm *: *//p' "$setup.verify" | sort -u)" SHA256
expect "installer's signature names the program" \
    "$(grep -c 'Text description: Torvi 4 İşlem Alıştırması$' "$setup.verify")" 1
expect "installer signed by the given certificate" \
    "$(grep -q 'Subject: /CN=Test Okulu/O=Torvi test' "$setup.verify" && echo yes || echo no)" yes
for arch in x64 x86; do
    built=$exe64
    [ "$arch" = x64 ] || built=$exe32
    mkdir -p "$work/zip-$arch"
    unzip -q -o "$work/signed/torvi4islem-1.0.0.0-windows-$arch.zip" -d "$work/zip-$arch"
    program=$work/zip-$arch/torvi4islem.exe
    expect "$arch archive: program signed" "$(verified "$program")" yes
    expect "$arch archive: the built program, signed" "$(digest "$program")" "$(digest "$built")"
done
expect "the built programs are left unsigned" "$(signedNot "$exe64") $(signedNot "$exe32")" "yes yes"
for arch in x64 x86; do
    msi=$work/signed/torvi4islem-1.0.0.0-$arch.msi
    expect "$arch package signed" "$(verified "$msi")" yes
    expect "$arch package signed by the given certificate" \
        "$(grep -q 'Subject: /CN=Test Okulu/O=Torvi test' "$msi.verify" && echo yes || echo no)" yes
    # msiinfo reads the database through the signature, texts and all.
    expect "$arch package's product name after signing" \
        "$(msiinfo export "$msi" Property | tr -d '\r' | awk -F '\t' '$1 == "ProductName" { print $2 }')" \
        "Torvi 4 İşlem Alıştırması"
done

echo "== the signed installer installs under Wine; the installed program and uninstaller signed"
bash "$here/install-test.sh" "$work/install" win64 "$setup" "$probe" "$work/zip-x64/torvi4islem.exe" \
    "$root/LICENSE" "$ca"
expect "install test of the signed installer" "$?" 0

echo "== the signed x64 package installs, upgrades and is removed under Wine"
bash "$root/windows/installer/make-msi.sh" x64 "$exe64" "$root/icons/MAINICON.ico" "$root/LICENSE" \
    0.9.0.0 Torvi "$work/earlier/torvi4islem-0.9.0.0-x64.msi"
bash "$here/msi-test.sh" "$work/msi" win64 "$work/signed/torvi4islem-1.0.0.0-x64.msi" \
    "$work/earlier/torvi4islem-0.9.0.0-x64.msi" "$probe" "$work/zip-x64/torvi4islem.exe" \
    "$root/LICENSE" "$root/icons/MAINICON.ico"
expect "install test of the signed x64 package" "$?" 0

echo "== with a certificate and a time-stamping server: every signature time-stamped"
cert=$work/cert
printf '%s\n' "[ tsa ]" "default_tsa = test" "[ test ]" "serial = $cert/tsa.serial" \
    "crypto_device = builtin" "signer_cert = $cert/tsa.pem" "certs = $cert/ca.pem" \
    "signer_key = $cert/tsa.key" "signer_digest = sha256" "default_policy = 1.2.3.4.1" \
    "digests = sha256, sha384, sha512" "accuracy = secs:1" "ess_cert_id_alg = sha256" \
    >"$cert/tsa.cnf"
echo 01 >"$cert/tsa.serial"
"$python" "$here/timestamp-server.py" "$cert/tsa.cnf" "$work/tsa.port" 2>"$work/tsa.log" &
serverPid=$!
trap 'kill "$serverPid" 2>/dev/null' EXIT
for _ in $(seq 100); do
    [ -s "$work/tsa.port" ] && break
    sleep 0.1
done
rm -f "$work/osslsigncode.calls"
TORVI_SIGN_PKCS12=$work/cert/signer.p12 TORVI_SIGN_PASSWORD=$password \
    TORVI_SIGN_TIMESTAMP="http://127.0.0.1:$(cat "$work/tsa.port")/" packages "$work/stamped"
expect "made" "$?" 0
cat "$work/stamped.err"
expect "signings, each time-stamped" "$(grep -c "^sign .* -ts http://127.0.0.1:" \
    "$work/osslsigncode.calls")" 6
stamped() {
    "$real" verify -CAfile "$ca" -TSA-CAfile "$ca" -in "$1" >"$1.verify" 2>&1 &&
        grep -q "^Timestamp Server Signature verification: ok" "$1.verify" && echo yes || echo no
}
expect "installer time-stamped" "$(stamped "$work/stamped/$setupName")" yes
grep -E '^Timestamp|Timestamp time' "$work/stamped/$setupName.verify"
for arch in x64 x86; do
    mkdir -p "$work/stamped-$arch"
    unzip -q -o "$work/stamped/torvi4islem-1.0.0.0-windows-$arch.zip" -d "$work/stamped-$arch"
    expect "$arch archive: program time-stamped" "$(stamped "$work/stamped-$arch/torvi4islem.exe")" yes
    expect "$arch package time-stamped" "$(stamped "$work/stamped/torvi4islem-1.0.0.0-$arch.msi")" yes
done

[ "$failures" -eq 0 ] && echo "all checks passed" || echo "$failures checks failed"
[ "$failures" -eq 0 ]
