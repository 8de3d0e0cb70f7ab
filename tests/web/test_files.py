# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page as files: opened straight from disk, served and then offline through its service
worker, with its manifest and its icons for a home screen; its security policy, which allows what
the page loads and nothing more; its WebAssembly unpacked by its own decoder; the fitting font of
the large boxes; and an error of a handler bound to the wrong kind of sender, shown in the error
box with the page going on."""

import html.parser
import json
import pathlib
import re
import shutil
import struct
import tempfile
import time
import unittest

from selenium.webdriver.common.keys import Keys

from pagedriver import FORM, PAGE_DIR, RIGHT, Page, PageServer, PageTest, png_pixels, \
    served_page, start_browser, stop_browser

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


def read_page_file(name):
    return pathlib.Path(PAGE_DIR, name).read_text(encoding="utf-8")


def page_meta(name):
    """The content of the page's <meta> of that name or http-equiv, as built."""
    found = []

    class Metas(html.parser.HTMLParser):
        def handle_starttag(self, tag, attributes):
            attributes = dict(attributes)
            if tag == "meta" and name in (attributes.get("name"), attributes.get("http-equiv")):
                found.append(attributes.get("content"))

    Metas().feed(read_page_file("index.html"))
    return found


def png_size(path):
    header = pathlib.Path(path).read_bytes()[:24]
    assert header[12:16] == b"IHDR", path
    return struct.unpack(">II", header[16:24])


