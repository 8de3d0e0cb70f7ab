// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The built page in headless Firefox or Chromium through puppeteer-core: Firefox over its own
// WebDriver BiDi, Chromium over its DevTools protocol. A static server on 127.0.0.1 that the
// tests start and stop, a browser with a fresh profile, and helpers that act as a user does
// (real key and mouse input) and read what the page shows.

'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const {after, afterEach, before} = require('node:test');
const puppeteer = require('puppeteer-core');

const PAGE_DIR = process.env.TORVI_PAGE_DIR;
const FORM = JSON.parse(fs.readFileSync(process.env.TORVI_FORM_JSON, 'utf8'));
const CONTROLS = Object.fromEntries(FORM.controls.map((c) => [c.name, c]));
const TITLE = FORM.applicationTitle;
const RIGHT = ' Tebrikler... \u0130\u015Flem Do\u011Fru!';
const WRONG = ' Maalesef... \u0130\u015Flem Yanl\u0131\u015F!';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.wasm': 'application/wasm',
};

// The page folder served from 127.0.0.1 on a port the system picks; a path that `answers` names
// is answered by its function (request, response) instead.
async function startServer(directory = PAGE_DIR, answers = {}) {
  const root = path.resolve(directory);
  const server = http.createServer((request, response) => {
    const wanted = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    if (Object.hasOwn(answers, wanted)) {
      answers[wanted](request, response);
      return;
    }
    let file = path.join(root, wanted.endsWith('/') ? wanted + 'index.html' : wanted);
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) ||
        !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, {
      'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
    });
    fs.createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  server.url = `http://127.0.0.1:${server.address().port}/`;
  return server;
}

function stopServer(server) {
  server.closeAllConnections();
  return new Promise((resolve) => server.close(resolve));
}

function which(names) {
  for (const name of names) {
    for (const dir of (process.env.PATH || '/usr/bin').split(path.delimiter)) {
      const candidate = path.join(dir, name);
      try {
        fs.accessSync(candidate, fs.constants.X_OK);
        return candidate;
      } catch {
        // not in this folder
      }
    }
  }
  throw new Error(`none of ${names.join(', ')} is installed`);
}

// The browser the tests run in: TORVI_BROWSER, firefox unless it says chromium.
const BROWSER = process.env.TORVI_BROWSER || 'firefox';
// Generous, for a test run that starts many browsers at once on a busy machine.
const LAUNCH_TIMEOUT = 120000;

// A touch screen's pointer for Firefox, which takes the pointer's kind from its preferences
// alone: coarse, and no hover.
const FIREFOX_TOUCH_PREFS = {
  'ui.primaryPointerCapabilities': 1,
  'ui.allPointerCapabilities': 1,
  'dom.w3c_touch_events.enabled': 1,
};

// `prefs` are Firefox's preferences for the whole browser, which it reads at its start.
async function startBrowser(width = 800, height = 600, {touch = false, prefs = {}} = {}) {
  const viewport = {width, height, deviceScaleFactor: 1, hasTouch: touch, isMobile: touch};
  if (BROWSER === 'firefox') {
    // Puppeteer gives Firefox a fresh profile of its own, removed on close.
    return puppeteer.launch({
      browser: 'firefox',
      executablePath: process.env.TORVI_FIREFOX || which(['firefox-esr', 'firefox']),
      headless: true,
      timeout: LAUNCH_TIMEOUT,
      defaultViewport: viewport,
      extraPrefsFirefox: {
        'intl.accept_languages': 'tr',
        'intl.locale.requested': 'tr',
        ...(touch ? FIREFOX_TOUCH_PREFS : {}),
        ...prefs,
      },
      env: {...process.env, MOZ_HEADLESS: '1'},
    });
  }
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'torvi-web-profile-'));
  const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--disable-default-apps',
                '--force-device-scale-factor=1', '--lang=tr', `--window-size=${width},${height}`];
  if (process.getuid() === 0) {
    args.push('--no-sandbox');
  }
  const browser = await puppeteer.launch({
    browser: 'chrome',
    executablePath: which(['chromium', 'chromium-browser']),
    headless: true,
    timeout: LAUNCH_TIMEOUT,
    userDataDir: profile,
    defaultViewport: viewport,
    args,
  });
  browser.torviProfile = profile;
  return browser;
}

async function stopBrowser(browser) {
  await browser.close();
  if (browser.torviProfile) {
    // Chromium may still be writing its profile as it goes.
    fs.rmSync(browser.torviProfile, {recursive: true, force: true, maxRetries: 10});
  }
}

