# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The verdict dialog and the error box: modal, named by their caption, holding the focus with
their message as their text, one OK, their default button, that Enter, Space and Esc close, the
counts written only once the verdict is closed, the focus back on the clicked button, nothing
else on the page taking input meanwhile, and a message that quotes what the pupil typed as text,
never as markup."""

import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from pagedriver import RIGHT, TITLE, WRONG, PageTest

CLOSE_KEYS = {"Enter": Keys.ENTER, "Esc": Keys.ESCAPE, "Space": Keys.SPACE}


class DialogsTest(PageTest):

    def open_verdict(self, answer="4"):
        self.page.type_into("eSayi1", "2")
        self.page.type_into("eSayi2", "2")
        self.page.type_into("eCevap", answer)
        self.page.click("bDogruMu")
        return self.page.wait_for_dialog()

    def open_error_box(self):
        self.page.click("rBol")
        self.page.click("bDogruMu")
        return self.page.wait_for_dialog()

    # A screen reader reads a focused dialog's name and text; a description would be said a
    # second time.
    def test_both_dialogs_are_modal_named_focused_and_read_as_their_text(self):
        for opener, dialog_id, icon, message in (
                (self.open_verdict, "verdict", False, "CEVABINIZ:4" + RIGHT),
                (self.open_error_box, "errorBox", True, "Division by zero.")):
            with self.subTest(dialog=dialog_id):
                self.page.open(self.server.url)
                dialog = opener()
                self.assertEqual(dialog["id"], dialog_id)
                self.assertTrue(dialog["modal"])
                self.assertTrue(dialog["focused"])
                self.assertEqual(dialog["caption"], TITLE)
                self.assertEqual(dialog["buttons"], ["OK"])
                self.assertEqual(dialog["icon"], icon)
                node = self.driver.execute_cdp_cmd("Accessibility.queryAXTree", {
                    "backendNodeId": self.backend_node_id("#" + dialog_id)})["nodes"][0]
                self.assertEqual(node["role"]["value"], "dialog")
                self.assertEqual(node["name"]["value"], TITLE)
                self.assertNotIn("description", node)
                self.assertFalse([p for p in node.get("properties", [])
                                  if p["name"] == "describedby"], node)
                self.assertEqual(self.accessible_texts("#%s .text" % dialog_id), {message})
                ok_look = self.look("#%s button" % dialog_id)
                self.page.keys(Keys.ENTER)
                self.page.wait_for_no_dialog()
                # OK is drawn as the focused button that its keys press: as DOĞRU MU? is now.
                self.assertEqual(self.page.focused_name(), "bDogruMu")
                self.assertEqual(ok_look, self.look("#bDogruMu"))
                self.assertNotEqual(ok_look[0], "none")

    def test_tab_takes_the_focus_to_ok_and_space_there_closes(self):
        self.open_verdict()
        self.page.keys(Keys.TAB)
        self.assertEqual(self.page.script("return document.activeElement.textContent;"), "OK")
        self.assertFalse(self.page.open_dialog()["focused"])
        self.page.keys(Keys.SPACE)
        self.page.wait_for_no_dialog()
        self.assertEqual(self.page.focused_name(), "bDogruMu")
        self.assertEqual(self.page.text("eDogru"), "1")

    def accessible_texts(self, selector):
        """The texts of the element's nodes in Chromium's accessibility tree: its static text
        and the boxes that it is laid out in."""
        nodes = self.driver.execute_cdp_cmd("Accessibility.queryAXTree", {
            "backendNodeId": self.backend_node_id(selector)})["nodes"]
        return {n["name"]["value"] for n in nodes if n.get("name", {}).get("value")}

    def look(self, selector):
        """The outline and bevel that show the focus on a button."""
        return self.page.script("var s = getComputedStyle(document.querySelector(arguments[0]));"
                                "return [s.outlineStyle, s.outlineWidth, s.outlineOffset,"
                                " s.boxShadow];", selector)

    def backend_node_id(self, selector):
        document = self.driver.execute_cdp_cmd("DOM.getDocument", {"depth": 0})
        found = self.driver.execute_cdp_cmd("DOM.querySelector", {
            "nodeId": document["root"]["nodeId"], "selector": selector})
        return self.driver.execute_cdp_cmd("DOM.describeNode", {
            "nodeId": found["nodeId"]})["node"]["backendNodeId"]

    def test_verdict_closed_any_way_counts_only_afterwards(self):
        for way, key in CLOSE_KEYS.items():
            with self.subTest(way=way):
                self.page.open(self.server.url)
                self.assertEqual(self.open_verdict()["text"], "CEVABINIZ:4" + RIGHT)
                self.assertEqual(self.page.text("eDogru"), "")
                self.assertEqual(self.page.text("eYanlis"), "")
                self.page.keys(key)
                self.page.wait_for_no_dialog()
                self.assertEqual(self.page.text("eDogru"), "1")
                self.assertEqual(self.page.text("eYanlis"), "0")
                self.assertEqual(self.page.focused_name(), "bDogruMu")
        # The OK button clicked with the mouse, too.
        self.page.open(self.server.url)
        self.open_verdict()
        self.driver.find_element("css selector", "#verdict button").click()
        self.page.wait_for_no_dialog()
        self.assertEqual(self.page.text("eDogru"), "1")

    def test_error_box_closed_any_way_gives_the_focus_back(self):
        for way, key in CLOSE_KEYS.items():
            with self.subTest(way=way):
                self.page.open(self.server.url)
                self.assertEqual(self.open_error_box()["text"], "Division by zero.")
                self.page.keys(key)
                self.page.wait_for_no_dialog()
                self.assertEqual(self.page.focused_name(), "bDogruMu")
                self.assertEqual(self.page.text("eSonuc"), "")
                self.assertEqual(self.page.text("eDogru"), "")
                # The next click is handled as ever.
                self.page.click("rTopla")
                self.assertEqual(self.page.check()["text"], "CEVABINIZ:" + WRONG)
                self.assertEqual(self.page.text("eYanlis"), "1")

    def test_nothing_else_takes_input_while_a_dialog_is_open(self):
        for opener in (self.open_verdict, self.open_error_box):
            with self.subTest(dialog=opener.__name__):
                self.page.open(self.server.url)
                opener()
                before = [self.page.text(n) for n in ("eSayi1", "eSayi2", "eCevap")]
                # Keys and clicks on the form meet the dialog, not the form.
                self.page.keys("7", Keys.TAB, "8", Keys.ARROW_LEFT)
                key = self.page.element("B9")
                ActionChains(self.driver).move_to_element(key).click().perform()
                self.assertIsNotNone(self.page.open_dialog())
                self.assertEqual([self.page.text(n) for n in ("eSayi1", "eSayi2", "eCevap")],
                                 before)
                self.page.keys(Keys.ESCAPE)
                self.page.wait_for_no_dialog()

    def test_an_answer_that_looks_like_markup_is_quoted_as_text(self):
        answer = ('<img src=x onerror="window.torviRan=1">'
                  '<script>window.torviRan=2</script><b>15</b>&amp;')
        dialog = self.open_verdict(answer)
        self.assertEqual(dialog["text"], "CEVABINIZ:" + answer + WRONG)
        made = self.page.script("var d = document.getElementById('verdict');"
                                "return d.querySelectorAll('img, script, b').length;")
        self.assertEqual(made, 0)
        self.page.keys(Keys.ENTER)
        self.page.wait_for_no_dialog()
        self.assertIsNone(self.page.script(
            "return window.torviRan === undefined ? null : window.torviRan"))
        self.assertEqual(self.page.text("eCevap"), answer)


# What the page shows and holds, beside its markup: every input's text, state and inline
# style, the focus, and which dialogs are open.
SNAPSHOT = """
return {
    markup: document.body.outerHTML,
    inputs: Array.from(document.querySelectorAll("input")).map(
        (e) => [e.id, e.value, e.checked, e.getAttribute("style")]),
    focused: document.activeElement && document.activeElement.id,
    open: Array.from(document.querySelectorAll("dialog")).map((d) => d.open)};
