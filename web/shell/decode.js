// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The WebAssembly is embedded in the script as base64. Declared after the loader's own decoder
// of that name, this one takes its place: the browser decodes the bytes in one call where it
// can, instead of a loop in the script over every byte while the page waits to start.
function intArrayFromBase64(text) {
    if (typeof Uint8Array.fromBase64 === "function") {
        return Uint8Array.fromBase64(text);
    }
    var decoded = atob(text);
    var bytes = new Uint8Array(decoded.length);
    for (var i = 0; i < decoded.length; ++i) {
        bytes[i] = decoded.charCodeAt(i);
    }
    return bytes;
}
