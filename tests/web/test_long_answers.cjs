// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Long answers on the page in the browser TORVI_BROWSER names (Firefox by default), as
// test_long_answers.py has them in Chromium: the table of answers in tests/long-answers.txt, each
// of 10,000 and of 100,000 code units, on one page: pasted into the answer box, a digit typed at
// its end and deleted again, checked, the verdict scrolled to its end and closed, and the box
// emptied for the next. Each step is timed until the frame that shows it and takes at most a
// second; where it takes more, the same step in a plain <input> beside ours (the browser's own
// control, given the same rule for its text's direction) shows what the browser's own box costs,
// and ours takes at most a second more than that. A step is also compared with itself at the other
// length and with the same step for "a" repeated in the same browser. The verdict quotes the
// answer whole, and the longest verdicts stay inside the viewport, caption and OK button in view.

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
const STEPS = ['take', 'key', 'delete', 'verdict', 'scroll', 'close'];
// Up to this many tries of a length, the best of each step kept, while a step is over its limit.
const TRIES = 3;
// A step shows its outcome within this many milliseconds, or within this much more than the plain
// box takes for the same.
const LIMIT = 1000;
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

  async function timed(act) {
    const started = performance.now();
    await act();
    await nextFrame();
    return performance.now() - started;
  }

  // Pastes into the focused box (one insertion, with its input event), types a digit at its end
  // and deletes it.
  async function edits(answer) {
    return {
      take: await timed(() => page.script(
          (text) => document.execCommand('insertText', false, text), answer)),
      key: await timed(() => page.press('5')),
      delete: await timed(() => page.press('Backspace')),
    };
  }

  async function steps(answer) {
    await page.click('eCevap');
    await nextFrame();
    const times = await edits(answer);
    assert.equal(await page.text('eCevap'), answer, 'the box does not hold the answer');
    times.verdict = await timed(() => page.click('bDogruMu'));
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
        shown: (d.querySelector('.pieces') || d.querySelector('.text')).textContent,
      };
    });
    assert.equal(place.shown, shown.text, 'the verdict does not show the answer whole');
    times.scroll = await timed(() => page.script(() => {
      const body = document.querySelector('dialog[open] .body');
      body.scrollTop = body.scrollHeight;
    }));
    assert.ok(await page.script(() => {
      const d = document.querySelector('dialog[open]');
      const b = d.querySelector('.body').getBoundingClientRect();
      const text = d.querySelector('.pieces') || d.querySelector('.text');
      const r = (text.lastElementChild || text).getBoundingClientRect();
      return r.height > 0 && r.bottom > b.top && r.top < b.bottom;
    }), 'the verdict\'s end is not in view, scrolled to');
    times.close = await timed(() => page.press('Enter'));
    assert.equal(await page.openDialog(), null, 'the verdict did not close');
    await page.script(() => {
      const box = document.getElementById('eCevap');
      box.focus();
      box.select();
      document.execCommand('delete');
    });
    return [times, place];
  }

  // The plain box's steps, as ours: the text pasted, a digit typed and deleted, then made inert
  // and live again, as a modal dialog makes the page beneath it.
  async function plainBoxSteps(answer) {
    await page.script(() => {
      const box = document.createElement('input');
      box.id = 'plainBox';
      box.style.unicodeBidi = 'plaintext';
      document.body.appendChild(box);
      box.focus();
    });
    await nextFrame();
    const times = await edits(answer);
    const inert = (on) => page.script((o) => {
      document.getElementById('plainBox').inert = o;
    }, on);
    times.verdict = await timed(() => inert(true));
    times.close = await timed(() => inert(false));
    await page.script(() => document.getElementById('plainBox').remove());
    return times;
  }

  const shown = (times) => STEPS.filter((step) => step in times)
      .map((step) => `${step} ${times[step].toFixed(0).padStart(6)} ms`).join('  ');

  test('every kind costs in proportion to its length', async () => {
    await page.load(server.url);
    const kinds = answerTable();
    assert.ok(kinds.length >= 17);
    const figures = new Map();
    const plain = new Map();
    for (const [name, unit] of kinds) {
      for (const length of [SHORTER, LONGER]) {
        const key = `${name}/${length}`;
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
          best = best === null ? measured : Object.fromEntries(
              STEPS.map((step) => [step, Math.min(best[step], measured[step])]));
          if (STEPS.some((step) => best[step] > LIMIT) && !plain.has(key)) {
            plain.set(key, await plainBoxSteps(answer));
          }
          if (STEPS.every((step) => best[step] <= LIMIT + (plain.get(key)?.[step] ?? 0))) {
            break;
          }
        }
        figures.set(key, best);
        console.log(`${name.padEnd(24)} ${String(length).padStart(6)}: ${shown(best)}`);
        if (plain.has(key)) {
          console.log(`${'  the plain box'.padEnd(24)} ${String(length).padStart(6)}: ` +
                      shown(plain.get(key)));
        }
      }
    }
    const baseline = kinds[0][0];
    // Measures the kind at that length once more; the best of each step counts.
    const measureAgain = async (key, answer) => {
      const [again] = await steps(answer);
      figures.set(key, Object.fromEntries(
          STEPS.map((step) => [step, Math.min(figures.get(key)[step], again[step])])));
    };
    const time = (kind, length, step) => Math.max(figures.get(`${kind}/${length}`)[step], FLOOR);
    const overAtEither = (kind, step) =>
        [SHORTER, LONGER].some((length) => time(kind, length, step) > LIMIT);
    const growth = (kind, step) =>
        overAtEither(kind, step) ? 0 : time(kind, LONGER, step) / time(kind, SHORTER, step);
    const timesTheBaseline = (kind, step) => overAtEither(kind, step) ? 0 : Math.max(
        ...[SHORTER, LONGER].map(
            (length) => time(kind, length, step) / time(baseline, length, step)));
    // A growth past the limit is measured once more before it counts: on a loaded machine one
    // sample of a few tens of milliseconds can be another process's.
    for (const [name, unit] of kinds) {
      if (STEPS.some((step) => growth(name, step) > MOST_GROWTH ||
                               timesTheBaseline(name, step) > MOST_TIMES_THE_BASELINE)) {
        for (const length of [SHORTER, LONGER]) {
          await measureAgain(`${name}/${length}`, repeatedTo(unit, length));
        }
        console.log(`${name.padEnd(24)} measured again: ` +
                    STEPS.map((step) => `${step} ${growth(name, step).toFixed(1)} times`)
                        .join('  '));
      }
    }
    // So is a step past the plain box's time and the limit, both boxes once more: where each takes
    // seconds, one sample of either is as much the other processes' as the browser's, and the
    // best of each is compared.
    for (const [name, unit] of kinds) {
      for (const length of [SHORTER, LONGER]) {
        const key = `${name}/${length}`;
        const times = plain.get(key);
        if (times === undefined ||
            STEPS.every((step) => figures.get(key)[step] <= LIMIT + (times[step] ?? 0))) {
          continue;
        }
        const answer = repeatedTo(unit, length);
        await measureAgain(key, answer);
        const plainAgain = await plainBoxSteps(answer);
        plain.set(key, Object.fromEntries(
            Object.keys(times).map((step) => [step, Math.min(times[step], plainAgain[step])])));
        console.log(`${name.padEnd(24)} ${String(length).padStart(6)} measured again: ` +
                    `${shown(figures.get(key))}; the plain box: ${shown(plain.get(key))}`);
      }
    }
    for (const step of STEPS) {
      const at = (kind, length) => time(kind, length, step);
      for (const [name] of kinds) {
        for (const length of [SHORTER, LONGER]) {
          const allowed = LIMIT + (plain.get(`${name}/${length}`)?.[step] ?? 0);
          assert.ok(at(name, length) <= allowed,
                    `${step} of ${name} at ${length}: ${at(name, length).toFixed(0)} ms, ` +
                    `the plain box's ${(allowed - LIMIT).toFixed(0)} ms`);
        }
        // A step over the limit at either length, where the plain box's own cost allows it, is
        // not compared.
        if ([SHORTER, LONGER].some((length) => at(name, length) > LIMIT)) {
          continue;
        }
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
