# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The keyboard on the page: the focus on b1 at the start, the Tab cycle of the form table both
ways, the arrows among a control's siblings with wrap-around (a radio button reached is
selected), Enter and Space on a push button, and Enter elsewhere clicking nothing."""

import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from pagedriver import FORM, PageTest

CYCLE = FORM["startingTabCycle"]


class KeyboardTest(PageTest):

    def tab_through(self, count, key=Keys.TAB):
        seen = []
        for _ in range(count):
            self.page.keys(key)
            seen.append(self.page.focused_name())
        return seen

    def shift_tab_through(self, count):
        seen = []
        for _ in range(count):
            ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(
                Keys.SHIFT).perform()
            seen.append(self.page.focused_name())
        return seen

    def test_focus_starts_on_b1_and_space_appends_its_digit(self):
        self.assertEqual(self.page.focused_name(), "b1")
        self.page.keys(Keys.SPACE)
        self.assertEqual(self.page.text("eSayi1"), "1")

    # (what is done, the keys pressed or the control clicked, what the live region says, the
    # focus after): a keypad key or a "C" button has the box's name and new text said, and the
    # focus stays where the press left it.
    SPOKEN_STEPS = [
        ("space on 1", [Keys.SPACE], "SAYI1 1", "b1"),
        ("arrow to 2 and space", [Keys.ARROW_RIGHT, Keys.SPACE], "SAYI1 12", "b2"),
        ("enter on 2", [Keys.ENTER], "SAYI1 122", "b2"),
        ("click on the second 3", "Button3", "SAYI2 3", "Button3"),
        ("click on the first C", "ts1", "SAYI1 boş", "ts1"),
        ("space again on the first C", [Keys.SPACE], "SAYI1 boş", "ts1"),
        ("click on the second C", "ts2", "SAYI2 boş", "ts2"),
    ]

    def live_region(self):
        """The live region as Chromium's accessibility tree has it: role, live and atomic
        properties, and the text of its children."""
        document = self.driver.execute_cdp_cmd("DOM.getDocument", {"depth": 0})
        found = self.driver.execute_cdp_cmd("DOM.querySelector", {
            "nodeId": document["root"]["nodeId"], "selector": "#spoken"})
        backend = self.driver.execute_cdp_cmd("DOM.describeNode", {
            "nodeId": found["nodeId"]})["node"]["backendNodeId"]
        tree = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        by_node_id = {node["nodeId"]: node for node in tree}
        node = next(n for n in tree if n.get("backendDOMNodeId") == backend)
        properties = {p["name"]: p["value"]["value"] for p in node.get("properties", [])}
        text = "".join(by_node_id[child].get("name", {}).get("value", "")
                       for child in node.get("childIds", []) if child in by_node_id)
        return node["role"]["value"], properties.get("live"), properties.get("atomic"), text

    def test_keypad_and_clear_presses_are_said_by_the_live_region(self):
        self.assertEqual(self.live_region(), ("status", "polite", True, ""))
        for what, action, spoken, focus in self.SPOKEN_STEPS:
            with self.subTest(step=what):
                if isinstance(action, str):
                    self.page.click(action)
                else:
                    self.page.keys(*action)
                self.assertEqual(self.live_region(), ("status", "polite", True, spoken))
                self.assertEqual(self.page.focused_name(), focus)
        # Out of sight: a pixel at most, and clipped away.
        width, height = self.page.script(
            "var r = document.getElementById('spoken').getBoundingClientRect();"
            "return [r.width, r.height];")
        self.assertLessEqual(width, 1)
        self.assertLessEqual(height, 1)

    def accessible(self, selector):
        """The name and the description of the element in Chromium's accessibility tree."""
        document = self.driver.execute_cdp_cmd("DOM.getDocument", {"depth": 0})
        found = self.driver.execute_cdp_cmd("DOM.querySelector", {
            "nodeId": document["root"]["nodeId"], "selector": selector})
        backend = self.driver.execute_cdp_cmd("DOM.describeNode", {
            "nodeId": found["nodeId"]})["node"]["backendNodeId"]
        node = self.driver.execute_cdp_cmd("Accessibility.queryAXTree", {
            "backendNodeId": backend})["nodes"][0]
        return (node.get("name", {}).get("value", ""),
                node.get("description", {}).get("value", ""))

    # Both "C" buttons keep their caption as their name; only the description tells them apart.
    DESCRIBED = [
        ("the first C", "ts1", ("C", "SAYI1 kutusunu bo\u015falt\u0131r")),
        ("the second C", "ts2", ("C", "SAYI2 kutusunu bo\u015falt\u0131r")),
        ("a key of the first keypad", "b1", ("1", "")),
        ("DOĞRU MU?", "bDogruMu", ("DO\u011eRU MU?", "")),
    ]

    def test_each_clear_button_says_which_box_it_empties(self):
        for what, name, expected in self.DESCRIBED:
            with self.subTest(button=what):
                self.assertEqual(self.accessible("#" + name), expected)

    # A dialog takes the page out of the accessibility tree and puts it back when it closes,
    # and a browser may then say what the live region holds as if it were new.
    def test_live_region_holds_nothing_while_a_dialog_is_open_or_after(self):
        for what, operation, dialog in (("the verdict", "rTopla", "verdict"),
                                        ("the error box", "rBol", "errorBox")):
            with self.subTest(dialog=what):
                self.page.open(self.server.url)
                self.page.click(operation)
                self.page.click("b1")
                self.page.click("Button11")
                self.assertEqual(self.live_region()[3], "SAYI2 0")
                self.page.click("bDogruMu")
                self.assertEqual(self.page.wait_for_dialog()["id"], dialog)
                self.assertEqual(
                    self.page.script("return document.getElementById('spoken').textContent;"), "")
                self.page.keys(Keys.ENTER)
                self.page.wait_for_no_dialog()
                self.assertEqual(self.page.focused_name(), "bDogruMu")
                self.assertEqual(self.live_region()[3], "")

    def test_tab_cycle_of_the_table_round_and_round(self):
        self.assertEqual(self.page.focused_name(), CYCLE[0])
        seen = self.tab_through(2 * len(CYCLE))
        self.assertEqual(seen, (CYCLE[1:] + CYCLE) + CYCLE[:1])

    def test_shift_tab_goes_the_other_way(self):
        seen = self.shift_tab_through(len(CYCLE))
        self.assertEqual(seen, list(reversed(CYCLE)))

    def test_tab_cycle_passes_the_selected_radio_button(self):
        self.page.click("rCikar")
        self.page.click("b1")
        seen = self.tab_through(len(CYCLE) - 1)
        self.assertEqual(seen, [("rCikar" if name == "rTopla" else name) for name in CYCLE[1:]])

    def test_tab_into_an_edit_box_selects_its_text(self):
        self.page.type_into("eSayi2", "123")
        self.page.click("b1")
        for name in self.tab_through(CYCLE.index("eSayi2")):
            if name == "eSayi2":
                break
        selection = self.page.script("var e = document.getElementById('eSayi2');"
                                     "return [e.selectionStart, e.selectionEnd];")
        self.assertEqual(selection, [0, 3])

    def test_arrows_among_siblings_wrap_around(self):
        rows = [
            # start, key, focus afterwards
            ("b1", Keys.ARROW_RIGHT, "b2"),
            ("b1", Keys.ARROW_LEFT, "Button10"),
            ("Button10", Keys.ARROW_DOWN, "b1"),
            ("Button1", Keys.ARROW_UP, "Button11"),
            ("Button11", Keys.ARROW_RIGHT, "Button1"),
            ("bDogruMu", Keys.ARROW_RIGHT, "eDogru"),
            ("ts2", Keys.ARROW_DOWN, "eSayi1"),
            ("ts1", Keys.ARROW_LEFT, "eCevap"),
        ]
        for start, key, expected in rows:
            with self.subTest(start=start, key=repr(key)):
                self.page.script("document.getElementById(arguments[0]).focus()", start)
                self.page.keys(key)
                self.assertEqual(self.page.focused_name(), expected)
        # A key stays a key: nothing was clicked by the arrows themselves.
        self.assertEqual(self.page.text("eSonuc"), "")

    def test_arrows_on_radio_buttons_select_what_they_reach(self):
        rows = [
            (Keys.ARROW_DOWN, "rCikar"),
            (Keys.ARROW_RIGHT, "rCarp"),
            (Keys.ARROW_DOWN, "rBol"),
            (Keys.ARROW_DOWN, "rTopla"),
            (Keys.ARROW_UP, "rBol"),
            (Keys.ARROW_LEFT, "rCarp"),
        ]
        self.page.click("rTopla")
        for key, expected in rows:
            with self.subTest(key=repr(key), expected=expected):
                self.page.keys(key)
                self.assertEqual(self.page.focused_name(), expected)
                selected = [name for name in ("rTopla", "rCikar", "rCarp", "rBol")
                            if self.page.checked(name)]
                self.assertEqual(selected, [expected])

    def test_arrows_in_an_edit_box_move_the_caret(self):
        self.page.type_into("eSayi1", "12")
        self.page.keys(Keys.ARROW_LEFT)
        self.assertEqual(self.page.focused_name(), "eSayi1")
        self.assertEqual(self.page.script(
            "return document.getElementById('eSayi1').selectionStart"), 1)

    def test_enter_and_space_click_the_focused_push_button(self):
        rows = [
            ("b4", Keys.ENTER, "eSayi1", "4"),
            ("Button9", Keys.ENTER, "eSayi2", "9"),
            ("B7", Keys.SPACE, "eSayi1", "47"),
            ("Button11", Keys.SPACE, "eSayi2", "90"),
        ]
        for button, key, edit, text in rows:
            with self.subTest(button=button, key=repr(key)):
                self.page.script("document.getElementById(arguments[0]).focus()", button)
                self.page.keys(key)
                self.assertEqual(self.page.text(edit), text)
                self.assertEqual(self.page.focused_name(), button)
        self.page.script("document.getElementById('ts1').focus()")
        self.page.keys(Keys.ENTER)
        self.assertEqual(self.page.text("eSayi1"), "")
        self.assertEqual(self.page.text("eSayi2"), "90")

    def test_enter_and_esc_elsewhere_click_nothing(self):
        for name in ("eCevap", "eSayi1", "eSonuc", "rTopla"):
            with self.subTest(focus=name):
                if name.startswith("e"):
                    self.page.type_into(name, "1")
                else:
                    self.page.click(name)
                self.page.keys(Keys.ENTER)
                self.page.keys(Keys.ESCAPE)
                self.assertIsNone(self.page.open_dialog())
                self.assertEqual(self.page.focused_name(), name)
        self.assertEqual(self.page.text("eSonuc"), "1")
        self.assertEqual(self.page.text("eDogru"), "")


if __name__ == "__main__":
    unittest.main()
