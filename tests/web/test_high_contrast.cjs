// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page under a high-contrast theme, in the browser TORVI_BROWSER names: in Chromium the
// DevTools protocol's emulated forced colours with a dark and with a light scheme, and the
// phone's column, in Firefox its forced colours with a black and with a white palette of system
// colours. From screenshots of the worked example, the verdict and the error box: every text at
// least 4.5:1 against the background behind it and every control's edge at least 3:1 against
// what lies on either side (WCAG 2.1), measured from the pixels, each figure printed.

'use strict';

const assert = require('node:assert/strict');
const {describe, test} = require('node:test');

const {contrast, decodePng, edgeContrast, textContrast} = require('./contrast.cjs');
const {
  BROWSER, FORM, Page, startBrowser, startServer, stopBrowser, stopServer,
} = require('./puppet.cjs');

const TEXT_LEAST = 4.5;
const EDGE_LEAST = 3;
const DESKTOP = {width: 800, height: 600, deviceScaleFactor: 1};
const PHONE = {width: 375, height: 667, deviceScaleFactor: 1, hasTouch: true, isMobile: true};
// How far a text may lie from where it is in normal colours, in CSS pixels.
const PLACE_SLACK = 0.5;

// Firefox's forced colours: its own colours over every page, taken from the system colours,
// which these preferences set as a high-contrast theme of Windows does.
function firefoxPalette({canvas, text, highlight, highlightText, grey, link}) {
  return {
    'browser.display.document_color_use': 2,
    'browser.display.use_system_colors': true,
    'browser.display.background_color': canvas,
    'browser.display.foreground_color': text,
    'browser.anchor_color': link,
    'ui.window': canvas,
    'ui.windowtext': text,
    'ui.buttonface': canvas,
    'ui.buttontext': text,
    'ui.buttonborder': text,
    // A button under the mouse or pressed. Firefox spells the one preference with "_".
    'ui.-moz-buttonhoverface': canvas,
    'ui.-moz_buttonhovertext': text,
    'ui.-moz-buttonactiveface': canvas,
    'ui.-moz-buttonactivetext': text,
    'ui.-moz-field': canvas,
    'ui.-moz-fieldtext': text,
    'ui.highlight': highlight,
    'ui.highlighttext': highlightText,
    'ui.graytext': grey,
  };
}

// Each theme is its own browser where the browser reads its colours once, at its start; in
// Chromium one browser takes each in turn. Normal colours come first, for where each text lies
// there; their look is the window's own, below WCAG's figures, and is not measured.
const THEMES = {
  chromium: [
    {name: 'normal colours', forced: false},
    {name: 'forced colours, dark', forced: true,
     features: [{name: 'prefers-color-scheme', value: 'dark'}]},
    {name: 'forced colours, light', forced: true,
     features: [{name: 'prefers-color-scheme', value: 'light'}]},
    {name: 'normal colours, on a phone held upright', forced: false, viewport: PHONE},
    {name: 'forced colours, dark, on a phone held upright', forced: true,
     features: [{name: 'prefers-color-scheme', value: 'dark'}], viewport: PHONE},
  ],
  firefox: [
    {name: 'normal colours', forced: false, prefs: {}},
    {name: 'high contrast black', forced: true, prefs: firefoxPalette({
      canvas: '#000000', text: '#ffffff', highlight: '#1aebff', highlightText: '#000000',
      grey: '#3ff23f', link: '#ffff00'})},
    {name: 'high contrast white', forced: true, prefs: firefoxPalette({
      canvas: '#ffffff', text: '#000000', highlight: '#37006e', highlightText: '#ffffff',
      grey: '#600000', link: '#00009f'})},
  ],
}[BROWSER];