"""
# Resolves once the page has been idle twice over, after whatever it asked to run when idle.
WHEN_IDLE = """
var done = arguments[arguments.length - 1];
var idle = window.torviTestIdle || window.requestIdleCallback;
idle(function () { setTimeout(function () { idle(function () { done(); }); }, 0); });
"""


class IdleTest(PageTest):
    """While the page is idle it goes once through what a check does; that changes nothing the
    page shows or holds, and the first check counts as any other."""

    def settled(self):
        self.page.wait_until(
            lambda: self.page.script("return document.readyState") == "complete")
        self.driver.execute_async_script(WHEN_IDLE)
        return self.page.script(SNAPSHOT)

    def test_the_idle_page_is_as_a_page_that_never_idled(self):
        # A page whose idle callbacks never run is the page as its start left it.
        added = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {
            "source": "window.torviTestIdle = window.requestIdleCallback;"
                      "window.requestIdleCallback = function () { return 0; };"})
        try:
            self.page.open(self.server.url)
            never_idled = self.settled()
        finally:
            self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                        {"identifier": added["identifier"]})
        self.page.open(self.server.url)
        self.assertEqual(self.settled(), never_idled)

    def test_the_first_check_after_idling_counts_once(self):
        self.settled()
        for answer, right, wrong, message in (("4", "1", "0", RIGHT), ("5", "1", "1", WRONG)):
            with self.subTest(answer=answer):
                self.page.type_into("eSayi1", "2")
                self.page.type_into("eSayi2", "2")
                self.page.type_into("eCevap", answer)
                self.assertEqual(self.page.check()["text"], "CEVABINIZ:" + answer + message)
                self.assertEqual(self.page.text("eSonuc"), "4")
                self.assertEqual(self.page.text("eDogru"), right)
                self.assertEqual(self.page.text("eYanlis"), wrong)


if __name__ == "__main__":
    unittest.main()
