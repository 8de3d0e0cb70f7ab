#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs from Debian's archive whatever of the named package set is missing.
#   install-deps.sh run    what building and starting the program needs
#   install-deps.sh test   that, plus what the tests need
#   install-deps.sh bench  that, plus the X server, the X client headers and the memory meter
#                          the benchmark uses
#   install-deps.sh windows  what cross-building the Windows program needs
#   install-deps.sh windows-package  that, plus what makes its installer, portable archive and
#                                    Windows Installer packages
#   install-deps.sh web      what building the web page needs
#   install-deps.sh package  what making the Debian source and binary packages needs
set -euo pipefail

runPackages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
    fonts-dejavu-core fonts-liberation2
)
# Cross-building the Windows program with MinGW-w64, for 64-bit and 32-bit Windows.
windowsPackages=(
    cmake ninja-build
    g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64
    g++-mingw-w64-i686 binutils-mingw-w64-i686
)
# The Windows installer (makensis), the portable archive, the Windows Installer packages (wixl;
# msibuild and msiinfo of msitools), and their signing when a certificate is given.
windowsPackagePackages=(
    "${windowsPackages[@]}"
    nsis zip wixl msitools osslsigncode
)
# Running the Windows program and its tests under Wine; fonts-wine holds Wine's Tahoma. wine32,
# Wine's 32-bit side, runs the 32-bit program and installer; it is of the architecture i386,
# which is added to dpkg's for it.
windowsTestPackages=(
    "${windowsPackages[@]}"
    googletest
    wine wine64 wine32:i386 fonts-wine
    # The install checks: the packages made, unzip, and the locales' sources (the Turkish,
    # English and German systems are built from them in the build folder).
    "${windowsPackagePackages[@]}" unzip locales xvfb xdotool
    # The end-to-end run: the mouse and keys from xdotool on a Turkish keyboard (setxkbmap).
    x11-xkb-utils xkb-data
    # The manifests read back out of the executables; the throwaway certificate that signs.
    python3 python3-pefile openssl
)
# The core in WebAssembly; emcc's optimizer needs acorn.
webPackages=(
    cmake ninja-build
    emscripten node-acorn nodejs
    # The web app's icons, rendered from the program's at build time.
    librsvg2-bin
)
# The page's tests drive headless Chromium through chromedriver from Debian's Python; the
# page asks for Tahoma, which Liberation Sans stands in for at the same width.
webTestPackages=(
    "${webPackages[@]}"
    googletest
    chromium chromium-driver python3 python3-selenium fonts-liberation2
    # The main paths in Firefox ESR, driven over its own WebDriver BiDi by npm's
    # puppeteer-core, which the web build installs.
    firefox-esr
)
# The Debian source and binary packages (scripts/package.sh): debian/control's build
# dependencies and dpkg-buildpackage's tools.
packagePackages=(
    "${runPackages[@]}"
    build-essential debhelper dpkg-dev git
    qt6-base-dev-tools libgtest-dev qt6-translations-l10n
)

testPackages=(
    "${runPackages[@]}"
    "${windowsTestPackages[@]}"
    "${webTestPackages[@]}"
    libgtest-dev
    clang libclang-rt-14-dev
    xvfb xauth xdotool x11-utils xclip libx11-dev
    desktop-file-utils appstream dpkg-dev file imagemagick
    # What a screen reader hears: a session bus, the accessibility bus, pyatspi to ask it;
    # Orca itself, with the speech server whose dummy module it speaks to.
    python3-pyatspi at-spi2-core dbus orca speech-dispatcher
    # The package checks (lintian; man and lexgrog of man-db) and Qt's Turkish texts.
    lintian man-db qt6-translations-l10n
    # The packages made and tested on the installed system (autopkgtest).
    "${packagePackages[@]}" autopkgtest
)

benchPackages=(
    "${runPackages[@]}"
    xvfb xauth libx11-dev libxdamage-dev libxtst-dev time gcc
    # The Windows figures: the program, its floor, installer and archive, run under Wine.
    "${windowsPackagePackages[@]}" wine wine64 wine32:i386 fonts-wine xdotool
)

case "${1:-}" in
run) wanted=("${runPackages[@]}") ;;
test) wanted=("${testPackages[@]}") ;;
bench) wanted=("${benchPackages[@]}") ;;
windows) wanted=("${windowsPackages[@]}") ;;
windows-package) wanted=("${windowsPackagePackages[@]}") ;;
web) wanted=("${webPackages[@]}") ;;
package) wanted=("${packagePackages[@]}") ;;
*)
    echo "usage: $0 run|test|bench|windows|windows-package|web|package" >&2
    exit 2
    ;;
esac

# The page's tests install their npm packages with npm, which a Node.js from elsewhere may
# already bring; Debian's own nodejs does not.
if [ "${1:-}" = test ] && ! command -v npm >/dev/null 2>&1; then
    wanted+=(npm)
fi

missing=()
for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    asRoot=()
elif command -v sudo >/dev/null 2>&1; then
    asRoot=(sudo)
else
    echo "These Debian packages are missing: ${missing[*]}" >&2
    echo "Run this command as root, or install sudo." >&2
    exit 1
fi

echo "Installing from Debian: ${missing[*]}"
if [[ " ${missing[*]}" == *:i386* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    echo "Adding the architecture i386 to dpkg's, for wine32"
    "${asRoot[@]}" dpkg --add-architecture i386
fi
"${asRoot[@]}" apt-get update -qq
# Through env: sudo drops the caller's environment.
"${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
