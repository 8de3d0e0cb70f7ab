// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lighthouse's audits of the page served from 127.0.0.1, in its mobile and its desktop preset,
// in one headless Chromium: accessibility and best practices score 100 in both, but for the one
// exception below. Every category's score is printed, and every audit that costs points is named
// with what it found. Performance and SEO are printed only: performance is timed on a machine
// that may be busy, and what SEO misses (robots.txt) is the site's, as are the cache lifetimes and
// the compression that performance weighs.

'use strict';

const assert = require('node:assert/strict');
const {after, before, describe, test} = require('node:test');
const {pathToFileURL} = require('node:url');

const {FORM, startBrowser, startServer, stopBrowser, stopServer} = require('./puppet.cjs');

const HELD = ['accessibility', 'best-practices'];
const CATEGORIES = ['performance', 'accessibility', 'best-practices', 'seo'];
// The exact window on a desktop has the four operations' radio circles of 13 pixels a row of 23
// apart, as the program's window has them; a target of under 24 pixels needs 24 to its
// neighbour's centre, so target-size fails for those four and no others, and only there.
const RADIOS = FORM.controls.filter((c) => c.kind === 'radioButton').map((c) => `input#${c.name}`);
const EXCEPTIONS = {desktop: {'target-size': RADIOS}};

// The audits of a category that cost it points.
function failing(result, category) {
  return result.categories[category].auditRefs
      .filter((ref) => ref.weight > 0)
      .map((ref) => result.audits[ref.id])
      .filter((audit) => audit.score !== null && audit.score < 1);
}

function itemsOf(audit) {
  return (audit.details && audit.details.items) || [];
}

// An audit with Lighthouse's own words for it and what it found.
function described(audit) {
  const found = itemsOf(audit).slice(0, 8).map((item) => JSON.stringify(item.node ?
      {selector: item.node.selector, snippet: item.node.snippet} : item));
  return [`${audit.id} (${audit.score}): ${audit.title}`, ...found].join('\n    ');
}

// Whether the audit failed on exactly the elements its exception names.
function excepted(preset, audit) {
  const selectors = (EXCEPTIONS[preset] || {})[audit.id];
  if (!selectors) {
    return false;
  }
  const found = itemsOf(audit).map((item) => (item.node ? item.node.selector : ''));
  return found.length === selectors.length &&
      selectors.every((selector) => found.some((seen) => seen.endsWith(selector)));
}

// Lighthouse is an ES module, which import() looks for beside this file only; the packages are
// in the build folder, which NODE_PATH names for require.
function importFromNodePath(name) {
  return import(pathToFileURL(require.resolve(name)).href);
}

describe('Lighthouse on the served page', {timeout: 300000}, () => {
  let server;
  let browser;
  let lighthouse;
  const presets = {};

  before(async () => {
    lighthouse = (await importFromNodePath('lighthouse')).default;
    presets.mobile = undefined;  // Lighthouse's default configuration is the mobile preset
    presets.desktop =
        (await importFromNodePath('lighthouse/core/config/desktop-config.js')).default;
    server = await startServer();
    browser = await startBrowser();
  });

  after(async () => {
    if (browser) {
      await stopBrowser(browser);
    }
    if (server) {
      await stopServer(server);
    }
  });

  for (const preset of ['mobile', 'desktop']) {
    test(`${preset}: accessibility and best practices score 100`, async () => {
      const port = Number(new URL(browser.wsEndpoint()).port);
      const flags = {port, output: 'json', logLevel: 'error', onlyCategories: CATEGORIES};
      const {lhr} = await lighthouse(server.url, flags, presets[preset]);
      assert.equal(lhr.runtimeError, undefined, JSON.stringify(lhr.runtimeError));
      const scores = CATEGORIES.map(
          (category) => `${category} ${Math.round(lhr.categories[category].score * 100)}`);
      console.log(`${preset}: ${scores.join(', ')}`);
      for (const category of CATEGORIES) {
        for (const audit of failing(lhr, category)) {
          console.log(`  ${category}: ${described(audit)}`);
        }
      }
      for (const category of HELD) {
        const unexcepted = failing(lhr, category).filter((audit) => !excepted(preset, audit));
        assert.deepEqual(unexcepted.map(described), [], `${preset} ${category} below 100`);
      }
      // An exception that is no longer needed goes.
      for (const id of Object.keys(EXCEPTIONS[preset] || {})) {
        assert.notEqual(lhr.audits[id].score, 1, `${preset}: ${id} passes, its exception goes`);
      }
    });
  }
});
