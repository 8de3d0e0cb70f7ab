# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced, not run: the checks of the package's papers (the copyright file, the changelog, the
# manual pages) in an installed or unpacked tree. The caller defines fail().

# The files, relative to the root, for a prefix without its leading slash.
paper_files() {
    echo "$1/share/doc/torvi4islem/changelog.gz"
    echo "$1/share/doc/torvi4islem/copyright"
    echo "$1/share/man/man1/torvi4islem.1.gz"
    echo "$1/share/man/tr/man1/torvi4islem.1.gz"
}

# Compressed as dh_compress does, so that the same sources give the same bytes: gzip with no
# file name and no time stamp in the header.
gzip_is_reproducible() { # gzip_is_reproducible FILE
    gzip -t "$1" || return 1
    local flags mtime
    flags=$(od -An -tu1 -j3 -N1 "$1" | tr -d ' ')
    mtime=$(od -An -tu4 -j4 -N4 "$1" | tr -d ' ')
    [ $((flags & 8)) -eq 0 ] && [ "$mtime" -eq 0 ]
}

# check_papers ROOT PREFIX VERSION WORKDIR
check_papers() {
    local root=$1 prefix=$2 version=$3 work=$4
    local doc=$root$prefix/share/doc/torvi4islem
    local copyright=$doc/copyright

    # The copyright file in the machine-readable format, every file of the project under the
    # GPL 3 or later, with the licence's own paragraph; the metainfo under CC0.
    if [ "$(head -n 1 "$copyright")" == \
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ]; then
        echo "ok: the copyright file is in the machine-readable format"
    else
        fail "the copyright file does not start with the machine-readable Format line"
    fi
    local stanza
    stanza=$(awk -v RS= '/^Files: \*\n/' "$copyright")
    echo "$stanza" | grep -qx "License: GPL-3+" || fail "the copyright file's 'Files: *' is not GPL-3+"
    awk -v RS= '/(^|\n)Files: .*torvi4islem\.metainfo\.xml/' "$copyright" | grep -qx "License: CC0-1.0" ||
        fail "the copyright file does not give the metainfo as CC0-1.0"
    local licence
    for licence in GPL-3+ CC0-1.0; do
        awk -v RS= -v l="License: $licence" 'index($0, l "\n") == 1 { found = 1 } END { exit !found }' \
            "$copyright" || fail "the copyright file has no paragraph with the text of $licence"
    done

    # The changelog's newest entry is this version of this package.
    local gz
    for gz in "$doc/changelog.gz" "$root$prefix/share/man/man1/torvi4islem.1.gz" \
        "$root$prefix/share/man/tr/man1/torvi4islem.1.gz"; do
        gzip_is_reproducible "$gz" || fail "${gz#"$root"} is not gzip without name and time stamp"
    done
    gzip -dc "$doc/changelog.gz" >"$work/changelog"
    if command -v dpkg-parsechangelog >/dev/null; then
        local field
        field=$(dpkg-parsechangelog -l "$work/changelog" -S Source)
        [ "$field" == torvi4islem ] || fail "the changelog is for '$field'"
        field=$(dpkg-parsechangelog -l "$work/changelog" -S Version)
        [ "$field" == "$version" ] || fail "the changelog's newest entry is $field, not $version"
    else
        fail "dpkg-parsechangelog (dpkg-dev) is not installed"
    fi

    # The manual pages render without a warning, name the program in their NAME section, carry
    # this version, say that there are no options, and name the keys, each in its language.
    local page warnings key language
    local -A pages=([en]=man1 [tr]=tr/man1)
    local -A noOptions=([en]="takes no options" [tr]="hiçbir seçenek")
    local -A keys=([en]="Tab|Shift+Tab|Arrow keys|Space|Enter|Esc|Alt+F4"
        [tr]="Tab|Shift+Tab|Ok tuşları|Boşluk|Enter|Esc|Alt+F4")
    for language in en tr; do
        page=$root$prefix/share/man/${pages[$language]}/torvi4islem.1.gz
        warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >"$work/page.txt") ||
            fail "man could not render the $language page"
        [ -z "$warnings" ] || fail "the $language page renders with warnings: $warnings"
        lexgrog "$page" | grep -q ': "torvi4islem - ' ||
            fail "the $language page's NAME section does not name torvi4islem"
        gzip -dc "$page" | grep -q "^\\.TH TORVI4ISLEM 1 [^ ]* \"torvi4islem $version\"" ||
            fail "the $language page is not that of version $version"
        grep -qF "${noOptions[$language]}" "$work/page.txt" ||
            fail "the $language page does not say '${noOptions[$language]}'"
        while IFS= read -r -d '|' key; do
            grep -qwF -- "$key" "$work/page.txt" || fail "the $language page does not name the key $key"
        done <<<"${keys[$language]}|"
    done
    return 0
}
