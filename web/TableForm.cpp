// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TableForm.h"

#include "PageElements.h"

#include "drill/Errors.h"
#include "drill/FittingFont.h"
#include "form/SpokenBoxValue.h"

#include <algorithm>
#include <cmath> // std::ceil

namespace {

using form::Kind;

std::u16string ascii(std::string_view text)
{
    return {text.begin(), text.end()};
}

} // namespace

TTableForm::TTableForm(ApplicationServices &application) : application_(application)
{
    // The page's markup already holds the controls, written from the same table when the page
    // was built; here each is found and bound to its handler.
    for (std::size_t i = 0; i < form::controls.size(); ++i) {
        bindControl(i);
    }
    spoken_ = dom::find(page::liveRegionId);
    if (spoken_ < 0) {
        throw drill::Exception(u"No live region on the page");
    }
}

dom::Handle TTableForm::control(std::string_view name) const
{
    const std::size_t index = form::indexOf(name);
    if (index == form::controls.size()) {
        throw drill::Exception(u"No control " + ascii(name));
    }
    return elements_[index];
}

std::size_t TTableForm::rowOf(dom::Handle element) const
{
    return std::size_t(std::find(elements_.begin(), elements_.end(), element) - elements_.begin());
}

void TTableForm::bindControl(std::size_t index)
{
    const form::Control &row = form::controls[index];
    const dom::Handle element = dom::find(row.name);
    if (element < 0) {
        throw drill::Exception(u"No control " + ascii(row.name) + u" on the page");
    }
    elements_[index] = element;
    if (form::isLargeBox(row)) {
        dom::listenForInput(element, static_cast<int>(index));
    }
    if (row.onClick != form::Handler::none) {
        dom::listenForClick(element, static_cast<int>(row.onClick), static_cast<int>(index));
    }
}

void TTableForm::click(form::Handler handler, Sender sender)
{
    dispatchClick(handler, sender);
    const std::string_view box = form::boxWrittenBy(handler);
    if (!box.empty()) {
        dom::setText(spoken_, form::spokenBoxValue(box, dom::value(control(box))));
    }
}

void TTableForm::setEditText(dom::Handle edit, std::u16string_view text)
{
    // Writing the same text would still move the caret and drop the selection.
    if (dom::value(edit) != text) {
        dom::setValue(edit, text);
    }
    refit(rowOf(edit));
}

void TTableForm::refit(std::size_t control)
{
    if (control >= form::controls.size() || !form::isLargeBox(form::controls[control])) {
        return;
    }
    const dom::Handle edit = elements_[control];
    dom::setPixels(edit, "font-size", fittingPixels(control, dom::value(edit)));
}

int TTableForm::fittingPixels(std::size_t control, std::u16string_view text) const
{
    const dom::Handle edit = elements_[control];
    const int available = dom::textAreaWidth(edit);
    const auto measure = [edit](std::u16string_view shown, int size) {
        return static_cast<int>(std::ceil(dom::textWidth(edit, shown, size)));
    };
    // The page's measure costs the length of what it measures at every size, so a long text is
    // judged by its beginning where that alone is too wide.
    return drill::fittingFontPixels(
        text, available, [available, &measure](std::u16string_view shown, int size) {
            return drill::widthJudgedByBeginning(shown, size, available, measure);
        });
}

std::u16string TTableForm::warmUp()
{
    // Read as a check reads them.
    for (std::size_t i = 0; i < form::controls.size(); ++i) {
        if (form::controls[i].kind == Kind::radioButton) {
            static_cast<void>(dom::checked(elements_[i]));
        } else if (form::controls[i].kind == Kind::edit) {
            static_cast<void>(dom::value(elements_[i]));
        }
    }
    RehearsedCheck check = rehearseCheck();
    for (std::size_t i = 0; i < form::controls.size(); ++i) {
        if (form::isLargeBox(form::controls[i])) {
            static_cast<void>(fittingPixels(i, check.result));
        }
    }
    return std::move(check.message);
}
