# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a magnifier that follows the text is told through AT-SPI: each character's extents in
the edit boxes that hold text, against the screen's own pixels. Every run of inked columns in a
box lies within the extents of the characters reported over it, or of the caret after them
(1 pixel of slack), and every character inside the box has ink in its extents.

    check_character_extents.py PID SCREEN.ppm

SCREEN.ppm is the whole screen as a binary PPM. Prints "ok:" or "FAIL:" lines and the figures;
the exit code is the number of boxes that failed."""

import sys

import pyatspi

from check_spoken_names import find_application, walk


def read_ppm(path):
    with open(path, "rb") as image:
        data = image.read()
    fields = []
    at = 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at)
            continue
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    assert fields[0] == b"P6" and fields[3] == b"255", "not an 8-bit binary PPM"
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[at + 1:]


def luminance(rgb):
    def linear(c):
        c /= 255.0
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    return 0.2126 * linear(rgb[0]) + 0.7152 * linear(rgb[1]) + 0.0722 * linear(rgb[2])


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def check_box(screen, box):
    width, _, pixels = screen
    pixel = lambda x, y: tuple(pixels[(y * width + x) * 3:(y * width + x) * 3 + 3])
    text = box.queryText()
    value = text.getText(0, -1)
    extents = box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    # Inside the box's sunken frame.
    left, top = extents.x + 3, extents.y + 3
    right, bottom = extents.x + extents.width - 4, extents.y + extents.height - 4
    counts = {}
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            counts[pixel(x, y)] = counts.get(pixel(x, y), 0) + 1
    background = max(counts, key=counts.get)
    runs = []
    for x in range(left, right + 1):
        inked = any(contrast(pixel(x, y), background) >= 3.0 for y in range(top, bottom + 1))
        if inked and runs and runs[-1][1] == x - 1:
            runs[-1][1] = x
        elif inked:
            runs.append([x, x])
    # The characters' cells, and past the last one the caret's column, which a focused box paints.
    cells = []
    for offset in range(len(value) + 1):
        x, y, w, h = text.getCharacterExtents(offset, pyatspi.DESKTOP_COORDS)
        cells.append((x, x + w - 1))
    name = "%s %r" % (box.name, value)
    problems = []
    for run in runs:
        over = [i for i, (l, r) in enumerate(cells) if l <= run[1] and r >= run[0]]
        if not over:
            problems.append("ink in columns %d..%d where no character is reported" % tuple(run))
            continue
        l, r = cells[over[0]][0], cells[over[-1]][1]
        print("  %s: ink in columns %d..%d, characters %d..%d reported in %d..%d"
              % (name, run[0], run[1], over[0], over[-1], l, r))
        if run[0] < l - 1 or run[1] > r + 1:
            problems.append("ink in columns %d..%d, characters %d..%d reported in %d..%d"
                            % (run[0], run[1], over[0], over[-1], l, r))
    for i, (l, r) in enumerate(cells[:-1]):
        if l >= left and r <= right and not any(a <= r and b >= l for a, b in runs):
            problems.append("character %d reported in %d..%d, no ink there" % (i, l, r))
    if problems:
        print("FAIL: %s: %s" % (name, "; ".join(problems)))
        return 1
    print("ok: %s: each character reported where it is painted" % name)
    return 0


def main():
    pid, screen_path = int(sys.argv[1]), sys.argv[2]
    application = find_application(pid)
    if application is None:
        print("FAIL: the program did not show up on the accessibility bus")
        return 1
    found = []
    walk(application[0], application[0], found)
    screen = read_ppm(screen_path)
    boxes = [a for a, _ in found if a.getRoleName() == "text" and a.queryText().characterCount]
    if not boxes:
        print("FAIL: no edit box holds text")
        return 1
    return sum(check_box(screen, box) for box in boxes)


if __name__ == "__main__":
    sys.exit(main())
