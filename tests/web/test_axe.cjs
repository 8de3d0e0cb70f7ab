// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// axe-core, injected through the driver (the page's security policy applies to the page's own
// scripts, not to the driver's), on the page at its start, with the verdict open, with the
// error box open and after a check, with WCAG 2.2's rules on beside axe's default set. Every
// violation fails, and every result axe leaves to a person, except those that the window's
// look decides, listed below with their reasons. And the rows of the radio buttons, whose
// circles are smaller than a finger, take a click or a tap on their blank right part.

'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const {beforeEach, describe, test} = require('node:test');

const {BROWSER, FORM, useBrowserPage} = require('./puppet.cjs');

const AXE_SOURCE = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
const RADIOS = FORM.controls.filter((c) => c.kind === 'radioButton').map((c) => c.name);
const WINDOW_CAPTION = 'the window caption';
const DIALOG_CAPTION = 'a dialog caption';

// rule, element, reason. An element is named by its id, or as one of the captions above.
const ACCEPTED_VIOLATIONS = [
  ['color-contrast', 'eYanlis',
   'the wrong count is pure red on the button face (3.5:1), the window\'s own colours'],
  ...RADIOS.map((name) => ['target-size', name,
                           'the radio circle is the window\'s 13 x 13; its whole row takes a ' +
                           'click or a tap, as the test below shows']),
];
const ACCEPTED_FOR_REVIEW = [
  ['color-contrast', WINDOW_CAPTION,
   'white on the caption\'s gradient, which axe cannot measure; at its light end 3.96:1, ' +
   'the window\'s own colours'],
  ['color-contrast', DIALOG_CAPTION,
   'the same white on the same gradient in the verdict\'s and the error box\'s caption'],
  ['color-contrast', 'eYanlis',
   'the empty wrong count, whose red axe cannot judge without text; with text it is the ' +
   'accepted violation above'],
];

// What axe reports, each node named as the lists above name it.
function audit(page) {
  return page.script(async () => {
    const rules = {};
    for (const rule of window.axe.getRules(['wcag22a', 'wcag22aa'])) {
      rules[rule.ruleId] = {enabled: true};
    }
    const results = await window.axe.run(document, {rules});
    const captions = Array.from(document.querySelectorAll('dialog[aria-labelledby]'))
        .map((d) => document.getElementById(d.getAttribute('aria-labelledby')));
    const nameOf = (node) => {
      const element = document.querySelector(node.target[0]);
      if (!element) {
        return node.target.join(' ');
      }
      if (element.matches('h1, [role="heading"][aria-level="1"]')) {
        return 'the window caption';
      }
      if (captions.includes(element)) {
        return 'a dialog caption';
      }
      return element.id || element.outerHTML.slice(0, 120);
    };
    const flatten = (list) => list.flatMap((rule) => rule.nodes.map((node) => ({
      rule: rule.id,
      element: nameOf(node),
      summary: node.failureSummary || rule.help,
    })));
    return {violations: flatten(results.violations), review: flatten(results.incomplete)};
  });
}

function unaccepted(found, accepted) {
  return found.filter((f) => !accepted.some(([rule, element]) =>
    rule === f.rule && element === f.element));
}

describe(`axe-core on the page in ${BROWSER}`, {timeout: 300000}, () => {
  let server;
  let page;
  useBrowserPage((p, s) => {
    page = p;
    server = s;
  });

  beforeEach(async () => {
    page.errors.length = 0;
    await page.load(server.url);
    await page.tab.evaluate(AXE_SOURCE);
  });

  async function assertClean() {
    const {violations, review} = await audit(page);
    assert.deepEqual(unaccepted(violations, ACCEPTED_VIOLATIONS), []);
    assert.deepEqual(unaccepted(review, ACCEPTED_FOR_REVIEW), []);
    return violations;
  }

  async function enterExercise(answer) {
    await page.typeInto('eSayi1', '12');
    await page.typeInto('eSayi2', '3');
    await page.typeInto('eCevap', answer);
  }

  test('at the start', async () => {
    const violations = await assertClean();
    // The window's caption is the page's heading.
    assert.ok(!violations.some((v) => v.rule === 'page-has-heading-one'));
    assert.equal(await page.script(() => {
      const headings = document.querySelectorAll('h1, [role="heading"][aria-level="1"]');
      return headings.length === 1 ? headings[0].textContent : null;
    }), FORM.formCaption);
  });

  test('with the verdict open', async () => {
    await enterExercise('15');
    await page.click('bDogruMu');
    assert.equal((await page.waitForDialog()).id, 'verdict');
    await assertClean();
  });

  test('with the error box open', async () => {
    await page.click('rBol');
    await page.click('bDogruMu');
    assert.equal((await page.waitForDialog()).id, 'errorBox');
    await assertClean();
  });

  test('after a check', async () => {
    await enterExercise('16');
    await page.check();
    await page.typeInto('eCevap', '15');
    await page.check();
    assert.deepEqual([await page.text('eDogru'), await page.text('eYanlis')], ['1', '1']);
    await assertClean();
  });

  // Each radio's row in turn, starting from the one the table selects, so that every click or
  // tap changes the selection.
  async function rowPoints() {
    return page.script((names) => names.map((name) => {
      const row = document.getElementById(name).closest('[data-control]');
      const box = row.getBoundingClientRect();
      // The row runs past its group box, which clips it as a parent window clips its child.
      const parent = row.parentElement.closest('[data-control]');
      const inner = parent.getBoundingClientRect().left + parent.clientLeft + parent.clientWidth;
      const x = Math.min(box.right, inner) - 3;
      const y = box.top + box.height / 2;
      // Right of everything the row shows: its circle and its caption.
      let drawn = 0;
      for (const child of row.querySelectorAll('*')) {
        drawn = Math.max(drawn, child.getBoundingClientRect().right);
      }
      return {name, x, y, blank: x > drawn + 10 && document.elementFromPoint(x, y) === row,
              rowWidth: box.width};
    }), RADIOS);
  }

  async function selected() {
    return page.script((names) => names.filter((n) => document.getElementById(n).checked),
                       RADIOS);
  }

  for (const way of ['click', 'tap']) {
    test(`a ${way} on the blank right part of a radio button's row selects it`, async () => {
      const first = FORM.controls.find((c) => c.kind === 'radioButton' && c.checked).name;
      assert.deepEqual(await selected(), [first]);
      const points = await rowPoints();
      await page.script(() => {
        window.torviPointers = [];
        document.addEventListener('pointerdown', (e) => window.torviPointers.push(e.pointerType),
                                  true);
      });
      const order = [...RADIOS.slice(RADIOS.indexOf(first) + 1),
                     ...RADIOS.slice(0, RADIOS.indexOf(first) + 1)];
      for (const name of order) {
        const point = points.find((p) => p.name === name);
        assert.ok(point.blank, `${name}: nothing but the row at ${point.x},${point.y}`);
        assert.equal(point.rowWidth, FORM.controls.find((c) => c.name === name).width);
        if (way === 'click') {
          await page.tab.mouse.click(point.x, point.y);
        } else {
          await page.tab.touchscreen.tap(point.x, point.y);
        }
        await page.waitUntil(async () => (await selected())[0] === name, 2000,
                             `${name} to be selected`);
        assert.deepEqual(await selected(), [name]);
      }
      // A tap is a touch, not a mouse click in disguise.
      assert.deepEqual(await page.script(() => window.torviPointers),
                       order.map(() => (way === 'tap' ? 'touch' : 'mouse')));
    });
  }
});
