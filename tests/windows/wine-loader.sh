# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced, not run: which of Wine's loaders starts a Windows executable.
#   wine_loader PROGRAM   prints the loader for PROGRAM: Wine's 64-bit loader for a 64-bit
#       program, `wine` for a 32-bit one (or for any, where there is no 64-bit loader)
# Debian's `wine` is Wine's 32-bit loader wherever wine32 is installed. Given a 64-bit program,
# its 32-bit process cannot load it and hands it to its own start.exe, which starts the program
# once more through ShellExecuteEx, in a 64-bit process. Under load that second start was seen
# to fail ("ShellExecuteEx failed: Internal error", the program never having run). The 64-bit
# loader runs a 64-bit program in the process it starts, with no start.exe in between.

wine_loader() {
    local peHeader machine
    # The machine field of the PE header (little-endian), whose offset the MS-DOS header holds
    # at 0x3C: 8664 for x86-64.
    peHeader=$(od -A n -t u1 -j 60 -N 4 "$1" | awk '{ print $1 + 256 * ($2 + 256 * ($3 + 256 * $4)) }')
    machine=$(od -A n -t x1 -j "$((peHeader + 4))" -N 2 "$1" | awk '{ print $2 $1 }')
    if [ "$machine" = 8664 ]; then
        # Debian keeps it out of PATH, beside the 32-bit one.
        if command -v wine64 >/dev/null; then
            command -v wine64
            return
        elif [ -x /usr/lib/wine/wine64 ]; then
            echo /usr/lib/wine/wine64
            return
        fi
    fi
    echo wine
}
