# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page as built from the form table: every control where the table puts it, with its kind,
caption, colours and font, the page's title and language, its security policy, and the name a
screen reader reads for each control from the browser's accessibility tree."""

import os
import re
import unittest

from pagedriver import CONTROLS, FORM, PAGE_DIR, PageTest

TAG_OF_KIND = {"groupBox": "FIELDSET", "panel": "DIV", "label": "LABEL", "button": "BUTTON",
               "radioButton": "LABEL", "edit": "INPUT"}


def rgb(hex_colour):
    value = int(hex_colour[1:], 16)
    return "rgb(%d, %d, %d)" % (value >> 16, (value >> 8) & 0xFF, value & 0xFF)


class LayoutTest(PageTest):

    def test_page_title_language_and_client_area(self):
        self.assertEqual(self.driver.title, FORM["formCaption"])
        self.assertEqual(self.page.script("return document.documentElement.lang"), "tr")
        size = self.page.script("var r = document.getElementById('MForm')"
                                ".getBoundingClientRect(); return [r.width, r.height];")
        self.assertEqual(size, [FORM["clientWidth"], FORM["clientHeight"]])
        background = self.page.script(
            "return getComputedStyle(document.getElementById('MForm')).backgroundColor")
        self.assertEqual(background, rgb(FORM["formColour"]))

    def test_every_control_in_creation_order_at_its_place(self):
        names = self.page.script("return Array.from(document.querySelectorAll("
                                 "'#MForm [data-control]')).map(e => e.dataset.control);")
        self.assertEqual(names, [c["name"] for c in FORM["controls"]])
        for control in FORM["controls"]:
            with self.subTest(control=control["name"]):
                self.assertEqual(self.page.geometry(control["name"]),
                                 [control["left"], control["top"], control["width"],
                                  control["height"]])
                parent = self.page.script(
                    "var p = document.querySelector('[data-control=\"' + arguments[0] + '\"]')"
                    ".parentElement.closest('[data-control]');"
                    "return p ? p.dataset.control : 'MForm';", control["name"])
                self.assertEqual(parent, control["parent"])
                self.assertEqual(self.page.box(control["name"]).tag_name.upper(),
                                 TAG_OF_KIND[control["kind"]])

    def test_captions_colours_and_fonts(self):
        for control in FORM["controls"]:
            name = control["name"]
            with self.subTest(control=name):
                style = self.page.script(
                    "var b = document.querySelector('[data-control=\"' + arguments[0] + '\"]');"
                    "var s = getComputedStyle(b);"
                    "var legend = b.querySelector('legend');"
                    "var own = Array.from(b.childNodes).filter(n => n.nodeType === 3)"
                    " .map(n => n.data).join('');"
                    "return {background: s.backgroundColor, colour: s.color,"
                    " size: s.fontSize, family: s.fontFamily,"
                    " caption: legend ? legend.textContent :"
                    "  b.querySelector('span') ? b.querySelector('span').textContent : own};",
                    name)
                if control["kind"] != "edit":
                    self.assertEqual(style["caption"], control["caption"])
                if control["background"] is not None:
                    self.assertEqual(style["background"], rgb(control["background"]))
                else:
                    self.assertEqual(style["background"], "rgba(0, 0, 0, 0)")
                self.assertEqual(style["colour"], rgb(control["fontColour"]))
                self.assertEqual(style["size"], "%dpx" % control["fontPixels"])
                self.assertTrue(style["family"].startswith("Tahoma, "), style["family"])

    def test_edit_boxes_are_empty_right_aligned_and_unlimited(self):
        for control in FORM["controls"]:
            if control["kind"] != "edit":
                continue
            with self.subTest(control=control["name"]):
                edit = self.page.element(control["name"])
                self.assertEqual(edit.get_attribute("type"), "text")
                self.assertEqual(edit.get_attribute("value"), "")
                self.assertIsNone(edit.get_attribute("maxlength"))
                self.assertFalse(edit.get_property("readOnly"))
                self.assertEqual(edit.value_of_css_property("text-align"), "right")

    def test_radio_buttons_form_one_group_with_the_table_selection(self):
        radios = [c for c in FORM["controls"] if c["kind"] == "radioButton"]
        groups = {self.page.element(c["name"]).get_attribute("name") for c in radios}
        self.assertEqual(len(groups), 1)
        for control in radios:
            with self.subTest(control=control["name"]):
                self.assertEqual(self.page.checked(control["name"]), control["checked"])

    def test_labels_are_bound_to_their_boxes(self):
        for edit, label in FORM["editLabels"].items():
            with self.subTest(label=label):
                bound = self.page.script(
                    "var c = document.getElementById(arguments[0]).control;"
                    "return c ? c.id : null;", label)
                self.assertEqual(bound, edit)

    def test_security_policy_allows_nothing_from_elsewhere(self):
        policy = self.page.script(
            "var m = document.querySelector('meta[http-equiv=\"Content-Security-Policy\"]');"
            "return m ? m.content : '';")
        directives = {part.split()[0]: part.split()[1:]
                      for part in policy.split(";") if part.strip()}
        self.assertEqual(directives["default-src"], ["'none'"])
        self.assertEqual(directives["script-src"], ["'self'", "'wasm-unsafe-eval'"])
        self.assertNotIn("'unsafe-inline'", policy)
        self.assertNotIn("'unsafe-eval'", policy)
        # The policy is in force: an inline script is refused.
        self.page.script(
            "var s = document.createElement('script'); s.textContent = 'window.ranInline = 1';"
            "document.body.appendChild(s);")
        self.assertIsNone(self.page.script("return window.ranInline === undefined ? null : 1"))
        self.driver.get_log("browser")  # the refusal is reported; that is the point

    def test_accessible_names_from_the_accessibility_tree(self):
        tree = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        by_backend_id = {node.get("backendDOMNodeId"): node for node in tree}
        by_node_id = {node["nodeId"]: node for node in tree}
        document = self.driver.execute_cdp_cmd("DOM.getDocument", {"depth": 0})
        expected_role = {"groupBox": "group", "button": "button", "radioButton": "radio",
                         "edit": "textbox", "label": "LabelText", "panel": "generic"}
        for control in FORM["controls"]:
            name = control["name"]
            with self.subTest(control=name):
                found = self.driver.execute_cdp_cmd(
                    "DOM.querySelector", {"nodeId": document["root"]["nodeId"],
                                          "selector": "#" + name})
                described = self.driver.execute_cdp_cmd("DOM.describeNode",
                                                        {"nodeId": found["nodeId"]})
                node = by_backend_id.get(described["node"]["backendNodeId"])
                self.assertIsNotNone(node, "not in the accessibility tree")
                role = node["role"]["value"]
                spoken = node.get("name", {}).get("value", "")
                if control["kind"] == "edit":
                    expected = CONTROLS[FORM["editLabels"][name]]["caption"]
                elif control["kind"] == "panel":
                    expected = ""
                else:
                    expected = control["caption"]
                if control["kind"] == "panel":
                    # A plain container: no role of its own, nothing to say.
                    self.assertTrue(node.get("ignored") or role in ("generic", "none"), node)
                else:
                    self.assertEqual(role, expected_role[control["kind"]])
                if control["kind"] == "label":
                    # A label says its text through its text node.
                    spoken = "".join(by_node_id[child].get("name", {}).get("value", "")
                                     for child in node.get("childIds", []))
                self.assertEqual(spoken, expected)


