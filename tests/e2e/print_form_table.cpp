// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the window and its 44 controls as a screen reader should find them, one per line in
// creation order, tab-separated in UTF-8: name, kind, parent, spoken name. The spoken name is
// the caption; for an edit box its label's caption; for the captionless panel its given name.
// The first line is the window itself, with its caption.

#include "form/MainFormTable.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

std::string utf8(std::u16string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size()) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

const char *kindName(form::Kind kind)
{
    switch (kind) {
    case form::Kind::groupBox:
        return "groupBox";
    case form::Kind::panel:
        return "panel";
    case form::Kind::label:
        return "label";
    case form::Kind::button:
        return "button";
    case form::Kind::radioButton:
        return "radioButton";
    case form::Kind::edit:
        return "edit";
    }
    return "";
}

std::u16string_view spokenName(const form::Control &control)
{
    if (control.kind == form::Kind::panel) {
        return form::panelSpokenName;
    }
    for (const form::LabelFor &pair : form::editLabels) {
        if (pair.edit == control.name) {
            return form::find(pair.label)->caption;
        }
    }
    return control.caption;
}

void printRow(std::string_view name, std::string_view kind, std::string_view parent,
              std::u16string_view spoken)
{
    std::printf("%.*s\t%.*s\t%.*s\t%s\n", int(name.size()), name.data(), int(kind.size()),
                kind.data(), int(parent.size()), parent.data(), utf8(spoken).c_str());
}

} // namespace

int main()
{
    printRow(form::formName, "form", "", form::formCaption);
    for (const form::Control &control : form::controls) {
        printRow(control.name, kindName(control.kind), control.parent, spokenName(control));
    }
    return 0;
}
