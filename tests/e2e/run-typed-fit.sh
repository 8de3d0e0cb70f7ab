#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a real X server with a Turkish keyboard: ten digits and nine Turkish
# letters typed one key at a time into the answer box and the result box. After every key the
# box, as the screen shows it, holds the whole text, right-aligned: the first column of ink is
# inside the frame and not on the clipped edge, the last one at the right end of the text line.
#   run-typed-fit.sh PROGRAM [SCREENSHOT]   (SCREENSHOT: where to keep the last screen, as PNG)
set -euo pipefail

program=$1
screenshot=${2:-}
here=$(dirname "$0")

for tool in Xvfb xdotool setxkbmap xclip import convert; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done

# shellcheck source=tests/lib/xvfb-lib.sh
source "$here/../lib/xvfb-lib.sh"
start_workdir
own_environment "$workdir"
start_xvfb 200 260 "$workdir/xvfb.log" || {
    echo "FAIL: no X server could be started"
    exit 1
}
setxkbmap tr

start_program "$program" || exit 1

# The boxes' places in the window's client area (left, top; each 60 x 50), their frame of two
# pixels and the text line inside it, which Qt keeps two pixels in from the frame.
declare -A boxAt=([eCevap]="198 184" [eSonuc]="264 184")
frame=2
lineRight=55

# box_ink LEFT TOP: the box as the screen shows it, black and white; prints the first and the
# last column, inside the frame, with ink, and the picture of the columns left of the caret's,
# which blinks.
box_ink() {
    import -window "$main" png:- 2>/dev/null |
        convert png:- -crop "60x50+$1+$2" +repage -colorspace Gray -threshold 50% -compress none \
            pbm:- | awk -v frame="$frame" -v caret=$((lineRight - 2)) '
        NR == 1 { next }
        NR == 2 { width = $1; height = $2; next }
        { for (i = 1; i <= NF; i++) { bits[n % width, int(n / width)] = $i; n++ } }
        END {
            left = -1; right = -1; digest = ""
            for (x = frame; x < width - frame; x++) {
                column = ""
                for (y = frame; y < height - frame; y++) column = column bits[x, y]
                if (index(column, "1")) { if (left < 0) left = x; right = x }
                if (x < caret) digest = digest column
            }
            print left, right, digest
        }'
}

for box in eCevap eSonuc; do
    read -r left top <<<"${boxAt[$box]}"
    for text in 1234567890 "ışiğüöçIİ"; do
        # Empty the box and leave the caret in it.
        xdotool mousemove --window "$main" $((left + 30)) $((top + 25)) click --delay 0 1 \
            key --delay 0 ctrl+a BackSpace
        for _ in $(seq 100); do
            read -r first _ shown <<<"$(box_ink "$left" "$top")"
            [ "$first" -lt 0 ] && break
            sleep 0.05
        done
        typed=""
        for ((i = 0; i < ${#text}; i++)); do
            key=${text:i:1}
            typed+=$key
            before=$shown
            xdotool type --delay 0 "$key"
            # The box shows the key once its picture has changed and then holds still.
            ink=""
            for _ in $(seq 100); do
                sleep 0.05
                now=$(box_ink "$left" "$top")
                read -r _ _ shown <<<"$now"
                [ "$shown" != "$before" ] && [ "$now" == "$ink" ] && break
                ink=$now
            done
            read -r first last _ <<<"$now"
            if [ "$shown" == "$before" ]; then
                fail "$box after \"$typed\": the box did not change"
            elif [ "$first" -le "$frame" ]; then
                fail "$box after \"$typed\": the first letter is cut at column $first"
            elif [ "$last" -gt "$lineRight" ] || [ "$last" -lt $((lineRight - 6)) ]; then
                fail "$box after \"$typed\": not right-aligned, the ink ends at column $last"
            else
                echo "ok: $box after \"$typed\": ink from column $first to $last"
            fi
        done
        expect "$box holds what was typed" "$(read_box $((left + 30)) $((top + 25)))" "$text"
    done
done
if [ -n "$screenshot" ]; then
    xdotool key --delay 0 End
    sleep 0.3
    import -window root "$screenshot"
fi

kill "$programPid"
wait "$programPid" 2>/dev/null || true
programPid=""

if [ "$failures" -ne 0 ]; then
    echo "program output:"
    cat "$workdir/program.log"
    echo "$failures check(s) failed"
    exit 1
fi
echo "all typed-text checks passed"
