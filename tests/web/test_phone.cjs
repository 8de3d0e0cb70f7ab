// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page on a phone held upright in the browser TORVI_BROWSER names (Firefox by default,
// which takes a touch screen's coarse pointer from its preferences): the same column as in
// test_phone.py, every target a finger's size, every text at least the phone's size, the whole
// form in one screen, the worked example by taps and the verdict full width.

'use strict';

const assert = require('node:assert/strict');
const {describe, test} = require('node:test');

const {BROWSER, CONTROLS, FORM, RIGHT, useBrowserPage} = require('./puppet.cjs');

const TARGET = FORM.touchTargetPixels;
const FONT = FORM.phoneFontPixels;
const UPRIGHT = [[360, 640], [375, 667], [412, 915]];
const TARGETS = Object.keys(CONTROLS).filter(
    (name) => ['button', 'radioButton'].includes(CONTROLS[name].kind));

// Every control's box, the window's, the page's scroll size, and each text with its size.
function seen() {
  const rects = {};
  for (const element of document.querySelectorAll('[data-control]')) {
    const r = element.getBoundingClientRect();
    rects[element.dataset.control] = [r.left, r.top, r.right, r.bottom];
  }
  const texts = [];
  const roots = [document.querySelector('.window'), ...document.querySelectorAll('dialog[open]')];
  for (const root of roots) {
    const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      if (node.textContent.trim()) {
        texts.push([node.textContent.trim(),
                    parseFloat(getComputedStyle(node.parentElement).fontSize)]);
      }
    }
    for (const box of root.querySelectorAll('input[type=text]')) {
      texts.push([box.id, parseFloat(getComputedStyle(box).fontSize)]);
    }
  }
  const w = document.querySelector('.window').getBoundingClientRect();
  return {rects, texts, window: [w.left, w.top, w.right, w.bottom],
          width: document.documentElement.clientWidth,
          height: document.documentElement.clientHeight,
          scrollWidth: document.documentElement.scrollWidth,
          scrollHeight: document.documentElement.scrollHeight};
}

function center(selector) {
  const r = document.querySelector(selector).getBoundingClientRect();
  return [r.left + r.width / 2, r.top + r.height / 2];
}

describe(`a phone held upright in ${BROWSER}`, {timeout: 300000}, () => {
  let server;
  let page;
  useBrowserPage((p, s) => {
    page = p;
    server = s;
  }, 360, 640, {touch: true});

  async function tap(selector) {
    const [x, y] = await page.script(center, selector);
    await page.tab.touchscreen.tap(x, y);
  }

  for (const [width, height] of UPRIGHT) {
    test(`the column at ${width} x ${height}`, async () => {
      await page.tab.setViewport({width, height, deviceScaleFactor: 1, hasTouch: true,
                                  isMobile: true});
      await page.load(server.url);
      const s = await page.script(seen);
      assert.equal(s.width, width);
      assert.ok(s.scrollWidth <= width, `sideways scrolling: ${s.scrollWidth}`);
      assert.ok(s.scrollHeight <= height, `scrolling: ${s.scrollHeight}`);
      assert.ok(Math.abs(s.window[0]) <= 0.5 && Math.abs(s.window[2] - width) <= 0.5,
                `window from ${s.window[0]} to ${s.window[2]}`);
      for (const [name, [l, t, r, b]] of Object.entries(s.rects)) {
        assert.ok(l >= -0.01 && t >= -0.01 && r <= width + 0.01 && b <= height + 0.01,
                  `${name} at ${[l, t, r, b]}`);
      }
      for (const name of TARGETS) {
        const [l, t, r, b] = s.rects[name];
        assert.ok(r - l >= TARGET - 0.01 && b - t >= TARGET - 0.01,
                  `${name} ${r - l} x ${b - t}`);
      }
      for (const [text, size] of s.texts) {
        assert.ok(size >= FONT, `"${text}" at ${size} px`);
      }
    });
  }

  test('the worked example by taps, the verdict full width', async () => {
    await page.tab.setViewport({width: 375, height: 667, deviceScaleFactor: 1, hasTouch: true,
                                isMobile: true});
    await page.load(server.url);
    for (const key of ['b1', 'b2', 'Button3']) {
      await tap('#' + key);
    }
    assert.equal(await page.text('eSayi1'), '12');
    assert.equal(await page.text('eSayi2'), '3');
    await tap('#eCevap');
    await page.typeText('15');
    await tap('#bDogruMu');
    const dialog = await page.waitForDialog();
    assert.equal(dialog.text, 'CEVABINIZ:15' + RIGHT);
    const [box, button] = await page.script(() => {
      const d = document.querySelector('dialog[open]');
      return [d.getBoundingClientRect().toJSON(),
              d.querySelector('button').getBoundingClientRect().toJSON()];
    });
    assert.ok(Math.abs(box.left) <= 0.5 && Math.abs(box.right - 375) <= 0.5,
              `dialog from ${box.left} to ${box.right}`);
    assert.ok(button.height >= TARGET - 0.01, `OK ${button.height} high`);
    for (const [text, size] of (await page.script(seen)).texts) {
      assert.ok(size >= FONT, `"${text}" at ${size} px`);
    }
    await tap('dialog[open] button');
    await page.waitForNoDialog();
    assert.equal(await page.text('eDogru'), '1');
  });
});
