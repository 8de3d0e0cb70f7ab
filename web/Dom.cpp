// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Dom.h"

#include <string>

// In web/js/dom.js.
extern "C" {
void jsStart(const char *formId, int formIdLength);
int jsFind(const char *id, int idLength);
void jsSetStyle(int handle, const char *property, int propertyLength, const char *value,
                int valueLength);
int jsTextLength(int handle);
void jsCopyText(int handle, char16_t *out);
void jsSetText(int handle, const char16_t *text, int length);
int jsValueLength(int handle);
void jsCopyValue(int handle, char16_t *out);
void jsSetValue(int handle, const char16_t *text, int length);
int jsChecked(int handle);
void jsSetChecked(int handle, int checked);
void jsFocus(int handle, int selectAll);
int jsFocused();
void jsListenForClick(int handle, int handler, int sender);
void jsListenForInput(int handle, int control);
void jsListenForKeys();
double jsTextWidth(int handle, const char16_t *text, int length, int pixels);
int jsTextAreaWidth(int handle);
void jsWarmUpWhenIdle();
}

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

void start(std::string_view formId)
{
    jsStart(formId.data(), size(formId));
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

void warmUpWhenIdle()
{
    jsWarmUpWhenIdle();
}

} // namespace dom
