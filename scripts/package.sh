#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing and makes the Debian source package and the binary package, as a
# distribution's builder does: the original tarball from git (the tree a fresh clone has, so no
# build folder or stray file gets in), unpacked afresh and built by dpkg-buildpackage. Prints
# the paths of the .dsc, the .changes and the .deb last. Install the package with:
# apt-get install ./PATH
#   package.sh [--work-tree] [--out DIR]
#   --work-tree  package the files git tracks as they are in the work tree, edits not yet
#                committed included; without it, HEAD
#   --out DIR    where the packages land, emptied first (build/package by default)
# TORVI_PACKAGE_JOBS sets the build's jobs (all cores by default).
set -euo pipefail
cd "$(dirname "$0")/.."

fromWorkTree=0
out=build/package
while [ $# -gt 0 ]; do
    case "$1" in
    --work-tree) fromWorkTree=1 ;;
    --out)
        out=$2
        shift
        ;;
    *)
        echo "usage: $0 [--work-tree] [--out DIR]" >&2
        exit 2
        ;;
    esac
    shift
done

bash scripts/install-deps.sh package

name=$(dpkg-parsechangelog -S Source)
version=$(dpkg-parsechangelog -S Version)
upstreamVersion=${version%-*}
arch=$(dpkg --print-architecture)

commit=HEAD
if [ "$fromWorkTree" -eq 1 ]; then
    # The tracked files as they are, put into a commit beside HEAD through a copy of the index:
    # no branch, no index and no file of the work tree changes. Dated as HEAD, so that the same
    # files give the same tarball.
    index=$(mktemp -d)
    trap 'rm -rf "$index"' EXIT
    cp "$(git rev-parse --git-path index)" "$index/index"
    export GIT_INDEX_FILE=$index/index
    git add --update
    tree=$(git write-tree)
    unset GIT_INDEX_FILE
    if [ "$tree" != "$(git rev-parse 'HEAD^{tree}')" ]; then
        date=$(git log -1 --format=%cI HEAD)
        commit=$(GIT_AUTHOR_NAME=package.sh GIT_AUTHOR_EMAIL=package.sh GIT_AUTHOR_DATE=$date \
            GIT_COMMITTER_NAME=package.sh GIT_COMMITTER_EMAIL=package.sh GIT_COMMITTER_DATE=$date \
            git commit-tree "$tree" -p HEAD -m "work tree")
    fi
elif [ -n "$(git status --porcelain --untracked-files=no)" ]; then
    echo "package.sh: the work tree has changes that are not committed; the package holds HEAD" \
        "without them (--work-tree takes them)" >&2
fi

rm -rf "$out"
mkdir -p "$out"
orig=$out/${name}_$upstreamVersion.orig.tar.gz
git archive --format=tar --prefix="$name-$upstreamVersion/" "$commit" | gzip -9n >"$orig"
tar -xf "$orig" -C "$out"

# As Debian's builders do: the time stamps from the changelog, every core at work.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -S Timestamp)}
export SOURCE_DATE_EPOCH
jobs=${TORVI_PACKAGE_JOBS:-$(nproc)}
(
    cd "$out/$name-$upstreamVersion"
    DEB_BUILD_OPTIONS="parallel=$jobs${DEB_BUILD_OPTIONS:+ $DEB_BUILD_OPTIONS}" \
        dpkg-buildpackage -us -uc
)

out=$(realpath "$out")
for file in "${name}_$version.dsc" "${name}_${version}_$arch.changes" "${name}_${version}_$arch.deb"; do
    [ -f "$out/$file" ] || {
        echo "package.sh: dpkg-buildpackage made no $file" >&2
        exit 1
    }
done
echo "$out/${name}_$version.dsc"
echo "$out/${name}_${version}_$arch.changes"
echo "$out/${name}_${version}_$arch.deb"
