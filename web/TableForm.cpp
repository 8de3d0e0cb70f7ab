// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TableForm.h"

#include "drill/Calculation.h"
#include "drill/DrillState.h"
#include "drill/Errors.h"
#include "drill/FittingFont.h"
#include "drill/IntegerToText.h"
#include "drill/Verdict.h"
#include "form/SpokenBoxValue.h"

#include <algorithm>
#include <cmath>    // std::ceil
#include <iterator> // std::back_inserter

namespace {

using form::Kind;

std::u16string ascii(std::string_view text)
{
    return {text.begin(), text.end()};
}

bool hasLargeFont(const form::Control &control)
{
    return control.font.pixelHeight == form::largeFont.pixelHeight;
}

} // namespace

TTableForm::TTableForm()
{
    // The page's markup already holds the controls, written from the same table when the page
    // was built; here each is found and bound to its handler.
    for (std::size_t i = 0; i < form::controls.size(); ++i) {
        bindControl(i);
    }
    spoken_ = dom::find("spoken");
    if (spoken_ < 0) {
        throw drill::Exception(u"No live region on the page");
    }
}

std::size_t TTableForm::indexOf(std::string_view name)
{
    const std::size_t index = form::indexOf(name);
    if (index == form::controls.size()) {
        throw drill::Exception(u"No control " + ascii(name));
    }
    return index;
}

void TTableForm::bindControl(std::size_t index)
{
    const form::Control &control = form::controls[index];
    const dom::Handle element = dom::find(control.name);
    if (element < 0) {
        throw drill::Exception(u"No control " + ascii(control.name) + u" on the page");
    }
    elements_[index] = element;
    if (control.kind == Kind::edit && hasLargeFont(control)) {
        dom::listenForInput(element, static_cast<int>(index));
    }
    if (control.onClick != form::Handler::none) {
        dom::listenForClick(element, static_cast<int>(control.onClick), static_cast<int>(index));
    }
}

void TTableForm::click(form::Handler handler, Sender sender)
{
    dispatchClick(handler, sender);
    const std::string_view box = form::boxWrittenBy(handler);
    if (!box.empty()) {
        dom::setText(spoken_, form::spokenBoxValue(box, dom::value(element(box))));
    }
}

void TTableForm::setEditText(std::string_view name, std::u16string_view text)
{
    // Writing the same text would still move the caret and drop the selection.
    const dom::Handle edit = element(name);
    if (dom::value(edit) != text) {
        dom::setValue(edit, text);
    }
    if (hasLargeFont(form::controls[indexOf(name)])) {
        refit(indexOf(name));
    }
}

void TTableForm::refit(std::size_t control)
{
    if (control >= form::controls.size() || !hasLargeFont(form::controls[control])) {
        return;
    }
    const dom::Handle edit = elements_[control];
    dom::setPixels(edit, "font-size", fittingPixels(control, dom::value(edit)));
}

int TTableForm::fittingPixels(std::size_t control, std::u16string_view text) const
{
    const dom::Handle edit = elements_[control];
    const int available = dom::textAreaWidth(edit);
    return drill::fittingFontPixels(
        text, available, [edit, available](std::u16string_view shown, int size) {
            // A long text is judged by its beginning where that alone is too wide, so that a
            // pasted page of digits costs a few short measurements per size, not the whole
            // text at each of them. The margin of a character covers a cut cluster or a
            // kerning pair at the cut.
            constexpr std::size_t beginning = 64;
            if (shown.size() > beginning) {
                std::size_t cut = beginning;
                if (shown[cut - 1] >= 0xD800 && shown[cut - 1] <= 0xDBFF) {
                    --cut;
                }
                const double width = dom::textWidth(edit, shown.substr(0, cut), size);
                if (width > available + size) {
                    return static_cast<int>(std::ceil(width));
                }
            }
            return static_cast<int>(std::ceil(dom::textWidth(edit, shown, size)));
        });
}