// What the page shows of the form, or of the open dialog: each text's name and the rectangle
// that holds its glyphs, and each control's name, border box and the parts of its edge that a
// caption covers. Rectangles are [left, top, right, bottom] in CSS pixels.
function shown() {
  const rect = (r) => [r.left, r.top, r.right, r.bottom];
  const glyphs = (element) => {
    const range = document.createRange();
    range.selectNodeContents(element);
    return rect(range.getBoundingClientRect());
  };
  // Where a box draws its value: inside its border and padding.
  const content = (element) => {
    const s = getComputedStyle(element);
    const [l, t, r, b] = rect(element.getBoundingClientRect());
    return [l + parseFloat(s.borderLeftWidth) + parseFloat(s.paddingLeft),
            t + parseFloat(s.borderTopWidth) + parseFloat(s.paddingTop),
            r - parseFloat(s.borderRightWidth) - parseFloat(s.paddingRight),
            b - parseFloat(s.borderBottomWidth) - parseFloat(s.paddingBottom)];
  };
  const texts = [];
  const edges = [];
  const dialog = document.querySelector('dialog[open]');
  if (dialog) {
    texts.push([`${dialog.id} caption`, glyphs(dialog.querySelector('.caption'))],
               [`${dialog.id} text`, glyphs(dialog.querySelector('.text'))],
               [`${dialog.id} OK`, glyphs(dialog.querySelector('button'))]);
    const ok = dialog.querySelector('button');
    edges.push([`${dialog.id} frame`, rect(dialog.getBoundingClientRect()), []],
               [`${dialog.id} OK`, rect(ok.getBoundingClientRect()), []]);
    return {texts, edges};
  }
  const window = document.querySelector('.window');
  texts.push(['window caption', glyphs(window.querySelector('.caption'))]);
  edges.push(['window frame', rect(window.getBoundingClientRect()), []]);
  for (const box of document.querySelectorAll('[data-control]')) {
    const name = box.dataset.control;
    if (box.matches('.groupbox')) {
      const legend = box.querySelector('legend');
      texts.push([`${name} caption`, glyphs(legend)]);
      // The frame is the box's ::before, which starts half a line down.
      const frame = getComputedStyle(box, '::before');
      const [l, t, r, b] = rect(box.getBoundingClientRect());
      edges.push([`${name} frame`,
                  [l + parseFloat(frame.left), t + parseFloat(frame.top),
                   r - parseFloat(frame.right), b - parseFloat(frame.bottom)],
                  [rect(legend.getBoundingClientRect())]]);
    } else if (box.matches('.panel')) {
      edges.push([name, rect(box.getBoundingClientRect()), []]);
    } else if (box.matches('.radio')) {
      texts.push([name, glyphs(box.querySelector('span'))]);
    } else if (box.matches('.label, button')) {
      texts.push([name, glyphs(box)]);
      if (box.matches('button')) {
        edges.push([name, rect(box.getBoundingClientRect()), []]);
      }
    } else if (box.matches('.edit')) {
      if (box.value !== '') {
        texts.push([`${name} "${box.value}"`, content(box)]);
      }
      edges.push([name, rect(box.getBoundingClientRect()), []]);
    }
  }
  return {texts, edges};
}

// Where a text lies: its ends and its middle. A box centres its value in its height, from which
// a border takes a pixel at the top and at the bottom.
function place([left, top, right, bottom]) {
  return [left, right, (top + bottom) / 2];
}

