// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's main paths in the browser TORVI_BROWSER names (Firefox by default): the worked
// example with the keypads, the WebAssembly unpacked by the page's own decoder, right and wrong
// answers, the division by zero, Tab and Enter, both dialogs closed by Enter and by Esc, an
// answer that looks like markup, and every control where the form table puts it, within what
// another browser's font metrics may move it.

'use strict';

const assert = require('node:assert/strict');
const {beforeEach, describe, test} = require('node:test');

const {BROWSER, FORM, RIGHT, TITLE, WRONG, useBrowserPage} = require('./puppet.cjs');

const CYCLE = FORM.startingTabCycle;
// Another browser measures the fallback font its own way, which may move a control by a pixel
// or two; no more.
const SLACK = 2;

// operation, first operand, second operand, answer, result shown, right?
const VERDICTS = {
  'sum right': ['rTopla', '12', '3', '15', '15', true],
  'longer is wrong': ['rTopla', '12', '3', '150', '15', false],
  'blank after is wrong': ['rTopla', '12', '3', '15 ', '15', false],
  'negative difference': ['rCikar', '3', '5', '-2', '-2', true],
  'exact product': ['rCarp', '99999', '99999', '9999800001', '9999800001', true],
  'wrapped product is wrong': ['rCarp', '99999', '99999', '1409865409', '9999800001', false],
  'smallest divided by minus one': ['rBol', '-2147483648', '-1', '2147483648', '2147483648',
                                    true],
  'quotient truncates toward zero': ['rBol', '-7', '2', '-3', '-3', true],
};

const TAG_OF_KIND = {groupBox: 'FIELDSET', panel: 'DIV', label: 'LABEL', button: 'BUTTON',
                     radioButton: 'LABEL', edit: 'INPUT'};

