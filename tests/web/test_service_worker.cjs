// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The service worker, in control of the page in the browser TORVI_BROWSER names (Firefox by
// default), answers a request that it has not cached and that the network refuses without an
// error of its own: the browser reports a worker's failed answer on the page's console, which
// must stay empty. And the tab's icon, which the browser loads late and drops at the next page
// load (which Firefox reports as the worker's error), is in the page: no request at all.

'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const {after, before, beforeEach, describe, test} = require('node:test');

const {BROWSER, PAGE_DIR, Page, startBrowser, startServer, stopBrowser, stopServer} =
    require('./puppet.cjs');

describe(`the service worker in ${BROWSER}`, {timeout: 300000}, () => {
  let server;
  let browser;
  let page;

  before(async () => {
    server = await startServer(undefined, {
      '/refused.png': (request) => request.socket.destroy(),
    });
    browser = await startBrowser();
    page = await Page.open(browser, server.url);
    await page.script(() => navigator.serviceWorker.ready.then(() => true));
    await page.waitUntil(() => page.script(() => navigator.serviceWorker.controller !== null),
                         20000, 'the service worker to take the page');
  });

  after(async () => {
    if (browser) {
      await stopBrowser(browser);
    }
    if (server) {
      await stopServer(server);
    }
  });

  beforeEach(() => {
    page.errors.length = 0;
  });

  // The console's errors, given the time a report takes to reach it.
  async function errorsAfterAWhile() {
    await new Promise((resolve) => setTimeout(resolve, 1000));
    return page.errors;
  }

  test('a refused request gets the worker\'s answer, not its error', async () => {
    const loaded = await page.script(() => new Promise((resolve) => {
      const image = new Image();
      image.onload = () => resolve('loaded');
      image.onerror = () => resolve('failed');
      image.src = 'refused.png';
    }));
    assert.equal(loaded, 'failed');
    assert.equal(await page.script(() => navigator.serviceWorker.controller !== null), true);
    assert.deepEqual(await errorsAfterAWhile(), []);
  });

  test('the tab\'s icon is in the page, not a request', async () => {
    const icon = await page.script(() => document.querySelector('link[rel="icon"]').href);
    const prefix = 'data:image/png;base64,';
    assert.ok(icon.startsWith(prefix), icon.slice(0, 60));
    assert.deepEqual(Buffer.from(icon.slice(prefix.length), 'base64'),
                     fs.readFileSync(path.join(PAGE_DIR, 'torvi4islem-32.png')));
  });
});
