// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// eslint's recommended rules for the page's own scripts (web/js/, web/shell/, the service
// worker), which run in the browser as plain scripts, beside what emscripten's loader declares
// for them.

'use strict';

const js = require('@eslint/js');

const readonly = (names) => Object.fromEntries(names.map((name) => [name, 'readonly']));

module.exports = [
  {
    languageOptions: {
      ecmaVersion: 2022,
      sourceType: 'script',
      globals: {
        ...readonly(['CSS', 'Response', 'addEventListener', 'atob', 'caches', 'document',
                     'fetch', 'getComputedStyle', 'innerHeight', 'location', 'navigator',
                     'requestIdleCallback', 'self', 'setTimeout']),
        // emscripten's: the library interface, the loader's, and the program's exports.
        ...readonly(['HEAP32', 'HEAPU16', 'LibraryManager', 'Module', 'UTF8ToString', 'mergeInto',
                     '_torviDialogClosed', '_torviInvoke', '_torviKeyDown', '_torviRefit',
                     '_torviWarmUp']),
        // The libraries' own objects, declared to emscripten as $torvi and $torviDialogs.
        ...readonly(['torvi', 'torviDialogs']),
      },
    },
    rules: js.configs.recommended.rules,
  },
];
