# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What Orca says, step by step, as a blind pupil works the drill with the keyboard.

    check_orca_speech.py ORCA_LOG WINDOW [--record]

Each step presses keys in the program's window (xdotool) and waits until Orca has been quiet
for a moment; what Orca said since is read off its debug log (its "SPEECH OUTPUT" lines,
tests/lib/orca_speech.py) and must be exactly the step's lines. Prints "ok:" or "FAIL:"
lines, or with --record what each step heard; the exit code is the number of failed steps."""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
import orca_speech  # noqa: E402

# Orca's words for a keypad key: its digit, its role, and the keypad it belongs to.
def key(digit, keypad):
    return ["%s push button." % digit, "[ SAYI %d ]" % keypad]


def radio(caption):
    return ["[ İŞLEM ]", "%s." % caption, "selected radio button"]


# An edit box reached with Tab: its text, which Qt selects whole as the focus comes, then the
# box by name and role with that text. Leaving a box whose text was selected says so first.
def box(name, text, after_selection=False):
    said = ["Text unselected."] if after_selection else []
    if text:
        said += [text, "selected"]
    return said, ["%s text." % name] + (["%s selected." % text] if text else [])


def tab_to_box(name, text, after_selection=False, panel=False):
    before, focused = box(name, text, after_selection)
    return before + (["Alıştırma panel."] if panel else []) + focused


def said_after_box(said):
    return ["Text unselected."] + said


C1 = ["C push button.", "SAYI1 kutusunu boşaltır."]
C2 = ["C push button.", "SAYI2 kutusunu boşaltır."]
CHECK = ["DOĞRU MU? push button."]
BACK_TO_CHECK = ["Pelmo - Torvi Eğitim Yazılımları.", "Alıştırma panel."] + CHECK
ALERT = "alert Torvi 4 İşlem Alıştırması."

# (what is done, the keys pressed or the text typed, what Orca says), in the order a pupil
# goes: the numbers built with the keypads, the whole Tab cycle, the answer typed, the check,
# the boxes cleared, then a division by zero.
STEPS = [
    ("start", None, ["Screen reader on.", "Pelmo - Torvi Eğitim Yazılımları.", "[ SAYILAR ] panel.",
                     "[ SAYI 1 ] panel."] + key(1, 1)),
    ("space on 1", ["space"], ["notification SAYI1 1."]),
    ("right arrow to 2", ["Right"], key(2, 1)),
    ("space on 2", ["space"], ["notification SAYI1 12."]),
] + [
    ("tab to %s" % digit, ["Tab"], key(digit, 1)) for digit in "34567890"
] + [
    ("tab to the second keypad", ["Tab"], ["[ SAYI 2 ] panel."] + key(1, 2)),
    ("right arrow to 2", ["Right"], key(2, 2)),
    ("right arrow to 3", ["Right"], key(3, 2)),
    ("enter on 3", ["Return"], ["notification SAYI2 3."]),
] + [
    ("tab to %s" % digit, ["Tab"], key(digit, 2)) for digit in "4567890"
] + [
    ("tab to the operations", ["Tab"], ["[ İŞLEM ] panel."] + radio("+ TOPLA")),
    ("down arrow to - ÇIKAR", ["Down"], radio("- ÇIKAR")),
    ("down arrow to x ÇARP", ["Down"], radio("x ÇARP")),
    ("down arrow to / BÖL", ["Down"], radio("/ BÖL")),
    ("down arrow round to + TOPLA", ["Down"], radio("+ TOPLA")),
    ("tab to SAYI1 holding 12", ["Tab"], tab_to_box("SAYI1", "12", panel=True)),
    ("tab to SAYI2 holding 3", ["Tab"], tab_to_box("SAYI2", "3", after_selection=True)),
    ("tab to DOĞRU CEVAP", ["Tab"], tab_to_box("DOĞRU CEVAP", "", after_selection=True)),
    ("tab to DOĞRU MU?", ["Tab"], CHECK),
    ("tab to Doğru", ["Tab"], tab_to_box("Doğru", "")),
    ("tab to Yanlış", ["Tab"], tab_to_box("Yanlış", "")),
    ("tab to CEVABIN", ["Tab"], tab_to_box("CEVABIN", "")),
    ("type 15", "15", []),
    ("tab to the first C", ["Tab"], C1),
    ("tab to the second C", ["Tab"], C2),
    ("tab round to 1", ["Tab"], ["[ SAYILAR ] panel.", "[ SAYI 1 ] panel."] + key(1, 1)),
    ("shift+tab to the second C", ["shift+Tab"], ["Alıştırma panel."] + C2),
    ("shift+tab to the first C", ["shift+Tab"], C1),
    ("shift+tab to CEVABIN holding 15", ["shift+Tab"], tab_to_box("CEVABIN", "15")),
    ("shift+tab to Yanlış", ["shift+Tab"], tab_to_box("Yanlış", "", after_selection=True)),
    ("shift+tab to Doğru", ["shift+Tab"], tab_to_box("Doğru", "")),
    ("shift+tab to DOĞRU MU?", ["shift+Tab"], CHECK),
    ("space on DOĞRU MU?: 12 + 3 answered 15", ["space"],
     [ALERT, "CEVABINIZ:15 Tebrikler... İşlem Doğru!", "OK push button."]),
    ("enter closes the verdict", ["Return"], BACK_TO_CHECK),
    ("tab to Doğru holding 1", ["Tab"], tab_to_box("Doğru", "1")),
    ("tab to Yanlış holding 0", ["Tab"], tab_to_box("Yanlış", "0", after_selection=True)),
    ("tab to CEVABIN holding 15", ["Tab"], tab_to_box("CEVABIN", "15", after_selection=True)),
    ("tab to the first C", ["Tab"], said_after_box(C1)),
    ("space on the first C", ["space"], ["notification SAYI1 boş."]),
    ("space again on the first C", ["space"], ["notification SAYI1 boş."]),
    ("tab to the second C", ["Tab"], C2),
    ("space on the second C", ["space"], ["notification SAYI2 boş."]),
    ("shift+tab to the first C", ["shift+Tab"], C1),
    ("shift+tab to CEVABIN", ["shift+Tab"], tab_to_box("CEVABIN", "15")),
    ("shift+tab to Yanlış", ["shift+Tab"], tab_to_box("Yanlış", "0", after_selection=True)),
    ("shift+tab to Doğru", ["shift+Tab"], tab_to_box("Doğru", "1", after_selection=True)),
    ("shift+tab to DOĞRU MU?", ["shift+Tab"], said_after_box(CHECK)),
    ("shift+tab to DOĞRU CEVAP holding 15", ["shift+Tab"], tab_to_box("DOĞRU CEVAP", "15")),
    ("shift+tab to the emptied SAYI2", ["shift+Tab"],
     tab_to_box("SAYI2", "", after_selection=True)),
    ("shift+tab to the emptied SAYI1", ["shift+Tab"], tab_to_box("SAYI1", "")),
    ("shift+tab to the operations", ["shift+Tab"], ["[ İŞLEM ] panel."] + radio("+ TOPLA")),
    ("down arrow to - ÇIKAR", ["Down"], radio("- ÇIKAR")),
    ("down arrow to x ÇARP", ["Down"], radio("x ÇARP")),
    ("down arrow to / BÖL", ["Down"], radio("/ BÖL")),
    ("tab to SAYI1", ["Tab"], tab_to_box("SAYI1", "", panel=True)),
    ("tab to SAYI2", ["Tab"], tab_to_box("SAYI2", "")),
    ("tab to DOĞRU CEVAP", ["Tab"], tab_to_box("DOĞRU CEVAP", "15")),
    ("tab to DOĞRU MU?", ["Tab"], said_after_box(CHECK)),
    ("space on DOĞRU MU?: 0 / 0", ["space"], [ALERT, "Division by zero.", "OK push button."]),
    ("enter closes the error box", ["Return"], BACK_TO_CHECK),
]


def act(window, action):
    if action is None:
        return
    if isinstance(action, str):
        subprocess.run(["xdotool", "type", "--window", window, "--delay", "50", action],
                       check=True)
        return
    subprocess.run(["xdotool", "key", "--window", window, "--delay", "50"] + action, check=True)


def main():
    log_path, window = sys.argv[1], sys.argv[2]
    record = "--record" in sys.argv[3:]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    failures = orca_speech.run_steps(log_path, STEPS, lambda action: act(window, action), record)
    return min(failures, 100)


if __name__ == "__main__":
    sys.exit(main())
