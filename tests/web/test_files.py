# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page as files: opened straight from disk, served and then offline through its service
worker, with its manifest; its WebAssembly unpacked by its own decoder; the fitting font of the
large boxes; and an error of a handler bound to the wrong kind of sender, shown in the error box
with the page going on."""

import json
import pathlib
import unittest

from selenium.webdriver.common.keys import Keys

from pagedriver import FORM, PAGE_DIR, RIGHT, Page, PageServer, PageTest, png_pixels, \
    start_browser, stop_browser

LARGE = FORM["controls"][[c["name"] for c in FORM["controls"]].index("eCevap")]["fontPixels"]


def fits(page, name):
    return page.script(
        "var e = document.getElementById(arguments[0]);"
        "return {size: parseFloat(getComputedStyle(e).fontSize),"
        " scroll: e.scrollWidth, client: e.clientWidth};", name)


class FromDiskTest(unittest.TestCase):

    def test_worked_example_from_a_file_url(self):
        driver = start_browser()
        try:
            page = Page(driver)
            page.open(pathlib.Path(PAGE_DIR, "index.html").resolve().as_uri())
            self.assertTrue(driver.current_url.startswith("file:"))
            for key in ("b1", "b2", "Button3"):
                page.click(key)
            page.type_into("eCevap", "15")
            self.assertEqual(page.check()["text"], "CEVABINIZ:15" + RIGHT)
            self.assertEqual(page.text("eDogru"), "1")
            # From disk the manifest is not fetched; nothing else may fail.
            errors = [e for e in page.console_errors() if "manifest" not in e["message"]]
            self.assertEqual(errors, [])
        finally:
            stop_browser(driver)


class EmbeddedWebAssemblyTest(PageTest):
    """The page's own base64 decoder unpacks the WebAssembly, where the browser has its one-call
    decoder and where it has not; the loader calls it by a name that is no promise of
    emscripten's, and its own would otherwise run unseen."""

    def test_the_pages_decoder_unpacks_the_webassembly(self):
        native = self.page.script("return typeof Uint8Array.fromBase64 === 'function'")
        rows = [
            # what the page's script meets first, the way the decoder takes
            ("", "fromBase64" if native else "atob"),
            ("delete Uint8Array.fromBase64;", "atob"),
        ]
        for before, way in rows:
            with self.subTest(before=before or "the browser as it is"):
                added = None
                if before:
                    added = self.driver.execute_cdp_cmd(
                        "Page.addScriptToEvaluateOnNewDocument", {"source": before})
                try:
                    self.page.open(self.server.url)
                    self.assertEqual(self.page.script("return Module.torviDecoder"), way)
                    # The program it unpacked runs.
                    self.page.click("b1")
                    self.assertEqual(self.page.text("eSayi1"), "1")
                finally:
                    if added:
                        self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                                    added)


class OfflineTest(unittest.TestCase):

    def test_served_once_then_works_without_the_server(self):
        server = PageServer()
        driver = start_browser()
        try:
            page = Page(driver)
            page.open(server.url)
            driver.set_script_timeout(20)
            driver.execute_async_script(
                "var done = arguments[0];"
                "navigator.serviceWorker.ready.then(() => done(true));")
            # The worker claims the page it was installed from.
            page.wait_until(lambda: page.script(
                "return navigator.serviceWorker.controller !== null"), 20,
                "the service worker to take the page")
            manifest = driver.execute_cdp_cmd("Page.getAppManifest", {})
            self.assertEqual(manifest["errors"], [])
            self.assertEqual(json.loads(manifest["data"])["name"], FORM["applicationTitle"])
            url = server.url
            server.stop()
            server = None
            page.open(url)
            page.click("b4")
            page.click("Button2")
            page.click("rCarp")
            page.type_into("eCevap", "8")
            self.assertEqual(page.check()["text"], "CEVABINIZ:8" + RIGHT)
            # The browser finds nothing in the way of installing it.
            self.assertEqual(driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
                             ["installabilityErrors"], [])
        finally:
            stop_browser(driver)
            if server:
                server.stop()


