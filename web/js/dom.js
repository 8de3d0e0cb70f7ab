// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's side of the element bridge (web/Dom.h), a library that emscripten links in: the
// elements in one array, index = handle, handle 0 the form's client area. Everything here is
// plain DOM: getElementById, textContent, value, addEventListener.

mergeInto(LibraryManager.library, {
    $torvi: {
        elements: [],
        canvas: null,
        // A box's text area, by handle: its size is the style sheet's, whatever its text, so that
        // a box whose text has just changed is not laid out again to measure it. A resize or a
        // zoom may change it.
        areaWidths: {},
        // UTF-16 from the program's memory, in slices that fromCharCode takes whole.
        str: function(pointer, length) {
            var first = pointer >> 1;
            var parts = [];
            for (var at = 0; at < length; at += 4096) {
                var end = Math.min(length, at + 4096);
                parts.push(
                    String.fromCharCode.apply(null, HEAPU16.subarray(first + at, first + end)));
            }
            return parts.join("");
        },
        copy: function(text, out) {
            for (var i = 0; i < text.length; i++) {
                HEAPU16[(out >> 1) + i] = text.charCodeAt(i);
            }
        },
        // The text a box is about to hold, while it is fitted to it ahead (jsListenForInput).
        coming: null,
        valueOf: function(handle) {
            var element = torvi.elements[handle];
            var coming = torvi.coming;
            return coming !== null && coming.element === element ? coming.value : element.value;
        },
        handleOf: function(element) {
            var handle = torvi.elements.indexOf(element);
            return handle > 0 ? handle : -1;
        },
    },

    jsStart__deps: ["$torvi"],
    jsStart: function(formId, formIdLength) {
        torvi.elements = [document.getElementById(UTF8ToString(formId, formIdLength))];
        torvi.canvas = document.createElement("canvas").getContext("2d");
        // Where the style sheet cannot divide lengths, the window's scale to a narrow screen is
        // set from here.
        if (!CSS.supports("zoom", "calc(100vw / 1px)")) {
            var fit = function() {
                var html = document.documentElement;
                var style = getComputedStyle(html);
                var width = parseFloat(style.getPropertyValue("--client-width")) +
                            2 * parseFloat(style.getPropertyValue("--frame"));
                html.style.setProperty("--fit", String(Math.min(1, html.clientWidth / width)));
            };
            addEventListener("resize", fit);
            fit();
        }
        addEventListener("resize", function() {
            torvi.areaWidths = {};
        });
    },

    jsFind__deps: ["$torvi"],
    jsFind: function(id, idLength) {
        var element = document.getElementById(UTF8ToString(id, idLength));
        if (!element) {
            return -1;
        }
        torvi.elements.push(element);
        return torvi.elements.length - 1;
    },

    jsSetStyle__deps: ["$torvi"],
    jsSetStyle: function(handle, property, propertyLength, value, valueLength) {
        torvi.elements[handle].style.setProperty(UTF8ToString(property, propertyLength),
                                                 UTF8ToString(value, valueLength));
    },

    jsTextLength__deps: ["$torvi"],
    jsTextLength: function(handle) {
        return torvi.elements[handle].textContent.length;
    },

    jsCopyText__deps: ["$torvi"],
    jsCopyText: function(handle, out) {
        torvi.copy(torvi.elements[handle].textContent, out);
    },

    jsSetText__deps: ["$torvi"],
    jsSetText: function(handle, text, length) {
        torvi.elements[handle].textContent = torvi.str(text, length);
    },

    jsValueLength__deps: ["$torvi"],
    jsValueLength: function(handle) {
        return torvi.valueOf(handle).length;
    },

    jsCopyValue__deps: ["$torvi"],
    jsCopyValue: function(handle, out) {
        torvi.copy(torvi.valueOf(handle), out);
    },

    jsSetValue__deps: ["$torvi"],
    jsSetValue: function(handle, text, length) {
        torvi.elements[handle].value = torvi.str(text, length);
    },

    jsChecked__deps: ["$torvi"],
    jsChecked: function(handle) {
        return torvi.elements[handle].checked ? 1 : 0;
    },

    jsSetChecked__deps: ["$torvi"],
    jsSetChecked: function(handle, checked) {
        torvi.elements[handle].checked = checked != 0;
    },

    jsFocus__deps: ["$torvi"],
    jsFocus: function(handle, selectAll) {
        var element = torvi.elements[handle];
        element.focus();
        if (selectAll && element.select) {
            element.select();
        }
    },

    jsFocused__deps: ["$torvi"],
    jsFocused: function() {
        return torvi.handleOf(document.activeElement);
    },

    jsListenForClick__deps: ["$torvi"],
    jsListenForClick: function(handle, handler, sender) {
        torvi.elements[handle].addEventListener("click", function() {
            _torviInvoke(handler, sender);
        });
    },

    jsListenForInput__deps: ["$torvi"],
    jsListenForInput: function(handle, control) {
        var element = torvi.elements[handle];
        // An insertion is fitted to the text it makes before the browser lays that out, which it
        // does at once to show the caret: fitted afterwards, a long text would be laid out at the
        // old size and again at the new. The input event then finds the size already right.
        element.addEventListener("beforeinput", function(event) {
            if (!event.inputType.startsWith("insert") || typeof event.data !== "string" ||
                element.selectionStart === null) {
                return;
            }
            torvi.coming = {
                element: element,
                value: element.value.slice(0, element.selectionStart) + event.data +
                           element.value.slice(element.selectionEnd),
            };
            try {
                _torviRefit(control);
            } finally {
                torvi.coming = null;
            }
        });
        element.addEventListener("input", function() {
            _torviRefit(control);
        });
        // A phone turned round changes the arrangement, and with it the box's width.
        addEventListener("resize", function() {
            _torviRefit(control);
        });
    },

    jsListenForKeys__deps: ["$torvi"],
    jsListenForKeys: function() {
        var keys = {Tab: 1, ArrowLeft: 2, ArrowUp: 3, ArrowRight: 4, ArrowDown: 5, Enter: 6};
        document.addEventListener("keydown", function(event) {
            var key = keys[event.key] || 0;
            var dialog = document.querySelector("dialog[open]");
            if (dialog) {
                // OK is the default button. Pressed here, not by the browser, whose click would
                // come after the focus is back on the form and click there too.
                if (key === 6) {
                    event.preventDefault();
                    dialog.querySelector("button").click();
                }
                return;
            }
            if (key === 0 || event.isComposing) {
                return;
            }
            var modifiers = (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) |
                            (event.altKey ? 4 : 0) | (event.metaKey ? 8 : 0);
            if (_torviKeyDown(torvi.handleOf(document.activeElement), key, modifiers)) {
                event.preventDefault();
            }
        }, true);
    },

    jsTextWidth__deps: ["$torvi"],
    jsTextWidth: function(handle, text, length, pixels) {
        torvi.canvas.font = pixels + "px " + getComputedStyle(torvi.elements[handle]).fontFamily;
        return torvi.canvas.measureText(torvi.str(text, length)).width;
    },

    jsTextAreaWidth__deps: ["$torvi"],
    jsTextAreaWidth: function(handle) {
        if (!(handle in torvi.areaWidths)) {
            var element = torvi.elements[handle];
            var style = getComputedStyle(element);
            torvi.areaWidths[handle] =
                Math.floor(element.clientWidth - parseFloat(style.paddingLeft) -
                           parseFloat(style.paddingRight));
        }
        return torvi.areaWidths[handle];
    },

    jsWarmUpWhenIdle: function() {
        var warm = function() {
            _torviWarmUp();
        };
        if (typeof requestIdleCallback === "function") {
            requestIdleCallback(warm, {timeout: 2000});
        } else {
            setTimeout(warm, 100);
        }
    },
});
