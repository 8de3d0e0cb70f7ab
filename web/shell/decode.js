// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The WebAssembly is embedded in the script as base64, which emscripten 3.1.6's loader turns
// into bytes through its own function intArrayFromBase64 (called by tryParseAsDataURI), a loop
// in the script over every byte while the page waits to start. Declared after it under the same
// name, this one takes its place: the browser decodes the bytes in one call where it can. The
// name is the loader's, not a promise of emscripten's: should a later loader call its decoder
// otherwise, its own would run unseen, so this one says in Module.torviDecoder which way it
// decoded, and the page's tests fail when it is unset.
/* exported intArrayFromBase64 */
function intArrayFromBase64(text) {
    if (typeof Uint8Array.fromBase64 === "function") {
        Module.torviDecoder = "fromBase64";
        return Uint8Array.fromBase64(text);
    }
    Module.torviDecoder = "atob";
    var decoded = atob(text);
    var bytes = new Uint8Array(decoded.length);
    for (var i = 0; i < decoded.length; ++i) {
        bytes[i] = decoded.charCodeAt(i);
    }
    return bytes;
}