const delay = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The drill page in one browser tab.
class Page {
  constructor(tab) {
    this.tab = tab;
    this.errors = [];
    tab.on('console', (message) => {
      if (message.type() === 'error') {
        this.errors.push(message.text());
      }
    });
    tab.on('pageerror', (error) => this.errors.push(String(error)));
  }

  static async open(browser, url) {
    const page = new Page(await browser.newPage());
    await page.load(url);
    return page;
  }

  async load(url) {
    await this.tab.goto(url);
    await this.waitUntil(async () => (await this.focusedName()) === 'b1', 10000,
                         'the page to show its form with the focus on b1');
  }

  async waitUntil(condition, timeout = 5000, what = 'a condition') {
    const deadline = Date.now() + timeout;
    for (;;) {
      const value = await condition();
      if (value) {
        return value;
      }
      if (Date.now() > deadline) {
        throw new Error(`timed out waiting for ${what}`);
      }
      await delay(10);
    }
  }

  script(fn, ...args) {
    return this.tab.evaluate(fn, ...args);
  }

  focusedName() {
    return this.script(() => {
      const e = document.activeElement;
      return e && e.id ? e.id : null;
    });
  }

  text(name) {
    return this.script((n) => document.getElementById(n).value, name);
  }

  checked(name) {
    return this.script((n) => document.getElementById(n).checked, name);
  }

  // A real mouse click in the middle of the control's element.
  async click(name) {
    const handle = await this.tab.$('#' + name);
    await handle.click();
    await handle.dispose();
  }

  async press(key, modifier = null) {
    if (modifier) {
      await this.tab.keyboard.down(modifier);
    }
    await this.tab.keyboard.press(key);
    if (modifier) {
      await this.tab.keyboard.up(modifier);
    }
  }

  typeText(text) {
    return this.tab.keyboard.type(text);
  }

  // Clicks the box, selects its text and types over it, as a user does.
  async typeInto(name, text) {
    await this.click(name);
    await this.press('KeyA', 'Control');
    if (text) {
      await this.typeText(text);
    } else {
      await this.press('Delete');
    }
  }

  // The open dialog's id, caption and message, or null; focused: the dialog holds the focus, as
  // it does from its opening until Tab takes it to OK.
  openDialog() {
    return this.script(() => {
      const d = document.querySelector('dialog[open]');
      if (!d) {
        return null;
      }
      return {
        id: d.id,
        caption: document.getElementById(d.getAttribute('aria-labelledby')).textContent,
        text: d.querySelector('.text').textContent,
        modal: d.matches(':modal'),
        buttons: Array.from(d.querySelectorAll('button')).map((b) => b.textContent),
        focused: document.activeElement === d,
        icon: d.querySelector('svg') !== null,
      };
    });
  }

  waitForDialog() {
    return this.waitUntil(() => this.openDialog(), 5000, 'a dialog to open');
  }

  waitForNoDialog() {
    return this.waitUntil(async () => (await this.openDialog()) === null, 5000,
                          'the dialog to close');
  }

  // Clicks DOĞRU MU?, returns the dialog it opened and closes it with the key.
  async check(closeWith = 'Enter') {
    await this.click('bDogruMu');
    const dialog = await this.waitForDialog();
    await this.press(closeWith);
    await this.waitForNoDialog();
    return dialog;
  }

  // The control's box relative to its parent's box, in CSS pixels.
  geometry(name) {
    return this.script((n) => {
      const box = document.querySelector(`[data-control="${n}"]`);
      const parent = box.parentElement.closest('[data-control]') ||
          document.getElementById('MForm');
      const r = box.getBoundingClientRect();
      const p = parent.getBoundingClientRect();
      return [r.left - p.left, r.top - p.top, r.width, r.height];
    }, name);
  }

  close() {
    return this.tab.close();
  }
}

// One server, one browser and one tab for the describe block that calls it, closed after the
// block; ready(page, server) hands them to its tests. Every test must leave no error on the page.
function useBrowserPage(ready, width = 800, height = 600, options = {}) {
  let server;
  let browser;
  let page;
  before(async () => {
    server = await startServer();
    browser = await startBrowser(width, height, options);
    page = new Page(await browser.newPage());
    ready(page, server);
  });
  after(async () => {
    if (browser) {
      await stopBrowser(browser);
    }
    if (server) {
      await stopServer(server);
    }
  });
  afterEach(() => {
    assert.deepEqual(page.errors, []);
  });
}

module.exports = {
  BROWSER, CONTROLS, FORM, PAGE_DIR, Page, RIGHT, TITLE, WRONG, startBrowser, startServer,
  stopBrowser, stopServer, useBrowserPage,
};
