// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Dom.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>

// The JavaScript side keeps the elements in one array, index = handle; handle 0 is the form's
// client area. Everything here is plain DOM: getElementById, textContent, value, addEventListener.
// Bodies are one line each once the preprocessor has them, so every statement ends in ";".

// clang-format off
EM_JS(void, jsInit, (), {
    var root = document.getElementById("MForm");
    Module.torvi = {
        elements: [root],
        canvas: document.createElement("canvas").getContext("2d"),
        before: null,
        /* A box's text area, by handle: its size is the style sheet's, whatever its text, so
           that a box whose text has just changed is not laid out again to measure it. A resize
           or a zoom may change it. */
        areaWidths: {},
        str: function(pointer, length) {
            var first = pointer >> 1;
            var parts = [];
            for (var at = 0; at < length; at += 4096) {
                var end = Math.min(length, at + 4096);
                parts.push(String.fromCharCode.apply(null, HEAPU16.subarray(first + at, first + end)));
            }
            return parts.join("");
        },
        handleOf: function(element) {
            var handle = Module.torvi.elements.indexOf(element);
            return handle > 0 ? handle : -1;
        },
        /* Whether a message, laid out in lines broken between words only, would fit the
           screen broken anywhere as well: where a word is wider than its line, each of its
           lines takes as many as its width needs. Breaking a word wider than the screen
           anywhere costs the square of its length where its letters kern or join, seconds
           for a pasted page; such a message keeps its words whole and scrolls sideways. */
        wrapsOnScreen: function(dialog, text) {
            var range = document.createRange();
            range.selectNodeContents(text);
            var lines = range.getClientRects();
            var width = text.getBoundingClientRect().width;
            var height = 0;
            for (var i = 0; i < lines.length; i++) {
                height += Math.max(1, Math.ceil(lines[i].width / width)) * lines[i].height;
            }
            var chrome = dialog.getBoundingClientRect().height - text.getBoundingClientRect().height;
            var zoom = parseFloat(getComputedStyle(dialog).zoom) || 1;
            /* The dialog keeps a margin of 2em and 6 pixels to the viewport. */
            return chrome + height <= innerHeight - (2 * 11 + 6) * zoom;
        }
    };
    /* Where the style sheet cannot divide lengths, the window's scale to a narrow screen is
       set from here. */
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
        Module.torvi.areaWidths = {};
    });
    var dialogs = document.querySelectorAll("dialog");
    for (var i = 0; i < dialogs.length; i++) {
        (function(dialog) {
            /* Finished at once when closed, so that a key that follows already meets the form
               as the closing left it. */
            var finish = function() {
                if (!dialog.torviOpen) {
                    return;
                }
                dialog.torviOpen = false;
                if (dialog.open) {
                    dialog.close();
                }
                var before = Module.torvi.before;
                Module.torvi.before = null;
                if (before && before.isConnected) {
                    before.focus();
                }
                _torviDialogClosed();
            };
            dialog.querySelector("button").addEventListener("click", finish);
            dialog.addEventListener("cancel", function(event) {
                event.preventDefault();
                finish();
            });
            /* Closed some other way. The event comes later than the closing: by then the
               dialog may be open again for the next message, which this is not about. */
            dialog.addEventListener("close", function() {
                if (!dialog.open) {
                    finish();
                }
            });
        })(dialogs[i]);
    }
});

EM_JS(int, jsFind, (const char *id, int idLength), {
    var t = Module.torvi;
    var element = document.getElementById(UTF8ToString(id, idLength));
    if (!element) {
        return -1;
    }
    t.elements.push(element);
    return t.elements.length - 1;
});

EM_JS(void, jsSetStyle, (int handle, const char *property, int propertyLength, const char *value,
                         int valueLength), {
    Module.torvi.elements[handle].style.setProperty(UTF8ToString(property, propertyLength),
                                                    UTF8ToString(value, valueLength));
});

EM_JS(int, jsTextLength, (int handle), {
    return Module.torvi.elements[handle].textContent.length;
});

