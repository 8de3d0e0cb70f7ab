// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the form table as JSON, for the page's build (its title, the manifest's name, the ids
// and the window's font) and for the browser tests, which hold the page against it. Run under Node
// at build time.

#include "PageElements.h"
#include "PhoneArrangement.h"

#include "drill/Errors.h"
#include "form/MainFormTable.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

std::string quoted(std::string_view utf8)
{
    std::string out = "\"";
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string quoted(std::u16string_view text)
{
    return quoted(drill::toUtf8(text));
}

std::string colour(form::Colour colour)
{
    if (colour == form::Colour::parent) {
        return "null";
    }
    char text[16];
    std::snprintf(text, sizeof text, "\"#%06X\"", static_cast<unsigned>(form::classicRgb(colour)));
    return text;
}

std::string_view kindName(form::Kind kind)
{
    static constexpr std::string_view names[] = {"groupBox", "panel",       "label",
                                                 "button",   "radioButton", "edit"};
    return names[static_cast<int>(kind)];
}

std::string_view handlerName(form::Handler handler)
{
    static constexpr std::string_view names[] = {"",         "PreSayilar1", "PreSayilar2",
                                                 "ts1Click", "ts2Click",    "bDogruMuClick"};
    return names[static_cast<int>(handler)];
}

std::string number(int value)
{
    return std::to_string(value);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: torvi-form-data OUTPUT.json\n");
        return 2;
    }
    std::string json = "{\n";
    json += "  \"formName\": " + quoted(form::formName) + ",\n";
    json += "  \"formCaption\": " + quoted(form::formCaption) + ",\n";
    json += "  \"applicationTitle\": " + quoted(form::applicationTitle) + ",\n";
    json += "  \"clientWidth\": " + number(form::clientWidth) + ",\n";
    json += "  \"clientHeight\": " + number(form::clientHeight) + ",\n";
    json += "  \"formColour\": " + colour(form::formColour) + ",\n";
    json += "  \"windowFontPixels\": " + number(form::windowFont.pixelHeight) + ",\n";
    json += "  \"liveRegionId\": " + quoted(page::liveRegionId) + ",\n";
    json += "  \"phoneMedia\": " + quoted(page::phoneMedia) + ",\n";
    json += "  \"touchTargetPixels\": " + number(page::touchTargetPixels) + ",\n";
    json += "  \"phoneFontPixels\": " + number(page::phoneFontPixels) + ",\n";
    json += "  \"controls\": [\n";
    for (std::size_t i = 0; i < form::controls.size(); ++i) {
        const form::Control &c = form::controls[i];
        json += "    {\"name\": " + quoted(c.name) + ", \"kind\": " + quoted(kindName(c.kind)) +
                ", \"parent\": " + quoted(c.parent) + ", \"left\": " + number(c.left) +
                ", \"top\": " + number(c.top) + ", \"width\": " + number(c.width) +
                ", \"height\": " + number(c.height) + ", \"caption\": " + quoted(c.caption) +
                ", \"background\": " + colour(c.colour) +
                ", \"fontPixels\": " + number(c.font.pixelHeight) +
                ", \"fontColour\": " + colour(c.font.colour) +
                ", \"tabOrder\": " + number(c.tabOrder) +
                ", \"tabStop\": " + (c.tabStop ? "true" : "false") +
                ", \"checked\": " + (c.checked ? "true" : "false") +
                ", \"onClick\": " + quoted(handlerName(c.onClick)) + "}" +
                (i + 1 < form::controls.size() ? ",\n" : "\n");
    }
    json += "  ],\n  \"editLabels\": {";
    for (std::size_t i = 0; i < form::editLabels.size(); ++i) {
        json += (i == 0 ? "" : ", ") + quoted(form::editLabels[i].edit) + ": " +
                quoted(form::editLabels[i].label);
    }
    json += "},\n  \"startingTabCycle\": [";
    for (std::size_t i = 0; i < form::startingTabCycle.size(); ++i) {
        json += (i == 0 ? "" : ", ") + quoted(form::startingTabCycle[i]);
    }
    json += "]\n}\n";

    std::FILE *out = std::fopen(argv[1], "wb");
    if (out == nullptr || std::fwrite(json.data(), 1, json.size(), out) != json.size() ||
        std::fclose(out) != 0) {
        std::fprintf(stderr, "torvi-form-data: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
