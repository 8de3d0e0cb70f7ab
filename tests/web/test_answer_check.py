# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checking answers on the page: the worked example with the keypads, a table of verdicts (the
Qt window's rows), division by zero and what survives it, the counts past 255, and typed texts
in the result and count boxes being replaced."""

import unittest

from selenium.webdriver.common.keys import Keys

from pagedriver import RIGHT, TITLE, WRONG, PageTest


# operation, first operand, second operand, answer, result shown, right?
VERDICTS = {
    "sum right": ("rTopla", "12", "3", "15", "15", True),
    "leading zero is wrong": ("rTopla", "12", "3", "015", "15", False),
    "longer is wrong": ("rTopla", "12", "3", "150", "15", False),
    "blank before is wrong": ("rTopla", "12", "3", " 15", "15", False),
    "blank after is wrong": ("rTopla", "12", "3", "15 ", "15", False),
    "plus sign is wrong": ("rTopla", "12", "3", "+15", "15", False),
    "empty answer is wrong": ("rTopla", "12", "3", "", "15", False),
    "negative difference": ("rCikar", "3", "5", "-2", "-2", True),
    "typographic minus is wrong": ("rCikar", "3", "5", "\u22122", "-2", False),
    "full-width digit is wrong": ("rCikar", "3", "5", "-\uFF12", "-2", False),
    "zero is one digit": ("rCarp", "0", "7", "00", "0", False),
    "minus zero is wrong": ("rCarp", "0", "7", "-0", "0", False),
    "exact product": ("rCarp", "99999", "99999", "9999800001", "9999800001", True),
    "wrapped product is wrong": ("rCarp", "99999", "99999", "1409865409", "9999800001", False),
    "sum past the 32-bit range": ("rTopla", "2147483647", "1", "2147483648", "2147483648", True),
    "smallest divided by minus one": ("rBol", "-2147483648", "-1", "2147483648", "2147483648",
                                      True),
    "quotient truncates toward zero": ("rBol", "-7", "2", "-3", "-3", True),
    "hexadecimal operands": ("rTopla", "$10", "0x10", "32", "32", True),
    "unconvertible operand counts as zero": ("rTopla", "12a", "5", "5", "5", True),
    "dotless i in place of one counts as zero": ("rTopla", "\u0131", "5", "5", "5", True),
    "markup in the answer shows as typed": ("rTopla", "1", "1", "<b>2</b>", "2", False),
}


class CheckTest(PageTest):

    def enter_exercise(self, operation, sayi1, sayi2, answer):
        self.page.click(operation)
        self.page.type_into("eSayi1", sayi1)
        self.page.type_into("eSayi2", sayi2)
        self.page.type_into("eCevap", answer)

    def test_worked_example_with_the_keypads(self):
        for key in ("b1", "b2", "Button3"):
            self.page.click(key)
        self.assertEqual(self.page.text("eSayi1"), "12")
        self.assertEqual(self.page.text("eSayi2"), "3")
        self.assertTrue(self.page.checked("rTopla"))
        self.page.click("eCevap")
        self.page.keys("15")
        self.page.click("bDogruMu")
        dialog = self.page.wait_for_dialog()
        self.assertEqual(dialog["caption"], TITLE)
        self.assertEqual(dialog["text"], "CEVABINIZ:15" + RIGHT)
        # The result is on view behind the verdict; nothing is counted yet.
        self.assertEqual(self.page.text("eSonuc"), "15")
        self.assertEqual(self.page.text("eDogru"), "")
        self.page.keys(Keys.ENTER)
        self.page.wait_for_no_dialog()
        self.assertEqual(self.page.text("eDogru"), "1")
        self.assertEqual(self.page.text("eYanlis"), "0")
        self.assertEqual(self.page.text("eCevap"), "15")
        self.assertEqual(self.page.focused_name(), "bDogruMu")

    def test_verdicts(self):
        for row, (operation, sayi1, sayi2, answer, result, right) in VERDICTS.items():
            with self.subTest(row):
                self.page.open(self.server.url)
                self.enter_exercise(operation, sayi1, sayi2, answer)
                self.assertEqual(self.page.text("eCevap"), answer)
                dialog = self.page.check()
                self.assertEqual(dialog["id"], "verdict")
                self.assertEqual(dialog["text"], "CEVABINIZ:" + answer + (RIGHT if right else WRONG))
                self.assertEqual(self.page.text("eSonuc"), result)
                self.assertEqual(self.page.text("eDogru"), "1" if right else "0")
                self.assertEqual(self.page.text("eYanlis"), "0" if right else "1")

    def test_division_by_zero_shows_the_error_box_and_changes_nothing(self):
        for divisor in ("0", "", "s\u0131f\u0131r", "-0"):
            with self.subTest(divisor=divisor):
                self.page.open(self.server.url)
                self.enter_exercise("rBol", "8", "2", "4")
                self.page.check()
                self.assertEqual(self.page.text("eSonuc"), "4")

                self.page.type_into("eSayi1", "5")
                self.page.type_into("eSayi2", divisor)
                self.page.click("bDogruMu")
                box = self.page.wait_for_dialog()
                self.assertEqual(box["id"], "errorBox")
                self.assertEqual(box["text"], "Division by zero.")
                self.assertEqual(box["caption"], TITLE)
                self.assertTrue(box["icon"])
                self.assertEqual(box["buttons"], ["OK"])
                self.page.keys(Keys.ENTER)
                self.page.wait_for_no_dialog()
                self.assertEqual(self.page.text("eSonuc"), "4")
                self.assertEqual(self.page.text("eDogru"), "1")
                self.assertEqual(self.page.text("eYanlis"), "0")
                self.assertEqual(self.page.text("eSayi1"), "5")
                self.assertEqual(self.page.text("eCevap"), "4")
                self.assertEqual(self.page.focused_name(), "bDogruMu")

                # The page goes on, and the counts from where they stood.
                self.page.type_into("eSayi2", "5")
                self.page.type_into("eCevap", "1")
                self.assertEqual(self.page.check()["text"], "CEVABINIZ:1" + RIGHT)
                self.assertEqual(self.page.text("eDogru"), "2")

    def test_counts_go_past_255_and_both_boxes_are_rewritten(self):
        self.enter_exercise("rCarp", "6", "7", "42")
        self.page.script("document.getElementById('bDogruMu').focus()")
        # Enter checks; the next Enter closes the verdict, whose OK has the focus.
        for _ in range(4):
            self.page.keys(Keys.ENTER * 128)
        self.page.wait_for_no_dialog()
        self.assertEqual(self.page.text("eDogru"), "256")
        self.assertEqual(self.page.text("eYanlis"), "0")
        self.page.type_into("eCevap", "41")
        self.page.check()
        self.assertEqual(self.page.text("eDogru"), "256")
        self.assertEqual(self.page.text("eYanlis"), "1")

    def test_typed_result_and_counts_are_replaced(self):
        self.enter_exercise("rTopla", "1", "2", "3")
        self.page.type_into("eSonuc", "4")
        self.page.type_into("eDogru", "abc")
        self.page.type_into("eYanlis", "99")
        self.assertEqual(self.page.check()["text"], "CEVABINIZ:3" + RIGHT)
        self.assertEqual(self.page.text("eSonuc"), "3")
        self.assertEqual(self.page.text("eDogru"), "1")
        self.assertEqual(self.page.text("eYanlis"), "0")

    def test_keypads_and_clear_buttons(self):
        self.page.type_into("eSayi1", "-5")
        self.page.click("b2")
        self.assertEqual(self.page.text("eSayi1"), "-52")
        for key in ("Button10", "B7"):
            self.page.click(key)
        self.assertEqual(self.page.text("eSayi1"), "-5207")
        self.page.type_into("eSayi2", "abc")
        self.page.click("Button11")
        self.assertEqual(self.page.text("eSayi2"), "abc0")
        self.page.type_into("eCevap", "9")
        self.page.click("ts1")
        self.assertEqual([self.page.text(n) for n in ("eSayi1", "eSayi2", "eCevap")],
                         ["", "abc0", "9"])
        self.page.click("ts2")
        self.page.click("ts2")
        self.assertEqual([self.page.text(n) for n in ("eSayi1", "eSayi2", "eCevap")],
                         ["", "", "9"])


if __name__ == "__main__":
    unittest.main()
