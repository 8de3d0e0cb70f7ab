#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows front-end's includes run one way: no circle among its files (a header and its
# source count as one), and the application object, which creates the forms and runs them, is
# included by the main block alone, so that nothing below it calls back into it.
#   check-includes.sh WINDOWS_DIR
set -euo pipefail
# The tools' messages and letters as on any machine, whatever the caller's locale.
export LC_ALL=C.UTF-8
unset LANGUAGE

dir=$1
failures=0
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT

shopt -s nullglob
files=("$dir"/*.h "$dir"/*.cpp)
if [ ${#files[@]} -eq 0 ]; then
    echo "FAIL: no sources in $dir"
    exit 1
fi
for file in "${files[@]}"; do
    name=$(basename "$file")
    from=${name%.*}
    # Each file stands in the graph, also one that includes nothing of ours.
    echo "$from $from" >>"$edges"
    while read -r header; do
        [ -e "$dir/$header" ] || continue # the core's, the table's, the system's
        to=${header%.h}
        [ "$to" = "$from" ] && continue
        echo "$from $to" >>"$edges"
        if [ "$header" = TApplication.h ] && [ "$name" != main.cpp ]; then
            echo "FAIL: $name includes TApplication.h, which only the main block may"
            failures=$((failures + 1))
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"/]*\)".*/\1/p' "$file")
done

if ! loop=$(tsort "$edges" 2>&1 >/dev/null); then
    echo "FAIL: a circle of includes:"
    echo "$loop" | sed -n 's/^tsort: \([^:]*\)$/  \1/p'
    failures=$((failures + 1))
fi

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "the includes of $dir run one way (${#files[@]} files)"