describe(`the page in ${BROWSER}`, {timeout: 300000}, () => {
  let server;
  let page;
  useBrowserPage((p, s) => {
    page = p;
    server = s;
  });

  // Every test starts on a freshly loaded page, the drill state at zero as at a start.
  beforeEach(async () => {
    page.errors.length = 0;
    await page.load(server.url);
  });

  async function enterExercise(operation, sayi1, sayi2, answer) {
    await page.click(operation);
    await page.typeInto('eSayi1', sayi1);
    await page.typeInto('eSayi2', sayi2);
    await page.typeInto('eCevap', answer);
  }

  test('the worked example with the keypads', async () => {
    for (const key of ['b1', 'b2', 'Button3']) {
      await page.click(key);
    }
    assert.equal(await page.text('eSayi1'), '12');
    assert.equal(await page.text('eSayi2'), '3');
    assert.equal(await page.checked('rTopla'), true);
    await page.click('eCevap');
    await page.typeText('15');
    await page.click('bDogruMu');
    const dialog = await page.waitForDialog();
    assert.equal(dialog.id, 'verdict');
    assert.equal(dialog.caption, TITLE);
    assert.equal(dialog.text, 'CEVABINIZ:15' + RIGHT);
    assert.equal(dialog.modal, true);
    assert.equal(dialog.focused, true);
    // The result is on view behind the verdict; nothing is counted yet.
    assert.equal(await page.text('eSonuc'), '15');
    assert.equal(await page.text('eDogru'), '');
    await page.press('Enter');
    await page.waitForNoDialog();
    assert.equal(await page.text('eDogru'), '1');
    assert.equal(await page.text('eYanlis'), '0');
    assert.equal(await page.text('eCevap'), '15');
    assert.equal(await page.focusedName(), 'bDogruMu');
  });

  // What a keypad key or a "C" button has the page's live region say, found in the browser's
  // accessibility tree as its one status; the focus stays where the press left it.
  // [what is done, the key pressed or the control clicked, what is said, the focus after]
  const SPOKEN_STEPS = [
    ['space on 1', ' ', 'SAYI1 1', 'b1'],
    ['arrow to 2 and space', ['ArrowRight', ' '], 'SAYI1 12', 'b2'],
    ['enter on 2', 'Enter', 'SAYI1 122', 'b2'],
    ['click on the second 3', 'Button3', 'SAYI2 3', 'Button3'],
    ['click on the first C', 'ts1', 'SAYI1 bo\u015F', 'ts1'],
    ['space again on the first C', ' ', 'SAYI1 bo\u015F', 'ts1'],
    ['click on the second C', 'ts2', 'SAYI2 bo\u015F', 'ts2'],
  ];

  test('a keypad or "C" press is said by the live region', async () => {
    const statuses = await page.tab.$$('::-p-aria([role="status"])');
    assert.equal(statuses.length, 1);
    const [region] = statuses;
    const live = () => region.evaluate((e) => [e.id, e.getAttribute('aria-live'),
                                                e.textContent]);
    assert.deepEqual(await live(), ['spoken', 'polite', '']);
    for (const [what, action, spoken, focus] of SPOKEN_STEPS) {
      if (typeof action === 'string' && FORM.controls.some((c) => c.name === action)) {
        await page.click(action);
      } else {
        for (const key of [].concat(action)) {
          await page.press(key);
        }
      }
      assert.deepEqual(await live(), ['spoken', 'polite', spoken], what);
      assert.equal(await page.focusedName(), focus, what);
    }
    await region.dispose();
  });

  test('the page\'s own decoder unpacks its WebAssembly, not the loader\'s', async () => {
    const [way, native] = await page.script(
        () => [Module.torviDecoder, typeof Uint8Array.fromBase64 === 'function']);
    assert.equal(way, native ? 'fromBase64' : 'atob');
  });

  test('right and wrong answers', async (t) => {
    for (const [row, [operation, sayi1, sayi2, answer, result, right]] of
         Object.entries(VERDICTS)) {
      await t.test(row, async () => {
        await page.load(server.url);
        await enterExercise(operation, sayi1, sayi2, answer);
        assert.equal(await page.text('eCevap'), answer);
        const dialog = await page.check();
        assert.equal(dialog.id, 'verdict');
        assert.equal(dialog.text, 'CEVABINIZ:' + answer + (right ? RIGHT : WRONG));
        assert.equal(await page.text('eSonuc'), result);
        assert.equal(await page.text('eDogru'), right ? '1' : '0');
        assert.equal(await page.text('eYanlis'), right ? '0' : '1');
      });
    }
  });

  test('a wrong answer after a right one counts on', async () => {
    await enterExercise('rTopla', '12', '3', '15');
    await page.check();
    await page.typeInto('eCevap', '16');
    assert.equal((await page.check()).text, 'CEVABINIZ:16' + WRONG);
    assert.equal(await page.text('eDogru'), '1');
    assert.equal(await page.text('eYanlis'), '1');
  });

  test('division by zero shows the error box and changes nothing', async (t) => {
    for (const divisor of ['0', '', '-0']) {
      await t.test(`divisor ${JSON.stringify(divisor)}`, async () => {
        await page.load(server.url);
        await enterExercise('rBol', '8', '2', '4');
        await page.check();
        await page.typeInto('eSayi1', '5');
        await page.typeInto('eSayi2', divisor);
        await page.click('bDogruMu');
        const box = await page.waitForDialog();
        assert.equal(box.id, 'errorBox');
        assert.equal(box.text, 'Division by zero.');
        assert.equal(box.caption, TITLE);
        assert.equal(box.icon, true);
        assert.deepEqual(box.buttons, ['OK']);
        assert.equal(box.modal, true);
        assert.equal(box.focused, true);
        await page.press('Enter');
        await page.waitForNoDialog();
        assert.equal(await page.text('eSonuc'), '4');
        assert.equal(await page.text('eDogru'), '1');
        assert.equal(await page.text('eYanlis'), '0');
        assert.equal(await page.text('eSayi1'), '5');
        assert.equal(await page.focusedName(), 'bDogruMu');
        // The page goes on, and the counts from where they stood.
        await page.typeInto('eSayi2', '5');
        await page.typeInto('eCevap', '1');
        assert.equal((await page.check()).text, 'CEVABINIZ:1' + RIGHT);
        assert.equal(await page.text('eDogru'), '2');
      });
    }
  });

  test('Tab goes round the cycle of the table, Shift+Tab the other way', async () => {
    assert.equal(await page.focusedName(), CYCLE[0]);
    const seen = [];
    for (let i = 0; i < CYCLE.length; ++i) {
      await page.press('Tab');
      seen.push(await page.focusedName());
    }
    assert.deepEqual(seen, [...CYCLE.slice(1), CYCLE[0]]);
    const back = [];
    for (let i = 0; i < CYCLE.length; ++i) {
      await page.press('Tab', 'Shift');
      back.push(await page.focusedName());
    }
    assert.deepEqual(back, [...CYCLE].reverse());
  });

  test('Enter clicks the focused push button and nothing elsewhere', async () => {
    await page.script(() => document.getElementById('b4').focus());
    await page.press('Enter');
    assert.equal(await page.text('eSayi1'), '4');
    assert.equal(await page.focusedName(), 'b4');
    await page.typeInto('eCevap', '9');
    await page.press('Enter');
    assert.equal(await page.openDialog(), null);
    assert.equal(await page.focusedName(), 'eCevap');
    // Tab to DOĞRU MU?, whose Enter checks; Enter again closes the verdict.
    await page.script(() => document.getElementById('eSonuc').focus());
    await page.press('Tab');
    assert.equal(await page.focusedName(), 'bDogruMu');
    await page.press('Enter');
    assert.equal((await page.waitForDialog()).text, 'CEVABINIZ:9' + WRONG);
    await page.press('Enter');
    await page.waitForNoDialog();
    assert.equal(await page.text('eYanlis'), '1');
    assert.equal(await page.focusedName(), 'bDogruMu');
  });

  test('both dialogs close by Enter and by Esc', async (t) => {
    for (const key of ['Enter', 'Escape']) {
      await t.test(`the verdict by ${key}`, async () => {
        await page.load(server.url);
        await enterExercise('rTopla', '2', '2', '4');
        await page.click('bDogruMu');
        assert.equal((await page.waitForDialog()).text, 'CEVABINIZ:4' + RIGHT);
        assert.equal(await page.text('eDogru'), '');
        await page.press(key);
        await page.waitForNoDialog();
        assert.equal(await page.text('eDogru'), '1');
        assert.equal(await page.text('eYanlis'), '0');
        assert.equal(await page.focusedName(), 'bDogruMu');
      });
      await t.test(`the error box by ${key}`, async () => {
        await page.load(server.url);
        await page.click('rBol');
        await page.click('bDogruMu');
        assert.equal((await page.waitForDialog()).id, 'errorBox');
        await page.press(key);
        await page.waitForNoDialog();
        assert.equal(await page.focusedName(), 'bDogruMu');
        assert.equal(await page.text('eSonuc'), '');
        assert.equal(await page.text('eDogru'), '');
        // The next click is handled as ever.
        await page.click('rTopla');
        assert.equal((await page.check()).text, 'CEVABINIZ:' + WRONG);
        assert.equal(await page.text('eYanlis'), '1');
      });
    }
  });

  test('keys and clicks on the form meet the open dialog, not the form', async () => {
    await enterExercise('rTopla', '2', '2', '4');
    await page.click('bDogruMu');
    await page.waitForDialog();
    await page.typeText('7');
    await page.press('Tab');
    await page.typeText('8');
    const key = await page.script(() => {
      const r = document.getElementById('B9').getBoundingClientRect();
      return [r.left + r.width / 2, r.top + r.height / 2];
    });
    await page.tab.mouse.click(key[0], key[1]);
    assert.notEqual(await page.openDialog(), null);
    assert.deepEqual([await page.text('eSayi1'), await page.text('eSayi2'),
                      await page.text('eCevap')], ['2', '2', '4']);
    await page.press('Escape');
    await page.waitForNoDialog();
  });

  test('an answer that looks like markup is quoted as text', async () => {
    const answer = '<img src=x onerror="window.torviRan=1">' +
        '<script>window.torviRan=2</script><b>15</b>&amp;';
    await enterExercise('rTopla', '2', '2', answer);
    assert.equal(await page.text('eCevap'), answer);
    await page.click('bDogruMu');
    const dialog = await page.waitForDialog();
    assert.equal(dialog.text, 'CEVABINIZ:' + answer + WRONG);
    assert.equal(await page.script(
        () => document.getElementById('verdict').querySelectorAll('img, script, b').length), 0);
    await page.press('Enter');
    await page.waitForNoDialog();
    assert.equal(await page.script(() => window.torviRan === undefined ? null : window.torviRan),
                 null);
    assert.equal(await page.text('eCevap'), answer);
  });

  test('every control at its place in the form table', async (t) => {
    const size = await page.script(() => {
      const r = document.getElementById('MForm').getBoundingClientRect();
      return [r.width, r.height];
    });
    assert.deepEqual(size, [FORM.clientWidth, FORM.clientHeight]);
    const names = await page.script(() => Array.from(
        document.querySelectorAll('#MForm [data-control]')).map((e) => e.dataset.control));
    assert.deepEqual(names, FORM.controls.map((c) => c.name));
    for (const control of FORM.controls) {
      await t.test(control.name, async () => {
        const got = await page.geometry(control.name);
        const want = [control.left, control.top, control.width, control.height];
        for (let i = 0; i < 4; ++i) {
          assert.ok(Math.abs(got[i] - want[i]) <= SLACK,
                    `${control.name} at ${got.join(',')}, the table says ${want.join(',')}`);
        }
        const placed = await page.script((n) => {
          const box = document.querySelector(`[data-control="${n}"]`);
          const p = box.parentElement.closest('[data-control]');
          return {parent: p ? p.dataset.control : 'MForm', tag: box.tagName.toUpperCase()};
        }, control.name);
        assert.equal(placed.parent, control.parent);
        assert.equal(placed.tag, TAG_OF_KIND[control.kind]);
      });
    }
  });
});
