// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Long answers on the page in the browser TORVI_BROWSER names (Firefox by default), as
// test_long_answers.py has them in Chromium: the table of answers in tests/long-answers.txt,
// each of 10,000 and of 100,000 code units, pasted into the answer box, checked and the verdict
// closed, each step timed until the frame that shows it against the same step for "a" repeated
// in the same browser. No absolute time is asserted. The longest verdicts stay inside the
// viewport, caption and OK button in view.

'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const {describe, test} = require('node:test');
const {performance} = require('node:perf_hooks');

const {BROWSER, WRONG, useBrowserPage} = require('./puppet.cjs');

const TABLE = path.join(__dirname, '..', 'long-answers.txt');
const SHORTER = 10000;
const LONGER = 100000;
const TRIES = 3;
// Ten times the text costs at most about ten times the time, where a cost growing with the
// square of the length takes a hundred times; and no kind costs more than some times the
// baseline, as fonts differ (Firefox's own text box draws an emoji at twenty times the cost of an
// "a"), where a square at 100,000 is a hundred times the baseline or more.
const MOST_GROWTH = 20;
const MOST_TIMES_THE_BASELINE = 40;
// A step of a few milliseconds is the browser's round trip, not the text's.
const FLOOR = 5;

function answerTable() {
  const kinds = [];
  for (const line of fs.readFileSync(TABLE, 'utf8').split('\n')) {
    const tab = line.indexOf('\t');
    if (line.startsWith('#') || tab <= 0) {
      continue;
    }
    kinds.push([line.slice(0, tab), line.slice(tab + 1)]);
  }
  return kinds;
}

// The unit repeated to exactly that many UTF-16 code units.
function repeatedTo(unit, length) {
  return unit.repeat(Math.ceil(length / unit.length)).slice(0, length);
}

describe(`long answers on the page in ${BROWSER}`, {timeout: 900000}, () => {
  let server;
  let page;
  useBrowserPage((p, s) => {
    page = p;
    server = s;
  });

  const nextFrame = () => page.script(
      () => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0))));

  async function steps(answer) {
    await page.load(server.url);
    await page.click('eCevap');
    await nextFrame();
    let started = performance.now();
    // As a paste: one insertion into the focused box, with its input event.
    await page.script((text) => document.execCommand('insertText', false, text), answer);
    await nextFrame();
    const take = performance.now() - started;
    started = performance.now();
    await page.click('bDogruMu');
    await nextFrame();
    const verdict = performance.now() - started;
    const shown = await page.openDialog();
    assert.ok(shown, 'no verdict');
    assert.equal(shown.text, 'CEVABINIZ:' + answer + WRONG);
    const place = await page.script(() => {
      const d = document.querySelector('dialog[open]');
      const r = d.getBoundingClientRect();
      const b = d.querySelector('button').getBoundingClientRect();
      const c = d.querySelector('.caption').getBoundingClientRect();
      return {
        inside: r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight,
        button: b.top >= r.top && b.bottom <= r.bottom && b.left >= r.left && b.right <= r.right,
        caption: c.top >= r.top && c.bottom <= r.bottom && c.height > 0,
        rect: [r.left, r.top, r.width, r.height],
      };
    });
    started = performance.now();
    await page.press('Enter');
    await nextFrame();
    const close = performance.now() - started;
    assert.equal(await page.openDialog(), null, 'the verdict did not close');
    return [{take, verdict, close}, place];
  }

  test('every kind costs in proportion to its length', async () => {
    const kinds = answerTable();
    assert.ok(kinds.length >= 9);
    const figures = new Map();
    for (const [name, unit] of kinds) {
      for (const length of [SHORTER, LONGER]) {
        const answer = repeatedTo(unit, length);
        let best = null;
        for (let i = 0; i < TRIES; i++) {
          const [measured, place] = await steps(answer);
          if (length === LONGER) {
            for (const part of ['inside', 'button', 'caption']) {
              assert.ok(place[part],
                        `${name}: the verdict's ${part} is not in view, at ${place.rect}`);
            }
          }
          best = best === null ? measured : {
            take: Math.min(best.take, measured.take),
            verdict: Math.min(best.verdict, measured.verdict),
            close: Math.min(best.close, measured.close),
          };
        }
        figures.set(`${name}/${length}`, best);
        console.log(`${name.padEnd(16)} ${String(length).padStart(6)}: take ` +
                    `${best.take.toFixed(1).padStart(7)} ms  verdict ` +
                    `${best.verdict.toFixed(1).padStart(7)} ms  close ` +
                    `${best.close.toFixed(1).padStart(7)} ms`);
      }
    }
    const baseline = kinds[0][0];
    for (const step of ['take', 'verdict', 'close']) {
      const at = (kind, length) => Math.max(figures.get(`${kind}/${length}`)[step], FLOOR);
      for (const [name] of kinds) {
        const growth = at(name, LONGER) / at(name, SHORTER);
        assert.ok(growth <= MOST_GROWTH,
                  `${step} of ${name}: ${growth.toFixed(1)} times the time for ten times the text`);
        for (const length of [SHORTER, LONGER]) {
          const ratio = at(name, length) / at(baseline, length);
          assert.ok(ratio <= MOST_TIMES_THE_BASELINE,
                    `${step} of ${name}: ${ratio.toFixed(1)} times the baseline at ${length}`);
        }
      }
    }
  });
});