void TTableForm::warmUp(std::u16string_view verdictCaption)
{
    drill::DrillState scratch;
    // Read as a check reads them, but worked on fixed figures that cannot fail.
    for (const std::string_view name : {"rTopla", "rCikar", "rCarp", "rBol"}) {
        static_cast<void>(dom::checked(element(name)));
    }
    for (const std::string_view name : {"eSayi1", "eSayi2", "eCevap"}) {
        static_cast<void>(dom::value(element(name)));
    }
    const std::u16string shown = drill::intToStr(drill::computeExpectedResult(
        scratch, drill::CheckedOperations{true, false, false, false}, u"12", u"3"));
    static_cast<void>(fittingPixels(indexOf("eSonuc"), shown));
    const drill::Verdict verdict = drill::judgeAnswer(u"15", shown);
    drill::countVerdict(scratch, verdict);
    static_cast<void>(drill::intToStr(scratch.DogruSayisi));
    dom::layOutDialog("verdict", verdictCaption, drill::verdictMessage(u"15", verdict));
}

std::vector<std::size_t> TTableForm::tabCycle() const
{
    std::vector<std::size_t> stops;
    for (const std::size_t row : form::tabSequence) {
        // The selected radio button is its group's only tab stop.
        const bool radio = form::controls[row].kind == Kind::radioButton;
        if (radio ? dom::checked(elements_[row]) : form::controls[row].tabStop) {
            stops.push_back(row);
        }
    }
    return stops;
}

std::vector<std::size_t> TTableForm::focusableSiblings(std::string_view parent) const
{
    std::vector<std::size_t> siblings;
    std::copy_if(form::tabSequence.begin(), form::tabSequence.end(), std::back_inserter(siblings),
                 [parent](std::size_t row) { return form::controls[row].parent == parent; });
    return siblings;
}

void TTableForm::focusControl(std::size_t index)
{
    // Reached by the keyboard, an edit box selects its whole text.
    dom::focus(elements_[index], form::controls[index].kind == Kind::edit);
}

int TTableForm::controlOf(dom::Handle focused) const
{
    const auto found = std::find(elements_.begin(), elements_.end(), focused);
    return found == elements_.end() ? -1 : static_cast<int>(found - elements_.begin());
}

bool TTableForm::keyDown(dom::Handle focused, FormKey key, unsigned modifiers)
{
    const int index = focused < 0 ? -1 : controlOf(focused);
    const form::Control *control = index < 0 ? nullptr : &form::controls[std::size_t(index)];

    switch (key) {
    case FormKey::tab: {
        if ((modifiers & (ctrlKey | altKey | metaKey)) != 0) {
            return false;
        }
        const bool forward = (modifiers & shiftKey) == 0;
        const std::vector<std::size_t> cycle = tabCycle();
        if (cycle.empty()) {
            return false;
        }
        const auto at = std::find(cycle.begin(), cycle.end(), std::size_t(index));
        std::size_t next = forward ? 0 : cycle.size() - 1;
        if (at != cycle.end()) {
            const std::size_t position = std::size_t(at - cycle.begin());
            next = (position + (forward ? 1 : cycle.size() - 1)) % cycle.size();
        }
        focusControl(cycle[next]);
        return true;
    }
    case FormKey::left:
    case FormKey::up:
    case FormKey::right:
    case FormKey::down: {
        // On a button the arrows move among its siblings whatever Shift or Ctrl say; in an edit
        // box they move the caret.
        if (control == nullptr || (modifiers & altKey) != 0 ||
            (control->kind != Kind::button && control->kind != Kind::radioButton)) {
            return false;
        }
        const bool forward = key == FormKey::right || key == FormKey::down;
        const std::vector<std::size_t> siblings = focusableSiblings(control->parent);
        const auto at = std::find(siblings.begin(), siblings.end(), std::size_t(index));
        if (at == siblings.end() || siblings.size() < 2) {
            return true;
        }
        const std::size_t position = std::size_t(at - siblings.begin());
        const std::size_t target =
            siblings[(position + (forward ? 1 : siblings.size() - 1)) % siblings.size()];
        focusControl(target);
        if (form::controls[target].kind == Kind::radioButton) {
            dom::setChecked(elements_[target], true);
        }
        return true;
    }
    case FormKey::enter:
        // Enter clicks the focused push button and nothing else: no button is the default.
        if (control == nullptr || control->kind == Kind::edit) {
            return false;
        }
        if (control->kind == Kind::button && modifiers == 0) {
            click(control->onClick, *control);
        }
        return true;
    }
    return false;
}
