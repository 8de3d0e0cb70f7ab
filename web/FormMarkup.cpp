// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the form's 44 controls as the page's markup, and their places, colours and fonts as
// style rules, from the form table: the walk the page once did in the browser, done when the page
// is built, so that the browser paints the window before any script runs. The page's security
// policy allows no style attribute, hence the rules. Run under Node at build time.

#include "PhoneArrangement.h"

#include "drill/Errors.h"
#include "form/ClearButtonDescription.h"
#include "form/MainFormTable.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

using form::Kind;

std::string escaped(std::u16string_view text)
{
    std::string out;
    for (const char c : drill::toUtf8(text)) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string escaped(std::string_view ascii)
{
    return escaped(std::u16string(ascii.begin(), ascii.end()));
}

std::string cssColour(form::Colour colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(form::classicRgb(colour)));
    return text;
}

std::string formSelector()
{
    return "#" + std::string(form::formName);
}

std::string pixels(int value)
{
    return std::to_string(value) + "px";
}

std::string_view kindClass(Kind kind)
{
    static constexpr std::string_view classes[] = {"groupbox", "panel", "label",
                                                   "button",   "radio", "edit"};
    return classes[static_cast<int>(kind)];
}

// One element of the markup: its tag, its attributes and its text or children.
struct Element {
    std::string tag;
    std::string attributes;
    std::string text;
    std::vector<std::size_t> children;
};

class Markup {
public:
    std::size_t create(std::string_view tag, std::size_t parent)
    {
        elements_.push_back({std::string(tag), {}, {}, {}});
        const std::size_t element = elements_.size() - 1;
        if (parent != none) {
            elements_[parent].children.push_back(element);
        } else {
            roots_.push_back(element);
        }
        return element;
    }
    void setAttribute(std::size_t element, std::string_view name, std::string_view value)
    {
        elements_[element].attributes += " " + std::string(name) + "=\"" + escaped(value) + "\"";
    }
    void setAttribute(std::size_t element, std::string_view name, std::u16string_view value)
    {
        elements_[element].attributes += " " + std::string(name) + "=\"" + escaped(value) + "\"";
    }
    void setFlag(std::size_t element, std::string_view name)
    {
        elements_[element].attributes += " " + std::string(name);
    }
    void setText(std::size_t element, std::u16string_view text)
    {
        elements_[element].text = escaped(text);
    }
    std::string html() const
    {
        std::string out;
        for (const std::size_t root : roots_) {
            write(out, root);
            out += "\n";
        }
        return out;
    }

    static constexpr std::size_t none = std::size_t(-1);

private:
    void write(std::string &out, std::size_t index) const
    {
        const Element &element = elements_[index];
        out += "<" + element.tag + element.attributes + ">";
        if (element.tag == "input") {
            return;
        }
        out += element.text;
        for (const std::size_t child : element.children) {
            write(out, child);
        }
        out += "</" + element.tag + ">";
    }

    std::vector<Element> elements_;
    std::vector<std::size_t> roots_;
};

std::string rule(std::string_view selector, const std::vector<std::string> &declarations)
{
    std::string out = std::string(selector) + " {";
    for (const std::string &declaration : declarations) {
        out += " " + declaration + ";";
    }
    return out + " }\n";
}

