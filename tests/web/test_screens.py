# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page on the screens a pupil has, in Chromium's device emulation: phones held sideways, a
narrow window, a tablet and a laptop. Narrower than the window, the whole window and its
dialogs are scaled down as one picture to the screen's width, the form's layout kept; where it
fits it keeps its size. Taps work as clicks, with no wait for a double tap."""

import unittest

from pagedriver import CONTROLS, FORM, RIGHT, PageTest

FRAME = 3
WINDOW_WIDTH = FORM["clientWidth"] + 2 * FRAME

# width, height, a phone or tablet (touch, mobile viewport)? A phone held upright has the
# page's column instead (test_phone.py); held sideways, or a narrow window with a mouse, the
# window.
SCREENS = {
    "small phone sideways": (640, 360, True),
    "phone sideways": (667, 375, True),
    "narrow window": (320, 568, False),
    "tablet": (768, 1024, True),
    "laptop": (1366, 768, False),
}

# Every control's box in the viewport's CSS pixels, and the part of it that shows, inside the
# boxes that hold it (the table places the radio buttons' rows past their group box's edge,
# which cuts them); and the window's box.
RECTANGLES = """
var out = {}, shown = {};
document.querySelectorAll('[data-control]').forEach(function (e) {
    var r = e.getBoundingClientRect();
    out[e.dataset.control] = [r.left, r.top, r.right, r.bottom];
    var s = [r.left, r.top, r.right, r.bottom];
    for (var p = e.parentElement; p && p.id !== 'MForm'; p = p.parentElement) {
        var q = p.getBoundingClientRect();
        s = [Math.max(s[0], q.left), Math.max(s[1], q.top),
             Math.min(s[2], q.right), Math.min(s[3], q.bottom)];
    }
    shown[e.dataset.control] = s;
});
out.shown = shown;
var w = document.querySelector('.window').getBoundingClientRect();
out.window = [w.left, w.top, w.right, w.bottom];
return {rects: out, width: innerWidth, height: innerHeight,
        scrollWidth: document.documentElement.scrollWidth};