// Measures what the page shows now; the figures go to the log, what falls short to `failures`.
// In normal colours, it keeps where each text lies in `places`, against which the texts under a
// theme are held.
async function measure(page, theme, state, failures, places) {
  const {texts, edges} = await page.script(shown);
  const where = `${theme.viewport ? 'phone' : 'desktop'}, ${state}: `;
  if (!theme.forced) {
    for (const [name, box] of texts) {
      places.set(where + name, box);
    }
    console.log(`${theme.name}, ${state}: ${texts.length} texts' places`);
    return;
  }
  const image = decodePng(await page.tab.screenshot({type: 'png'}));
  const lines = [];
  for (const [name, box] of texts) {
    const {ratio, ink, background} = textContrast(image, box);
    const normal = places.get(where + name);
    const moved = normal ? Math.max(...place(box).map((v, i) => Math.abs(v - place(normal)[i])))
                         : Infinity;
    lines.push(`text ${name}: ${ratio.toFixed(2)}:1, ${ink} on ${background}, ` +
               `moved ${moved.toFixed(2)} px`);
    if (!(ratio >= TEXT_LEAST)) {
      failures.push(`${theme.name}, ${state}: the text ${name} at ${ratio.toFixed(2)}:1`);
    }
    if (!(moved <= PLACE_SLACK)) {
      failures.push(`${theme.name}, ${state}: the text ${name} moved by ${moved} px`);
    }
  }
  for (const [name, box, skip] of edges) {
    const {ratio, sides} = edgeContrast(image, box, {skip});
    const each = Object.entries(sides).map(([side, r]) => `${side} ${r.toFixed(2)}`).join(', ');
    lines.push(`edge ${name}: ${ratio === null ? 'none' : ratio.toFixed(2) + ':1'} (${each})`);
    if (!(ratio >= EDGE_LEAST)) {
      failures.push(`${theme.name}, ${state}: the edge of ${name} at ` +
                    `${ratio === null ? 'no side' : ratio.toFixed(2) + ':1'}`);
    }
  }
  console.log(`${theme.name}, ${state}:\n  ${lines.join('\n  ')}`);
}

// The focused control's name and the rectangle round its focus ring: its outline, its caption's
// for a radio button, its OK's for a dialog, which shows its focus there.
function focusRing() {
  const focused = document.activeElement;
  const ringed = focused.matches('.radio input') ? focused.parentElement.querySelector('span')
               : focused.matches('dialog') ? focused.querySelector('button')
                                           : focused;
  const style = getComputedStyle(ringed);
  const out = style.outlineStyle === 'none'
                  ? 0 : parseFloat(style.outlineOffset) + parseFloat(style.outlineWidth);
  const r = ringed.getBoundingClientRect();
  return [focused.id, [r.left - out, r.top - out, r.right + out, r.bottom + out]];
}

// Under a theme, the focus ring at 3:1 against what lies on either side of it, as an edge.
async function measureFocus(page, theme, failures) {
  if (!theme.forced) {
    return;
  }
  const image = decodePng(await page.tab.screenshot({type: 'png'}));
  const [name, ring] = await page.script(focusRing);
  const {ratio} = edgeContrast(image, ring, {shifts: [0, -1]});
  console.log(`${theme.name}, the focus on ${name}: its ring ` +
              `${ratio === null ? 'none' : ratio.toFixed(2) + ':1'}`);
  if (!(ratio >= EDGE_LEAST)) {
    failures.push(`${theme.name}: the focus ring of ${name} at ` +
                  `${ratio === null ? 'no side' : ratio.toFixed(2) + ':1'}`);
  }
}

async function measureTheme(page, url, theme, failures, places) {
  await page.load(url);
  assert.equal(await page.script(() => matchMedia('(forced-colors: active)').matches),
               theme.forced, `${theme.name}: forced colours on or off`);
  if (theme.viewport) {
    assert.ok(await page.script((media) => matchMedia(media).matches, FORM.phoneMedia),
              `${theme.name}: the page is not in its phone arrangement`);
  }
  // The worked example: 12 + 3 answered with 15.
  for (const key of ['b1', 'b2', 'Button3']) {
    await page.click(key);
  }
  await page.typeInto('eCevap', '15');
  await page.click('bDogruMu');
  await page.waitForDialog();
  await measure(page, theme, 'the verdict', failures, places);
  await measureFocus(page, theme, failures);
  await page.press('Enter');
  await page.waitForNoDialog();
  await page.waitUntil(async () => (await page.text('eDogru')) !== '', 5000, 'the counts');
  await measure(page, theme, 'the form after the check', failures, places);
  await measureFocus(page, theme, failures);
  await page.click('eCevap');
  await measureFocus(page, theme, failures);
  // A division by zero.
  await page.click('rBol');
  await page.click('ts2');
  await page.click('Button11');
  await page.click('bDogruMu');
  await page.waitForDialog();
  await measure(page, theme, 'the error box', failures, places);
  await page.press('Enter');
  await page.waitForNoDialog();
  await page.click('rTopla');
  await measureFocus(page, theme, failures);
  assert.deepEqual(page.errors, []);
}

