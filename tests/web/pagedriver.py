# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Headless Chromium on the built page: a static server on 127.0.0.1 that the tests start and
stop, a browser with a fresh profile, and helpers that act as a user does (real key and mouse
input through WebDriver) and read what the page shows."""

import contextlib
import functools
import http.server
import json
import os
import shutil
import tempfile
import threading
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

PAGE_DIR = os.environ["TORVI_PAGE_DIR"]
FORM = json.load(open(os.environ["TORVI_FORM_JSON"], encoding="utf-8"))
CONTROLS = {control["name"]: control for control in FORM["controls"]}
TITLE = FORM["applicationTitle"]
# The verdict message's endings.
RIGHT = " Tebrikler... \u0130\u015Flem Do\u011Fru!"
WRONG = " Maalesef... \u0130\u015Flem Yanl\u0131\u015F!"


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class PageServer:
    """The page folder served from 127.0.0.1 on a port the system picks."""

    def __init__(self, directory=PAGE_DIR):
        handler = functools.partial(QuietHandler, directory=directory)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()
        self.url = "http://127.0.0.1:%d/" % self.httpd.server_address[1]

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()
        self.thread.join()


def chromium_binary():
    for name in ("chromium", "chromium-browser"):
        path = shutil.which(name)
        if path:
            return path
    raise RuntimeError("chromium is not installed")


def start_browser(width=800, height=600):
    profile = tempfile.mkdtemp(prefix="torvi-web-profile-")
    options = webdriver.ChromeOptions()
    options.binary_location = chromium_binary()
    for flag in ("--headless", "--disable-gpu", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--disable-default-apps", "--force-device-scale-factor=1",
                 "--lang=tr", "--user-data-dir=" + profile,
                 "--window-size=%d,%d" % (width, height)):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    # The driver named outright, so that nothing tries to fetch one.
    service = Service(executable_path=shutil.which("chromedriver") or "/usr/bin/chromedriver")
    driver = webdriver.Chrome(service=service, options=options)
    driver.torvi_profile = profile
    return driver


def stop_browser(driver):
    profile = driver.torvi_profile
    driver.quit()
    shutil.rmtree(profile, ignore_errors=True)


class Page:
    """The drill page in one browser tab."""

    def __init__(self, driver):
        self.driver = driver

    def open(self, url, timeout=10):
        self.driver.get(url)
        self.wait_until(lambda: self.focused_name() == "b1", timeout,
                        "the page to show its form with the focus on b1")

    def wait_until(self, condition, timeout=5, what="a condition"):
        deadline = time.monotonic() + timeout
        while True:
            value = condition()
            if value:
                return value
            if time.monotonic() > deadline:
                raise AssertionError("timed out waiting for " + what)
            time.sleep(0.01)

    def script(self, source, *args):
        return self.driver.execute_script(source, *args)

    def element(self, name):
        return self.driver.find_element(By.ID, name)

    def box(self, name):
        return self.driver.find_element(By.CSS_SELECTOR, '[data-control="%s"]' % name)

    def focused_name(self):
        return self.script("var e = document.activeElement;"
                           "return e && e.id ? e.id : null;")

    def text(self, name):
        return self.script("return document.getElementById(arguments[0]).value;", name)

    def checked(self, name):
        return self.script("return document.getElementById(arguments[0]).checked;", name)

    def click(self, name):
        self.element(name).click()

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def type_into(self, name, text):
        """Clicks the box, selects its text and types over it, as a user does."""
        self.click(name)
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("a").key_up(
            Keys.CONTROL).perform()
        if text:
            self.keys(text)
        else:
            self.keys(Keys.DELETE)

    def open_dialog(self):
        """The open dialog's id, caption and message, or None; focused: the dialog holds the
        focus, as it does from its opening until Tab takes it to OK."""
        return self.script(
            "var d = document.querySelector('dialog[open]');"
            "if (!d) return null;"
            "return {id: d.id,"
            " caption: document.getElementById(d.getAttribute('aria-labelledby')).textContent,"
            " text: d.querySelector('.text').textContent,"
            " modal: d.matches(':modal'),"
            " buttons: Array.from(d.querySelectorAll('button')).map(b => b.textContent),"
            " focused: document.activeElement === d,"
            " icon: d.querySelector('svg') !== null};")

    def wait_for_dialog(self, timeout=5):
        return self.wait_until(self.open_dialog, timeout, "a dialog to open")

    def wait_for_no_dialog(self, timeout=5):
        self.wait_until(lambda: self.open_dialog() is None, timeout, "the dialog to close")

    def check(self, close_with=Keys.ENTER):
        """Clicks DOĞRU MU?, returns the dialog it opened and closes it with the key."""
        self.click("bDogruMu")
        dialog = self.wait_for_dialog()
        self.keys(close_with)
        self.wait_for_no_dialog()
        return dialog

    def console_errors(self):
        return [entry for entry in self.driver.get_log("browser")
                if entry.get("level") == "SEVERE"]

    def geometry(self, name):
        """The control's box relative to its parent's box, in CSS pixels."""
        return self.script(
            "var box = document.querySelector('[data-control=\"' + arguments[0] + '\"]');"
            "var parent = box.parentElement.closest('[data-control]') ||"
            " document.getElementById('MForm');"
            "var r = box.getBoundingClientRect(), p = parent.getBoundingClientRect();"
            "return [r.left - p.left, r.top - p.top, r.width, r.height];", name)


@contextlib.contextmanager
def served_page(width=800, height=600):
    server = PageServer()
    driver = start_browser(width, height)
    try:
        yield Page(driver), server
    finally:
        stop_browser(driver)
        server.stop()


class PageTest(unittest.TestCase):
    """One server and one browser per test class; every test starts on a freshly loaded page,
    so that the drill state starts at zero, as at a program's start."""

    width, height = 800, 600

    @classmethod
    def setUpClass(cls):
        cls.server = PageServer()
        cls.driver = start_browser(cls.width, cls.height)
        cls.page = Page(cls.driver)

    @classmethod
    def tearDownClass(cls):
        stop_browser(cls.driver)
        cls.server.stop()

    def setUp(self):
        self.page.open(self.server.url)

    def tearDown(self):
        # Whatever a test did, nothing on the page may have failed.
        self.assertEqual(self.page.console_errors(), [])


def png_pixels(data):
    """Width, height and rows of (r, g, b) of an 8-bit, non-interlaced RGB or RGBA PNG, such as
    the browser's screenshots."""
    import struct
    import zlib
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    at, idat = 8, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and colour in (2, 6) and interlace == 0, "unexpected PNG format"
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up = previous[x]
            corner = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + up) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[x] = (line[x] + (left if pa <= pb and pa <= pc else
                                      up if pb <= pc else corner)) & 0xFF
        rows.append([tuple(line[x:x + 3]) for x in range(0, stride, channels)])
        previous = line
    return width, height, rows