EM_JS(void, jsCopyText, (int handle, char16_t *out), {
    var text = Module.torvi.elements[handle].textContent;
    for (var i = 0; i < text.length; i++) {
        HEAPU16[(out >> 1) + i] = text.charCodeAt(i);
    }
});

EM_JS(void, jsSetValue, (int handle, const char16_t *text, int length), {
    var t = Module.torvi;
    t.elements[handle].value = t.str(text, length);
});

EM_JS(void, jsSetText, (int handle, const char16_t *text, int length), {
    var t = Module.torvi;
    t.elements[handle].textContent = t.str(text, length);
});

EM_JS(int, jsValueLength, (int handle), {
    return Module.torvi.elements[handle].value.length;
});

EM_JS(void, jsCopyValue, (int handle, char16_t *out), {
    var text = Module.torvi.elements[handle].value;
    for (var i = 0; i < text.length; i++) {
        HEAPU16[(out >> 1) + i] = text.charCodeAt(i);
    }
});

EM_JS(int, jsChecked, (int handle), {
    return Module.torvi.elements[handle].checked ? 1 : 0;
});

EM_JS(void, jsSetChecked, (int handle, int checked), {
    Module.torvi.elements[handle].checked = checked != 0;
});

EM_JS(void, jsFocus, (int handle, int selectAll), {
    var element = Module.torvi.elements[handle];
    element.focus();
    if (selectAll && element.select) {
        element.select();
    }
});

EM_JS(int, jsFocused, (), {
    return Module.torvi.handleOf(document.activeElement);
});

EM_JS(void, jsListenForClick, (int handle, int handler, int sender), {
    Module.torvi.elements[handle].addEventListener("click", function() {
        _torviInvoke(handler, sender);
    });
});

EM_JS(void, jsListenForInput, (int handle, int control), {
    Module.torvi.elements[handle].addEventListener("input", function() {
        _torviRefit(control);
    });
});