// A picture of `size` pixels square in `background`, with the pixels that `paint(x, y)` names
// in `ink`.
function picture(size, background, ink, paint) {
  return {
    width: size,
    height: size,
    pixel: (x, y) => (x < 0 || y < 0 || x >= size || y >= size ? null :
                      paint(x, y) ? ink : background),
  };
}

describe('the measures', () => {
  test('WCAG 2.1 contrast of known pairs', () => {
    const white = [255, 255, 255];
    for (const [name, colour, least, most] of [
      ['black', [0, 0, 0], 21, 21],
      ['the least grey that passes', [0x76, 0x76, 0x76], 4.54, 4.55],
      ['the grey one step lighter', [0x77, 0x77, 0x77], 4.47, 4.48],
      ['pure red', [255, 0, 0], 3.99, 4.0],
      ['the panel\'s sky blue', [0xa6, 0xca, 0xf0], 1.70, 1.71],
      ['white', white, 1, 1],
    ]) {
      const ratio = contrast(colour, white);
      assert.ok(ratio >= least && ratio <= most, `${name} on white: ${ratio}`);
      assert.equal(contrast(white, colour), ratio, `${name}: the same either way round`);
    }
  });

  test('a text, a line round a box and a box with no line', () => {
    const black = [0, 0, 0];
    const white = [255, 255, 255];
    const grey = [0x60, 0x60, 0x60];
    const stroke = picture(20, black, white, (x, y) => x === 10 && y > 5 && y < 15);
    assert.equal(textContrast(stroke, [5, 5, 15, 15]).ratio, 21);
    assert.equal(textContrast(stroke, [0, 0, 5, 5]).ratio, 1);
    const frame = (x, y) => (x === 5 || x === 14) && y >= 5 && y <= 14 ||
                            (y === 5 || y === 14) && x >= 5 && x <= 14;
    assert.equal(edgeContrast(picture(20, black, white, frame), [5, 5, 15, 15]).ratio, 21);
    const dim = edgeContrast(picture(20, black, grey, frame), [5, 5, 15, 15]).ratio;
    assert.ok(dim > 3 && dim < 3.5, `grey on black: ${dim}`);
    assert.equal(edgeContrast(picture(20, black, black, frame), [5, 5, 15, 15]).ratio, 1);
    // A line of the box snapped one pixel out is found all the same.
    assert.equal(edgeContrast(picture(20, black, white, frame), [5.5, 5.5, 14.5, 14.5]).ratio, 21);
  });
});

describe(`the page under high-contrast themes in ${BROWSER}`, {timeout: 300000}, () => {
  test('every text at 4.5:1 and in its place, every edge at 3:1', async () => {
    const server = await startServer();
    const failures = [];
    const places = new Map();
    let browser = null;
    let page = null;
    let session = null;
    try {
      for (const theme of THEMES) {
        if (!browser || theme.prefs) {
          if (browser) {
            await stopBrowser(browser);
          }
          browser = await startBrowser(800, 600, {prefs: theme.prefs});
          page = new Page(await browser.newPage());
          session = BROWSER === 'chromium' ? await page.tab.createCDPSession() : null;
        }
        if (session) {
          await session.send('Emulation.setEmulatedMedia', {
            features: [{name: 'forced-colors', value: theme.forced ? 'active' : 'none'},
                       ...(theme.features || [])],
          });
        }
        await page.tab.setViewport(theme.viewport || DESKTOP);
        await measureTheme(page, server.url, theme, failures, places);
      }
    } finally {
      if (browser) {
        await stopBrowser(browser);
      }
      await stopServer(server);
    }
    assert.deepEqual(failures, []);
  });
});
