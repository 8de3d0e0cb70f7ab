# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader hears, through AT-SPI: the program's window and its 44 controls, each
with the role of its kind and its spoken name, in creation order under the right parent.

    check_spoken_names.py PID TABLE

TABLE is what print_form_table prints. Prints "ok:" or "FAIL:" lines; the exit code is the
number of failures (at most 1 per control)."""

import sys
import time

import pyatspi

# The AT-SPI role a screen reader announces for each kind of control.
ROLES = {
    "form": None,  # the window: only its name is checked
    "groupBox": "panel",
    "panel": "panel",
    "label": "label",
    "button": "push button",
    "radioButton": "radio button",
    "edit": "text",
}


def read_table(path):
    rows = []
    with open(path, encoding="utf-8") as table:
        for line in table:
            name, kind, parent, spoken = line.rstrip("\n").split("\t")
            rows.append({"name": name, "kind": kind, "parent": parent, "spoken": spoken})
    return rows


def find_application(pid, seconds=15):
    desktop = pyatspi.Registry.getDesktop(0)
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for application in desktop:
            if application is not None and application.get_process_id() == pid:
                if application.childCount > 0:
                    return application
        time.sleep(0.1)
    return None


def walk(accessible, parent, out):
    """Depth first, each container before its children: the order the controls are made in."""
    for child in accessible:
        if child is None:
            continue
        out.append((child, parent))
        walk(child, child, out)


def main():
    pid, table_path = int(sys.argv[1]), sys.argv[2]
    rows = read_table(table_path)
    window_row, control_rows = rows[0], rows[1:]
    application = find_application(pid)
    if application is None:
        print("FAIL: the program did not show up on the accessibility bus")
        return 1
    window = application[0]
    failures = 0
    if window.name != window_row["spoken"]:
        print("FAIL: window named %r, expected %r" % (window.name, window_row["spoken"]))
        failures += 1

    found = []
    walk(window, window, found)
    if len(found) != len(control_rows):
        print("FAIL: %d accessible objects under the window, expected %d"
              % (len(found), len(control_rows)))
        failures += 1

    row_of = {}  # accessible object -> its row, to name parents
    for row, (accessible, parent) in zip(control_rows, found):
        row_of[accessible] = row
        role = accessible.getRoleName()
        parent_name = window_row["name"] if parent == window else row_of.get(parent, {}).get("name")
        problems = []
        if role != ROLES[row["kind"]]:
            problems.append("role %r, expected %r" % (role, ROLES[row["kind"]]))
        if accessible.name != row["spoken"]:
            problems.append("named %r, expected %r" % (accessible.name, row["spoken"]))
        if parent_name != row["parent"]:
            problems.append("in %r, expected %r" % (parent_name, row["parent"]))
        if problems:
            print("FAIL: %s: %s" % (row["name"], "; ".join(problems)))
            failures += 1
    if failures == 0:
        print("ok: AT-SPI names the window and its %d controls by caption or label"
              % len(control_rows))
    return min(failures, 100)


if __name__ == "__main__":
    sys.exit(main())
