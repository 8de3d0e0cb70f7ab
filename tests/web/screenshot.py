# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Takes docs/screenshot-web.png: the page in headless Chromium after the worked example, with
the verdict on view. Not a test. Run with TORVI_PAGE_DIR and TORVI_FORM_JSON set, the output
path as its argument."""

import sys

from pagedriver import served_page


def main(out):
    with served_page(width=560, height=520) as (page, server):
        page.open(server.url)
        for key in ("b1", "b2", "Button3"):
            page.click(key)
        page.type_into("eCevap", "15")
        page.click("bDogruMu")
        page.wait_for_dialog()
        page.driver.save_screenshot(out)


if __name__ == "__main__":
    main(sys.argv[1])