class MarkupAloneTest(PageTest):
    """The page's own markup and style sheet show the whole window before any script runs: here
    the script is kept from loading, and the window is the table's all the same."""

    def setUp(self):
        self.driver.execute_cdp_cmd("Network.enable", {})
        self.driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": ["*.js"]})
        self.driver.get(self.server.url)
        self.page.wait_until(lambda: self.page.script("return document.readyState") ==
                             "complete", 10, "the page to load")

    def tearDown(self):
        self.driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": []})
        # Only the script kept from loading may be reported.
        errors = [e for e in self.page.console_errors()
                  if "torvi4islem.js" not in e["message"] and "sw.js" not in e["message"]]
        self.assertEqual(errors, [])

    def test_no_script_ran_and_the_first_tab_stop_has_the_focus(self):
        self.assertEqual(self.page.script("return typeof Module"), "undefined")
        self.assertEqual(self.page.script("return document.getElementById('MForm').style.cssText"),
                         "")
        self.assertEqual(self.page.focused_name(), FORM["startingTabCycle"][0])

    test_every_control_in_creation_order_at_its_place = \
        LayoutTest.test_every_control_in_creation_order_at_its_place
    test_captions_colours_and_fonts = LayoutTest.test_captions_colours_and_fonts
    test_edit_boxes_are_empty_right_aligned_and_unlimited = \
        LayoutTest.test_edit_boxes_are_empty_right_aligned_and_unlimited
    test_radio_buttons_form_one_group_with_the_table_selection = \
        LayoutTest.test_radio_buttons_form_one_group_with_the_table_selection
    test_labels_are_bound_to_their_boxes = LayoutTest.test_labels_are_bound_to_their_boxes


class PageFileTest(unittest.TestCase):

    def test_the_script_waits_for_the_markup_and_no_style_is_inline(self):
        with open(os.path.join(PAGE_DIR, "index.html"), encoding="utf-8") as page:
            html = page.read()
        scripts = re.findall(r"<script\b[^>]*>", html)
        self.assertEqual(scripts, ['<script src="torvi4islem.js" defer></script>'[:-9]])
        # The security policy refuses style attributes; the places are in the style sheet.
        self.assertNotRegex(html, r"\sstyle=")
        for control in FORM["controls"]:
            with self.subTest(control=control["name"]):
                self.assertEqual(html.count('data-control="%s"' % control["name"]), 1)


if __name__ == "__main__":
    unittest.main()
