# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The table of long answers that every form's timing test reads: each row a name, a tab and
the characters, the names told apart, the first row the baseline, and each row cut to both
lengths, as every reader repeats and cuts it, ending between two characters that stand alone."""

import sys
import unicodedata

LENGTHS = (10000, 100000)
JOINER = "\u200d"


def clings(character):
    """Whether a character belongs to the one before it: a mark, a joiner, a skin tone."""
    return (unicodedata.category(character).startswith("M") or character == JOINER
            or "\U0001f3fb" <= character <= "\U0001f3ff")


def is_regional_indicator(character):
    return "\U0001f1e6" <= character <= "\U0001f1ff"


def cut_problem(unit, length):
    """What is wrong with the unit repeated and cut to that many UTF-16 code units, if anything."""
    units = unit.encode("utf-16-le")
    whole = units * (length * 2 // len(units) + 2)
    kept = whole[:length * 2]
    rest = whole[length * 2:]
    if len(units) * (length * 2 // len(units)) == length * 2:
        return None
    try:
        before = kept.decode("utf-16-le")
        after = rest.decode("utf-16-le")
    except UnicodeDecodeError:
        return "the cut at %d splits a surrogate pair" % length
    if clings(after[0]) or before[-1] == JOINER:
        return "the cut at %d takes a mark, a joiner or a skin tone from its letter" % length
    if is_regional_indicator(before[-1]) or is_regional_indicator(after[0]):
        return "the cut at %d may split a flag" % length
    return None


def problems(lines):
    found = []
    names = set()
    rows = 0
    for number, line in enumerate(lines, 1):
        if line.startswith("#"):
            continue
        name, tab, unit = line.partition("\t")
        where = "line %d (%s)" % (number, name or line)
        if not tab or not name or not unit:
            found.append(where + ": not a name, a tab and the characters")
            continue
        rows += 1
        if name in names:
            found.append(where + ": a name used before")
        names.add(name)
        if name.strip() != name:
            found.append(where + ": spaces around the name")
        if rows == 1 and unit != "a":
            found.append(where + ": the first row is not the baseline \"a\"")
        for length in LENGTHS:
            problem = cut_problem(unit, length)
            if problem:
                found.append(where + ": " + problem)
    if rows == 0:
        found.append("no rows")
    return found


# Rows the check must refuse, each with the start of what it says.
BAD_ROWS = [
    ("a surrogate pair cut", "emoji\t\U0001f600x", "the cut at 10000 splits a surrogate pair"),
    ("a mark cut from its letter", "mark\te\u0301a", "the cut at 10000 takes a mark"),
    ("a joined sequence cut", "joined\tx\U0001f468\u200d\U0001f469", "the cut at 10000 takes"),
    ("a flag cut", "flag\txy\U0001f1f9\U0001f1f7", "the cut at 10000 may split a flag"),
    ("no tab", "no tab", "not a name, a tab"),
    ("a name used twice", "a\tb", "a name used before"),
]


def self_test():
    """Each bad row after the baseline is refused, with its reason; the baseline alone passes."""
    failed = 0
    if problems(["a\ta"]):
        print("the baseline alone is refused")
        failed = 1
    for what, row, expected in BAD_ROWS:
        found = problems(["a\ta", row])
        if not any(expected in problem for problem in found):
            print("%s: not refused as \"%s\", found %s" % (what, expected, found))
            failed = 1
    return failed


def main(path):
    with open(path, encoding="utf-8") as table:
        lines = table.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    found = problems(lines)
    for problem in found:
        print(problem)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(self_test() if sys.argv[1] == "--self-test" else main(sys.argv[1]))