EM_JS(void, jsListenForKeys, (), {
    var keys = {Tab: 1, ArrowLeft: 2, ArrowUp: 3, ArrowRight: 4, ArrowDown: 5, Enter: 6};
    document.addEventListener("keydown", function(event) {
        var key = keys[event.key] || 0;
        var dialog = document.querySelector("dialog[open]");
        if (dialog) {
            /* OK is the default button. Pressed here, not by the browser, whose click would
               come after the focus is back on the form and click there too. */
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
        if (_torviKeyDown(Module.torvi.handleOf(document.activeElement), key, modifiers)) {
            event.preventDefault();
        }
    }, true);
});

EM_JS(double, jsTextWidth, (int handle, const char16_t *text, int length, int pixels), {
    var t = Module.torvi;
    t.canvas.font = pixels + "px " + getComputedStyle(t.elements[handle]).fontFamily;
    return t.canvas.measureText(t.str(text, length)).width;
});

EM_JS(int, jsTextAreaWidth, (int handle), {
    var t = Module.torvi;
    if (!(handle in t.areaWidths)) {
        var element = t.elements[handle];
        var style = getComputedStyle(element);
        t.areaWidths[handle] = Math.floor(element.clientWidth - parseFloat(style.paddingLeft) -
                                          parseFloat(style.paddingRight));
    }
    return t.areaWidths[handle];
});

EM_JS(void, jsShowDialog, (const char *id, int idLength, const char16_t *caption,
                           int captionLength, const char16_t *message, int messageLength), {
    var t = Module.torvi;
    var dialog = document.getElementById(UTF8ToString(id, idLength));
    document.getElementById(dialog.getAttribute("aria-labelledby")).textContent =
        t.str(caption, captionLength);
    var text = document.getElementById(dialog.getAttribute("aria-describedby"));
    text.textContent = t.str(message, messageLength);
    t.before = document.activeElement;
    dialog.torviOpen = true;
    /* Laid out first with its words whole, which costs the same for any text; only a message
       whose word is wider than its line is laid out again, broken anywhere, where it fits. */
    dialog.classList.add("unbroken");
    dialog.showModal();
    if (text.scrollWidth > text.clientWidth && t.wrapsOnScreen(dialog, text)) {
        dialog.classList.remove("unbroken");
    }
    dialog.querySelector("button").focus();
});
EM_JS(void, jsLayOutDialog, (const char *id, int idLength, const char16_t *caption,
                             int captionLength, const char16_t *message, int messageLength), {
    var t = Module.torvi;
    var dialog = document.getElementById(UTF8ToString(id, idLength));
    if (dialog.open) {
        return;
    }
    var captionBox = document.getElementById(dialog.getAttribute("aria-labelledby"));
    var textBox = document.getElementById(dialog.getAttribute("aria-describedby"));
    var before = [captionBox.textContent, textBox.textContent];
    captionBox.textContent = t.str(caption, captionLength);
    textBox.textContent = t.str(message, messageLength);
    /* Shown, laid out and hidden again within one task: no frame is drawn in between. */
    dialog.classList.add("laidOutAhead");
    void dialog.offsetWidth;
    dialog.classList.remove("laidOutAhead");
    captionBox.textContent = before[0];
    textBox.textContent = before[1];
});

EM_JS(void, jsWarmUpWhenIdle, (), {
    var warm = function() {
        _torviWarmUp();
    };
    if (typeof requestIdleCallback === "function") {
        requestIdleCallback(warm, {timeout: 2000});
    } else {
        setTimeout(warm, 100);
    }
});
// clang-format on

namespace dom {

namespace {

int size(std::string_view text)
{
    return static_cast<int>(text.size());
}
int size(std::u16string_view text)
{
    return static_cast<int>(text.size());
}

} // namespace

void start()
{
    jsInit();
}

Handle find(std::string_view id)
{
    return jsFind(id.data(), size(id));
}

void setStyle(Handle element, std::string_view property, std::string_view value)
{
    jsSetStyle(element, property.data(), size(property), value.data(), size(value));
}

void setPixels(Handle element, std::string_view property, int pixels)
{
    setStyle(element, property, std::to_string(pixels) + "px");
}

std::u16string text(Handle element)
{
    std::u16string result(static_cast<std::size_t>(jsTextLength(element)), u'\0');
    jsCopyText(element, result.data());
    return result;
}

void setText(Handle element, std::u16string_view text)
{
    jsSetText(element, text.data(), size(text));
}

void setValue(Handle element, std::u16string_view text)
{
    jsSetValue(element, text.data(), size(text));
}

std::u16string value(Handle element)
{
    std::u16string result(static_cast<std::size_t>(jsValueLength(element)), u'\0');
    jsCopyValue(element, result.data());
    return result;
}

bool checked(Handle element)
{
    return jsChecked(element) != 0;
}

void setChecked(Handle element, bool checked)
{
    jsSetChecked(element, checked ? 1 : 0);
}

void focus(Handle element, bool selectAll)
{
    jsFocus(element, selectAll ? 1 : 0);
}

Handle focused()
{
    return jsFocused();
}

void listenForClick(Handle element, int handler, int sender)
{
    jsListenForClick(element, handler, sender);
}

void listenForInput(Handle element, int control)
{
    jsListenForInput(element, control);
}

void listenForKeys()
{
    jsListenForKeys();
}

double textWidth(Handle element, std::u16string_view text, int pixels)
{
    return jsTextWidth(element, text.data(), size(text), pixels);
}

int textAreaWidth(Handle element)
{
    return jsTextAreaWidth(element);
}

void showDialog(std::string_view id, std::u16string_view caption, std::u16string_view message)
{
    jsShowDialog(id.data(), size(id), caption.data(), size(caption), message.data(), size(message));
}

void layOutDialog(std::string_view id, std::u16string_view caption, std::u16string_view message)
{
    jsLayOutDialog(id.data(), size(id), caption.data(), size(caption), message.data(),
                   size(message));
}

void warmUpWhenIdle()
{
    jsWarmUpWhenIdle();
}

} // namespace dom