class ManifestTest(unittest.TestCase):
    """What a browser reads to put the page on a home screen and to list it."""

    def setUp(self):
        self.manifest = json.loads(read_page_file("manifest.webmanifest"))

    def test_manifest_names_the_app_for_a_home_screen(self):
        self.assertEqual(self.manifest["name"], FORM["applicationTitle"])
        self.assertTrue(self.manifest.get("id"))
        # What a launcher writes under the icon, whole.
        self.assertLessEqual(len(self.manifest["short_name"]), 12)
        self.assertIn(self.manifest["short_name"], self.manifest["name"])
        self.assertEqual(self.manifest.get("lang"), "tr")
        self.assertEqual(self.manifest.get("dir"), "ltr")

    def test_page_and_manifest_say_what_it_is(self):
        self.assertEqual(len(page_meta("description")), 1)
        description = page_meta("description")[0]
        self.assertGreater(len(description), 20)
        self.assertEqual(self.manifest["description"], description)

    def test_icons_are_of_the_sizes_they_say(self):
        sizes = {}
        for icon in self.manifest["icons"]:
            with self.subTest(icon=icon["src"]):
                self.assertTrue(pathlib.Path(PAGE_DIR, icon["src"]).is_file())
                if icon["type"] == "image/png":
                    width, height = png_size(pathlib.Path(PAGE_DIR, icon["src"]))
                    self.assertEqual(icon["sizes"], "%dx%d" % (width, height))
                    sizes.setdefault(icon.get("purpose", "any"), set()).add(width)
        # A home screen's icon and a splash screen's.
        self.assertLessEqual({192, 512}, sizes.get("any", set()))
        self.assertTrue(sizes.get("maskable"))

    def test_maskable_icon_keeps_its_artwork_inside_the_safe_zone(self):
        # A launcher may crop the maskable icon to the circle of 80 % of its width, and shows
        # the whole square where it does not: its backdrop reaches every edge and every corner,
        # and nothing but the backdrop lies outside the circle.
        svg = pathlib.Path(PAGE_DIR, "torvi4islem.svg").read_text(encoding="utf-8")
        backdrop = re.search(r'<rect [^>]*fill="#([0-9A-Fa-f]{6})"', svg).group(1)
        backdrop = tuple(int(backdrop[i:i + 2], 16) for i in (0, 2, 4))
        for icon in self.manifest["icons"]:
            if icon.get("purpose") != "maskable":
                continue
            with self.subTest(icon=icon["src"]):
                data = pathlib.Path(PAGE_DIR, icon["src"]).read_bytes()
                # RGB or RGBA; a transparent pixel reads as black, which is no backdrop.
                self.assertIn(data[25], (2, 6))
                width, height, rows = png_pixels(data)
                centre, safe = width / 2, 0.4 * width
                artwork = outside = 0
                for y, row in enumerate(rows):
                    for x, pixel in enumerate(row):
                        mine = max(abs(a - b) for a, b in zip(pixel, backdrop)) > 2
                        if mine and (x + 0.5 - centre) ** 2 + (y + 0.5 - centre) ** 2 > safe ** 2:
                            outside += 1
                        artwork += mine
                self.assertEqual(outside, 0)
                self.assertGreater(artwork, width * height // 10)


class SecurityPolicyTest(unittest.TestCase):
    """The page's security policy allows what the page itself loads and nothing more: as built,
    nothing is refused through a check, the service worker's start and the browser's install
    check (which loads the manifest and its icons); with any one of its sources taken out,
    something the page needs is refused."""

    NEEDED = [
        # directive, source, what of the page's needs it
        ("script-src", "'self'", "the page's script"),
        ("script-src", "'wasm-unsafe-eval'", "the WebAssembly's compilation"),
        ("style-src", "'self'", "the style sheet"),
        ("img-src", "'self'", "the manifest's icons"),
        ("img-src", "data:", "the tab's icon, written into the page"),
        ("manifest-src", "'self'", "the manifest"),
        ("worker-src", "'self'", "the service worker"),
    ]
    # Those that allow nothing: everything else, the base and form targets.
    CLOSED = {"default-src": ["'none'"], "base-uri": ["'none'"], "form-action": ["'none'"]}
    WATCH = ("window.torviRefused = [];"
             "document.addEventListener('securitypolicyviolation', (e) =>"
             " window.torviRefused.push(e.effectiveDirective + ' ' + e.blockedURI));")

    @classmethod
    def setUpClass(cls):
        cls.driver = start_browser()
        cls.page = Page(cls.driver)
        cls.driver.set_script_timeout(20)
        # Scripts of the driver's own, which no policy of the page's stops.
        cls.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": cls.WATCH})

    @classmethod
    def tearDownClass(cls):
        stop_browser(cls.driver)

    def served_with(self, policy):
        """A copy of the page whose policy is POLICY, served from an origin of its own, so that
        no service worker of another copy answers for it."""
        folder = tempfile.mkdtemp(prefix="torvi-web-policy-")
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        shutil.copytree(PAGE_DIR, folder, dirs_exist_ok=True)
        built = read_page_file("index.html")
        page = built.replace(page_meta("Content-Security-Policy")[0], policy)
        pathlib.Path(folder, "index.html").write_text(page, encoding="utf-8")
        server = PageServer(folder)
        self.addCleanup(server.stop)
        return server

    def refused_on_the_way(self, server):
        """What the policy refused while the page loaded and the browser read its manifest and
        icons to install it."""
        self.driver.get(server.url)
        self.driver.execute_cdp_cmd("Page.getAppManifest", {})
        self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
        deadline = time.monotonic() + 3
        refused = []
        while time.monotonic() < deadline and not refused:
            time.sleep(0.2)
            refused = self.page.script("return window.torviRefused || []")
        self.driver.get_log("browser")  # a refusal is reported there too
        return refused

    def test_policy_has_these_sources_alone(self):
        policy = page_meta("Content-Security-Policy")
        self.assertEqual(len(policy), 1)
        directives = {part.split()[0]: part.split()[1:]
                      for part in policy[0].split(";") if part.strip()}
        expected = dict(self.CLOSED)
        for directive, source, _ in self.NEEDED:
            expected.setdefault(directive, []).append(source)
        self.assertEqual(directives, expected)

    def test_nothing_is_refused_to_the_page_as_built(self):
        server = self.served_with(page_meta("Content-Security-Policy")[0])
        self.page.open(server.url)
        for key in ("b1", "b2", "Button3"):
            self.page.click(key)
        self.page.type_into("eCevap", "15")
        self.assertEqual(self.page.check()["text"], "CEVABINIZ:15" + RIGHT)
        self.driver.execute_async_script(
            "var done = arguments[0];"
            "navigator.serviceWorker.ready.then(() => done(true));")
        self.assertEqual(self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
                         ["installabilityErrors"], [])
        self.assertEqual(self.page.script("return window.torviRefused"), [])
        self.assertEqual(self.page.console_errors(), [])

    def test_each_source_taken_out_refuses_what_needs_it(self):
        built = page_meta("Content-Security-Policy")[0]
        for directive, source, need in self.NEEDED:
            with self.subTest(directive=directive, source=source, need=need):
                narrower = re.sub(r"(%s[^;]*?) %s" % (directive, re.escape(source)), r"\1",
                                  built, count=1)
                self.assertNotEqual(narrower, built)
                refused = self.refused_on_the_way(self.served_with(narrower))
                self.assertTrue(any(entry.startswith(directive) for entry in refused), refused)


class WorkerCacheTest(unittest.TestCase):

    def test_worker_caches_every_icon_of_the_manifest(self):
        icons = [icon["src"] for icon in json.loads(read_page_file("manifest.webmanifest"))["icons"]]
        with served_page() as (page, server):
            page.open(server.url)
            page.driver.set_script_timeout(20)
            missing = page.driver.execute_async_script(
                "var icons = arguments[0], done = arguments[1];"
                "navigator.serviceWorker.ready"
                ".then(() => Promise.all(icons.map((icon) => caches.match(icon)"
                ".then((answer) => answer ? null : icon))))"
                ".then((found) => done(found.filter((icon) => icon)));", icons)
            self.assertEqual(missing, [])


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