void writeControl(Markup &markup, std::string &css, std::vector<std::size_t> &boxes,
                  std::size_t index)
{
    const form::Control &control = form::controls[index];
    const std::size_t parent =
        control.parent == form::formName ? Markup::none : boxes[form::indexOf(control.parent)];
    static constexpr std::string_view tags[] = {"fieldset", "div",   "label",
                                                "button",   "label", "input"};
    const std::size_t box = markup.create(tags[static_cast<int>(control.kind)], parent);
    boxes[index] = box;
    std::size_t element = box;

    markup.setAttribute(box, "data-control", control.name);
    markup.setAttribute(box, "class", kindClass(control.kind));
    std::vector<std::string> style = {
        "left: " + pixels(control.left), "top: " + pixels(control.top),
        "width: " + pixels(control.width), "height: " + pixels(control.height)};
    if (control.colour != form::Colour::parent) {
        style.push_back("background-color: " + cssColour(control.colour));
    }
    style.push_back("font-size: " + pixels(control.font.pixelHeight));
    style.push_back("color: " + cssColour(control.font.colour));
    css += rule(formSelector() + " [data-control=\"" + std::string(control.name) + "\"]", style);

    switch (control.kind) {
    case Kind::groupBox:
        markup.setText(markup.create("legend", box), control.caption);
        break;
    case Kind::panel:
        break;
    case Kind::label:
        markup.setText(box, control.caption);
        for (const form::LabelFor &buddy : form::editLabels) {
            if (buddy.label == control.name) {
                markup.setAttribute(box, "for", buddy.edit);
            }
        }
        break;
    case Kind::button:
        markup.setAttribute(box, "type", "button");
        markup.setText(box, control.caption);
        if (const std::u16string clears = form::clearButtonDescription(control.onClick);
            !clears.empty()) {
            markup.setAttribute(box, "aria-description", clears);
        }
        break;
    case Kind::radioButton:
        // The box is the label around the circle and the caption, which names the input.
        element = markup.create("input", box);
        markup.setAttribute(element, "type", "radio");
        markup.setAttribute(element, "name", control.parent);
        if (control.checked) {
            markup.setFlag(element, "checked");
        }
        markup.setText(markup.create("span", box), control.caption);
        break;
    case Kind::edit:
        markup.setAttribute(box, "type", "text");
        markup.setAttribute(box, "autocomplete", "off");
        // A phone's keyboard must neither correct nor capitalise a number. Every box may hold a
        // negative number, and iOS's numeric and decimal pads have no minus sign: the text
        // keyboard, whose number row has one on Android and iOS alike.
        markup.setAttribute(box, "inputmode", "text");
        markup.setAttribute(box, "autocapitalize", "off");
        markup.setAttribute(box, "autocorrect", "off");
        markup.setAttribute(box, "spellcheck", "false");
        break;
    }
    markup.setAttribute(element, "id", control.name);
    if (control.name == form::startingTabCycle.front()) {
        // The browser puts the focus there as it first draws the window, before any script
        // and without one laying the page out early.
        markup.setFlag(element, "autofocus");
    }
}

std::string controlSelector(std::string_view name)
{
    return name == form::formName
               ? formSelector()
               : formSelector() + " [data-control=\"" + std::string(name) + "\"]";
}

// The phone's arrangement: each container a grid, each control in its cell at the phone's
// sizes, overriding the table's places above it.
std::string phoneRules()
{
    const std::string gap = pixels(page::phoneGapPixels);
    std::string css;
    for (const page::PhoneGrid &grid : page::phoneGrids) {
        const bool isForm = grid.container == form::formName;
        const std::string top = isForm ? gap : pixels(page::phoneCaptionLinePixels);
        std::vector<std::string> style = {"display: grid",
                                          "grid-template-columns: " + std::string(grid.columns),
                                          "grid-template-rows: " + std::string(grid.rows),
                                          "gap: " + gap, "padding: " + top + " " + gap + " " + gap};
        if (isForm) {
            style.insert(style.end(), {"width: auto", "height: auto"});
        }
        css += "    " + rule(controlSelector(grid.container), style);
    }
    for (const page::PhoneCell &cell : page::phoneCells) {
        const form::Control &control = *form::find(cell.name);
        std::vector<std::string> style = {
            // In the flow of its parent's grid, and still the frame of its own caption.
            "position: relative",
            "left: 0",
            "top: 0",
            "width: 100%",
            "height: 100%",
            "min-width: 0",
            "grid-area: " + std::to_string(cell.row) + " / " + std::to_string(cell.column) +
                " / span " + std::to_string(cell.rowSpan) + " / span " +
                std::to_string(cell.columnSpan)};
        if (control.font.pixelHeight < page::phoneFontPixels) {
            style.push_back("font-size: " + pixels(page::phoneFontPixels));
        }
        css += "    " + rule(controlSelector(cell.name), style);
    }
    return "@media " + std::string(page::phoneMedia) + " {\n" + css + "}\n";
}

bool writeFile(const char *path, const std::string &contents)
{
    std::FILE *out = std::fopen(path, "wb");
    if (out == nullptr ||
        std::fwrite(contents.data(), 1, contents.size(), out) != contents.size() ||
        std::fclose(out) != 0) {
        std::fprintf(stderr, "torvi-form-markup: cannot write %s\n", path);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: torvi-form-markup OUTPUT.html OUTPUT.css\n");
        return 2;
    }
    std::string css = rule(formSelector(), {"width: " + pixels(form::clientWidth),
                                            "height: " + pixels(form::clientHeight),
                                            "background-color: " + cssColour(form::formColour),
                                            "color: " + cssColour(form::windowFont.colour),
                                            "font-size: " + pixels(form::windowFont.pixelHeight)});
    Markup markup;
    std::vector<std::size_t> boxes(form::controls.size(), Markup::none);
    for (std::size_t i = 0; i < form::controls.size(); ++i) {
        writeControl(markup, css, boxes, i);
    }
    css += phoneRules();
    return writeFile(argv[1], markup.html()) && writeFile(argv[2], css) ? 0 : 1;
}