class FittingFontTest(PageTest):

    def test_typed_text_shrinks_until_it_fits_and_grows_back(self):
        rows = [
            # typed answer, keeps the large font?
            ("15", True),
            ("99", True),
            ("999", False),
            ("-2147483648", False),
            ("9999800001", False),
            ("", True),
        ]
        for text, large in rows:
            with self.subTest(text=text):
                self.page.type_into("eCevap", text)
                seen = fits(self.page, "eCevap")
                self.assertLessEqual(seen["scroll"], seen["client"])
                if large:
                    self.assertEqual(seen["size"], LARGE)
                else:
                    self.assertLess(seen["size"], LARGE)
                    self.assertGreaterEqual(seen["size"], 8)

    def test_long_pasted_text_takes_the_size_its_whole_width_gives(self):
        rows = [
            # pasted answer, font size
            ("7" * 100, 8),
            # Wide only once the whole of it is measured.
            ("1" + "\u200B" * 100 + "234", None),
            # Nothing but its first digits has any width.
            ("12" + "\u200B" * 200, LARGE),
        ]
        for text, size in rows:
            with self.subTest(text=text[:12]):
                self.page.click("eCevap")
                self.driver.execute_cdp_cmd("Input.insertText", {"text": text})
                self.assertEqual(self.page.text("eCevap"), text)
                seen = fits(self.page, "eCevap")
                if size is None:
                    self.assertLess(seen["size"], LARGE)
                    self.assertGreater(seen["size"], 8)
                else:
                    self.assertEqual(seen["size"], size)
                self.page.script("var e = document.getElementById('eCevap'); e.value = '';"
                                 "e.dispatchEvent(new Event('input'));")

    def test_written_result_fits_its_box(self):
        self.page.click("rCarp")
        self.page.type_into("eSayi1", "99999")
        self.page.type_into("eSayi2", "99999")
        self.page.type_into("eCevap", "9999800001")
        self.page.check()
        self.assertEqual(self.page.text("eSonuc"), "9999800001")
        for name in ("eSonuc", "eCevap"):
            with self.subTest(box=name):
                seen = fits(self.page, name)
                self.assertLess(seen["size"], LARGE)
                self.assertLessEqual(seen["scroll"], seen["client"])
        # A short result takes the large font again.
        self.page.type_into("eSayi2", "0")
        self.page.check()
        self.assertEqual(self.page.text("eSonuc"), "0")
        self.assertEqual(fits(self.page, "eSonuc")["size"], LARGE)

    def test_text_typed_key_by_key_is_shown_whole_after_the_font_shrinks(self):
        # The box must not keep the scroll position it had in the larger font: read from the
        # screen where the first character's ink begins.
        for text in ("1234567890", "\u0131\u015Fi\u011F\u00FC\u00F6\u00E7I\u0130"):
            with self.subTest(text=text):
                self.page.open(self.server.url)
                self.page.click("eCevap")
                for key in text:
                    self.page.keys(key)
                self.assertEqual(self.page.text("eCevap"), text)
                box = self.page.script(
                    "var e = document.getElementById('eCevap'), s = getComputedStyle(e);"
                    "var c = document.createElement('canvas').getContext('2d');"
                    "c.font = s.fontSize + ' ' + s.fontFamily;"
                    "return {size: parseFloat(s.fontSize), width: c.measureText(e.value).width,"
                    " left: parseFloat(s.paddingLeft),"
                    " right: e.clientWidth - parseFloat(s.paddingRight)};")
                self.assertLess(box["size"], LARGE)
                width, height, rows = png_pixels(self.page.box("eCevap").screenshot_as_png)
                # Past the two-pixel bevel; ink is what is darker than mid-grey.
                inked = [x for x in range(2, width - 2)
                         if any(sum(rows[y][x]) < 3 * 128 for y in range(2, height - 2))]
                self.assertTrue(inked, "no text seen in the box")
                self.assertGreaterEqual(inked[0], box["left"])
                self.assertLessEqual(inked[-1], box["right"])
                # Right-aligned: the ink starts where the text's advance does, give or take a
                # side bearing.
                expected = box["right"] - box["width"]
                self.assertGreaterEqual(inked[0], expected - 1.5)
                self.assertLessEqual(inked[0], expected + box["size"] / 4)

    def test_the_shrinking_is_the_largest_size_that_fits(self):
        self.page.type_into("eCevap", "123456")
        size = fits(self.page, "eCevap")["size"]
        width = self.page.script(
            "var e = document.getElementById('eCevap'), s = getComputedStyle(e);"
            "var c = document.createElement('canvas').getContext('2d');"
            "var room = e.clientWidth - parseFloat(s.paddingLeft) - parseFloat(s.paddingRight);"
            "c.font = arguments[0] + 'px ' + s.fontFamily; var at = c.measureText(e.value).width;"
            "c.font = (arguments[0] + 1) + 'px ' + s.fontFamily;"
            "return [Math.ceil(at), Math.ceil(c.measureText(e.value).width), Math.floor(room)];",
            size)
        self.assertLessEqual(width[0], width[2])
        self.assertGreater(width[1], width[2])


class WrongSenderTest(PageTest):

    def test_a_keypad_handler_with_a_sender_that_is_no_push_button(self):
        handlers = ["", "PreSayilar1", "PreSayilar2", "ts1Click", "ts2Click", "bDogruMuClick"]
        names = [c["name"] for c in FORM["controls"]]
        for handler, sender in (("PreSayilar1", "eSayi1"), ("PreSayilar2", "rTopla"),
                                ("PreSayilar1", "Label1")):
            with self.subTest(handler=handler, sender=sender):
                self.page.open(self.server.url)
                self.page.click("b1")
                # The binding the page makes for a click, with the wrong kind of sender.
                self.page.script("_torviInvoke(arguments[0], arguments[1])",
                                 handlers.index(handler), names.index(sender))
                box = self.page.wait_for_dialog()
                self.assertEqual(box["id"], "errorBox")
                self.assertEqual(box["text"], "Invalid class typecast.")
                self.page.keys(Keys.ESCAPE)
                self.page.wait_for_no_dialog()
                self.assertEqual(self.page.text("eSayi1"), "1")
                self.assertEqual(self.page.text("eSayi2"), "")
                self.assertEqual(self.page.focused_name(), "b1")
                self.page.keys(Keys.SPACE)
                self.assertEqual(self.page.text("eSayi1"), "11")


if __name__ == "__main__":
    unittest.main()
