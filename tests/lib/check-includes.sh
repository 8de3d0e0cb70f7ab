#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# A front-end's includes run one way: no circle among its files (a header and its source count
# as one); no file of the class library includes the unit (UnitMain.h), which only the unit
# itself (UnitMain.*) and the main block (main.cpp) may; and the application object
# (TApplication.h), which creates the forms and runs them, is included by the main block alone,
# so that nothing below it calls back into it.
#   check-includes.sh FRONT_END_DIR
# The front-end is every .h and .cpp below FRONT_END_DIR, in one folder (windows/, web/) or in
# several (qt/ui, qt/app), which include each other's headers by name. A quoted include names a
# file of the including file's folder, or else the one file of that name in the front-end.
set -euo pipefail
# The tools' messages and letters as on any machine, whatever the caller's locale.
export LC_ALL=C.UTF-8
unset LANGUAGE

dir=${1%/}
failures=0
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT

mapfile -t files < <(cd "$dir" && find . \( -name '*.h' -o -name '*.cpp' \) -type f |
    sed 's|^\./||' | sort)
if [ ${#files[@]} -eq 0 ]; then
    echo "FAIL: no sources in $dir"
    exit 1
fi

# resolve FOLDER HEADER: the header's path in the front-end, or nothing where it is not ours
# (the core's, the table's, the system's, a generated one).
resolve() {
    local folder=$1 header=$2 candidate found=""
    if [ "$folder" = . ]; then candidate=$header; else candidate=$folder/$header; fi
    if [ -f "$dir/$candidate" ]; then
        echo "$candidate"
        return
    fi
    for candidate in "${files[@]}"; do
        [ "$(basename "$candidate")" = "$header" ] || continue
        if [ -n "$found" ]; then
            echo "FAIL: \"$header\" may be $found or $candidate" >&2
            return 1
        fi
        found=$candidate
    done
    echo "$found"
}

for file in "${files[@]}"; do
    name=$(basename "$file")
    from=${file%.*}
    # Each file stands in the graph, also one that includes nothing of ours.
    echo "$from $from" >>"$edges"
    while read -r header; do
        if ! path=$(resolve "$(dirname "$file")" "$header"); then
            failures=$((failures + 1))
            continue
        fi
        [ -n "$path" ] || continue
        to=${path%.h}
        [ "$to" = "$from" ] && continue
        echo "$from $to" >>"$edges"
        if [ "$header" = TApplication.h ] && [ "$name" != main.cpp ]; then
            echo "FAIL: $file includes TApplication.h, which only the main block may"
            failures=$((failures + 1))
        fi
        if [ "$header" = UnitMain.h ] && [ "$name" != main.cpp ] && [ "${name%.*}" != UnitMain ]; then
            echo "FAIL: $file includes UnitMain.h, which only the unit and the main block may"
            failures=$((failures + 1))
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"/]*\)".*/\1/p' "$dir/$file")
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
