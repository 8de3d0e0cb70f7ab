// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on a screen narrower than itself, in the browser TORVI_BROWSER names (Firefox by
// default, whose style sheets cannot divide a length by a length, so that the page's script
// sets the scale): scaled down as one picture to the screen's width, nothing outside it, and
// scaled again when the screen's width changes.

'use strict';

const assert = require('node:assert/strict');
const {describe, test} = require('node:test');

const {BROWSER, CONTROLS, FORM, RIGHT, useBrowserPage} = require('./puppet.cjs');

const FRAME = 3;
const WINDOW_WIDTH = FORM.clientWidth + 2 * FRAME;

// Every control's box, cut by the boxes that hold it, and the window's, in CSS pixels.
function rectangles() {
  const shown = {};
  for (const element of document.querySelectorAll('[data-control]')) {
    const r = element.getBoundingClientRect();
    let s = [r.left, r.top, r.right, r.bottom];
    for (let p = element.parentElement; p && p.id !== 'MForm'; p = p.parentElement) {
      const q = p.getBoundingClientRect();
      s = [Math.max(s[0], q.left), Math.max(s[1], q.top), Math.min(s[2], q.right),
           Math.min(s[3], q.bottom)];
    }
    shown[element.dataset.control] = s;
  }
  const w = document.querySelector('.window').getBoundingClientRect();
  return {shown, window: [w.left, w.top, w.right, w.bottom],
          width: document.documentElement.clientWidth,
          scrollWidth: document.documentElement.scrollWidth};
}

function windowWidth() {
  return document.querySelector('.window').getBoundingClientRect().width;
}

describe(`a narrow screen in ${BROWSER}`, {timeout: 300000}, () => {
  let server;
  let page;
  useBrowserPage((p, s) => {
    page = p;
    server = s;
  }, 375, 667);

  async function assertFits(width) {
    const seen = await page.script(rectangles);
    assert.equal(seen.width, width);
    assert.ok(seen.scrollWidth <= width, `sideways scrolling: ${seen.scrollWidth}`);
    const scale = Math.min(1, width / WINDOW_WIDTH);
    const [left, , right] = seen.window;
    assert.ok(Math.abs(right - left - WINDOW_WIDTH * scale) <= 1,
              `window ${right - left} wide, not ${WINDOW_WIDTH * scale}`);
    for (const [name, [l, t, r]] of Object.entries(seen.shown)) {
      assert.ok(l >= -0.01 && r <= width + 0.01, `${name} from ${l} to ${r}`);
      assert.ok(t >= -0.01, `${name} at ${t}`);
    }
    // The table's sizes, scaled as one picture.
    for (const name of ['b1', 'bDogruMu', 'eCevap', 'PP']) {
      const box = await page.geometry(name);
      assert.ok(Math.abs(box[2] - CONTROLS[name].width * scale) <= 2, `${name} ${box}`);
    }
  }

  test('the window is scaled to the screen and again when the screen changes', async () => {
    await page.load(server.url);
    await assertFits(375);
    await page.tab.setViewport({width: 320, height: 568, deviceScaleFactor: 1});
    await page.waitUntil(async () => (await page.script(windowWidth)) < 321, 5000,
                         'the window to be scaled to 320');
    await assertFits(320);
    await page.tab.setViewport({width: 800, height: 600, deviceScaleFactor: 1});
    await page.waitUntil(async () => (await page.script(windowWidth)) > 400, 5000,
                         'the window to take its own size');
    await assertFits(800);
  });

  test('the worked example on the scaled window', async () => {
    await page.tab.setViewport({width: 320, height: 568, deviceScaleFactor: 1});
    await page.load(server.url);
    for (const key of ['b1', 'b2', 'Button3']) {
      await page.click(key);
    }
    assert.equal(await page.text('eSayi1'), '12');
    assert.equal(await page.text('eSayi2'), '3');
    await page.typeInto('eCevap', '15');
    await page.click('bDogruMu');
    const dialog = await page.waitForDialog();
    assert.equal(dialog.text, 'CEVABINIZ:15' + RIGHT);
    const box = await page.script(() => document.querySelector('dialog[open]')
                                            .getBoundingClientRect().toJSON());
    assert.ok(box.left >= 0 && box.right <= 320, `dialog from ${box.left} to ${box.right}`);
  });
});
