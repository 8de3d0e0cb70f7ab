# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Takes docs/screenshot-web.png: the page in headless Chromium after the worked example, with
the verdict on view; with a second path, docs/screenshot-web-phone.png, the same on a phone
held upright (375 x 667, touch). Not a test. Run with TORVI_PAGE_DIR and TORVI_FORM_JSON set,
the output paths as its arguments."""

import sys

from pagedriver import served_page


def main(out, phone=None):
    with served_page(width=560, height=520) as (page, server):
        page.open(server.url)
        worked_example(page)
        page.driver.save_screenshot(out)
        if phone:
            page.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": 375, "height": 667, "deviceScaleFactor": 1, "mobile": True})
            page.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {
                "enabled": True, "maxTouchPoints": 5})
            page.open(server.url)
            worked_example(page)
            page.driver.save_screenshot(phone)


def worked_example(page):
    for key in ("b1", "b2", "Button3"):
        page.click(key)
    page.type_into("eCevap", "15")
    page.click("bDogruMu")
    page.wait_for_dialog()


if __name__ == "__main__":
    main(*sys.argv[1:3])
