// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The element bridge: the few page operations the front-end needs, over elements known by a
// handle; its JavaScript is the library web/js/dom.js. Texts cross as UTF-16, the page's own
// text model, so nothing is converted on the way. Every text is set as text (textContent, value),
// never as markup.

#include <string>
#include <string_view>

namespace dom {

using Handle = int;

// Takes hold of the page's form, the element of that id (handle 0); before anything else.
void start(std::string_view formId);

// The page's element of that id, or -1 when it has none.
Handle find(std::string_view id);
void setStyle(Handle element, std::string_view property, std::string_view value);
void setPixels(Handle element, std::string_view property, int pixels);

// textContent: a caption.
std::u16string text(Handle element);
void setText(Handle element, std::u16string_view text);

// An input's value: the text of an edit box.
void setValue(Handle element, std::u16string_view text);
std::u16string value(Handle element);

bool checked(Handle element);
void setChecked(Handle element, bool checked);

// Gives the element the focus; an input's whole text is then selected when `selectAll`.
void focus(Handle element, bool selectAll);
// The focused element's handle, or -1 when it is none of ours.
Handle focused();

// A click on the element calls the handler with the sender; typing into an input refits it.
void listenForClick(Handle element, int handler, int sender);
void listenForInput(Handle element, int control);
// The form's keys go to the front-end before the browser acts on them.
void listenForKeys();

// Width in CSS pixels of the text in the element's font family at the pixel size, and the width
// an input has for its text.
double textWidth(Handle element, std::u16string_view text, int pixels);
int textAreaWidth(Handle element);

// Calls torviWarmUp once, when the page is first idle.
void warmUpWhenIdle();

} // namespace dom