"""


class ScreensTest(PageTest):

    def emulate(self, width, height, mobile):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 2 if mobile else 1,
            "mobile": mobile})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {
            "enabled": mobile, "maxTouchPoints": 5 if mobile else 1})
        self.page.open(self.server.url)

    def tearDown(self):
        super().tearDown()
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})

    def tap(self, name):
        """A finger's tap on the middle of the control's box."""
        x, y = self.page.script(
            "var r = document.querySelector('[data-control=\"' + arguments[0] + '\"]')"
            ".getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2];",
            name)
        point = [{"x": x, "y": y, "radiusX": 2, "radiusY": 2, "force": 1, "id": 1}]
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                    {"type": "touchStart", "touchPoints": point})
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                    {"type": "touchEnd", "touchPoints": []})

    def test_the_viewport_is_the_device_width(self):
        self.assertEqual(self.page.script(
            "return document.querySelector('meta[name=viewport]').content"),
            "width=device-width, initial-scale=1")
        self.emulate(375, 667, True)
        self.assertEqual(self.page.script("return innerWidth"), 375)

    def test_the_window_fits_every_screen_scaled_as_one(self):
        for screen, (width, height, mobile) in SCREENS.items():
            with self.subTest(screen):
                self.emulate(width, height, mobile)
                seen = self.page.script(RECTANGLES)
                self.assertEqual(seen["width"], width)
                self.assertLessEqual(seen["scrollWidth"], width, "sideways scrolling")
                left, top, right, bottom = seen["rects"]["window"]
                self.assertLessEqual(right - left, width + 0.01)
                scale = min(1, width / WINDOW_WIDTH)
                self.assertAlmostEqual(right - left, WINDOW_WIDTH * scale, delta=0.5)
                shown = dict(seen["rects"].pop("shown"), window=seen["rects"]["window"])
                for name, (l, t, r, b) in shown.items():
                    with self.subTest(screen, control=name):
                        self.assertLess(l, r)
                        self.assertGreaterEqual(l, -0.01)
                        self.assertGreaterEqual(t, -0.01)
                        self.assertLessEqual(r, width + 0.01)
                        self.assertLessEqual(b, height + 0.01)
                # The form's layout, scaled as one picture.
                for name, control in CONTROLS.items():
                    with self.subTest(screen, control=name):
                        l, t, r, b = seen["rects"][name]
                        parent = seen["rects"].get(control["parent"])
                        if parent is None:
                            origin = self.page.script(
                                "var r = document.getElementById('MForm')"
                                ".getBoundingClientRect(); return [r.left, r.top];")
                        else:
                            origin = parent[:2]
                        self.assertAlmostEqual(l - origin[0], control["left"] * scale, delta=1)
                        self.assertAlmostEqual(t - origin[1], control["top"] * scale, delta=1)
                        self.assertAlmostEqual(r - l, control["width"] * scale, delta=1)
                        self.assertAlmostEqual(b - t, control["height"] * scale, delta=1)

    def test_a_dialog_is_scaled_with_the_window(self):
        for screen, (width, height, mobile) in SCREENS.items():
            with self.subTest(screen):
                self.emulate(width, height, mobile)
                self.page.type_into("eCevap", "999999")
                # The fitting font is the one the window has at its own size.
                self.assertEqual(self.page.script(
                    "return getComputedStyle(document.getElementById('eCevap')).fontSize"),
                    "%dpx" % self.fitted_size("999999"))
                self.page.click("bDogruMu")
                self.page.wait_for_dialog()
                dialog, button = self.page.script(
                    "var d = document.querySelector('dialog[open]'), b = d.querySelector('button');"
                    "return [d.getBoundingClientRect().toJSON(),"
                    " b.getBoundingClientRect().toJSON()];")
                scale = min(1, width / WINDOW_WIDTH)
                self.assertGreaterEqual(dialog["left"], 0)
                self.assertLessEqual(dialog["right"], width)
                self.assertAlmostEqual(button["width"], 75 * scale, delta=0.5)
                self.assertAlmostEqual(button["height"], 23 * scale, delta=0.5)
                self.page.keys("\ue007")
                self.page.wait_for_no_dialog()

    def fitted_size(self, text):
        """The font size the answer box takes for the text at the window's own size."""
        if not hasattr(self, "_fitted"):
            self._fitted = {}
        if text not in self._fitted:
            self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
            self.page.open(self.server.url)
            self.page.type_into("eCevap", text)
            self._fitted[text] = int(self.page.script(
                "return parseFloat(getComputedStyle(document.getElementById('eCevap'))"
                ".fontSize)"))
        return self._fitted[text]

    def setUp(self):
        super().setUp()
        # Measured first, at the window's own size, before a screen is emulated.
        self.fitted_size("999999")

    def test_taps_are_clicks_without_a_double_tap_wait(self):
        self.emulate(375, 667, True)
        for name in ("b1", "rCarp", "bDogruMu", "eCevap"):
            with self.subTest(control=name):
                self.assertEqual(self.page.script(
                    "return getComputedStyle(document.getElementById(arguments[0]))"
                    ".touchAction", name), "manipulation")

    def test_worked_example_by_touch_on_a_phone(self):
        self.emulate(375, 667, True)
        for key in ("b1", "b2", "Button3"):
            self.tap(key)
        self.assertEqual(self.page.text("eSayi1"), "12")
        self.assertEqual(self.page.text("eSayi2"), "3")
        # A radio button by touch, and back to the sum.
        self.tap("rCarp")
        self.assertTrue(self.page.checked("rCarp"))
        self.tap("rTopla")
        self.assertTrue(self.page.checked("rTopla"))
        self.tap("eCevap")
        self.assertEqual(self.page.focused_name(), "eCevap")
        self.page.keys("15")
        self.tap("bDogruMu")
        dialog = self.page.wait_for_dialog()
        self.assertEqual(dialog["text"], "CEVABINIZ:15" + RIGHT)
        self.tap_dialog_ok()
        self.page.wait_for_no_dialog()
        self.assertEqual(self.page.text("eDogru"), "1")
        self.assertEqual(self.page.text("eYanlis"), "0")

    def tap_dialog_ok(self):
        x, y = self.page.script(
            "var r = document.querySelector('dialog[open] button').getBoundingClientRect();"
            "return [r.left + r.width / 2, r.top + r.height / 2];")
        point = [{"x": x, "y": y, "radiusX": 2, "radiusY": 2, "force": 1, "id": 1}]
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                    {"type": "touchStart", "touchPoints": point})
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                    {"type": "touchEnd", "touchPoints": []})


if __name__ == "__main__":
    unittest.main()
