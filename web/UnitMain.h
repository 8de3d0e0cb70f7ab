// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The drill page. Flow: the constructor finds the page's controls, which the page's markup holds
// as the form table gives them, and binds each click to the table's handler; a click reaches the
// handler through the application's guard; the handlers read the controls' texts, hand them to the
// window-free drill core and write texts back. An error a handler raises stops at the guard and is
// shown in the error box.

#include "Dom.h"

#include "drill/DrillState.h"
#include "form/MainFormTable.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

class TApplication;

// The keys the form moves the focus with or clicks with; the page passes them by these numbers.
enum class FormKey { tab = 1, left, up, right, down, enter };
enum KeyModifier : unsigned { shiftKey = 1, ctrlKey = 2, altKey = 4, metaKey = 8 };

class TMForm {
public:
    using Sender = const form::Control &;

    explicit TMForm(TApplication &application);
    TMForm(const TMForm &) = delete;
    TMForm &operator=(const TMForm &) = delete;

    // The expected result of the exercise on view, recorded in the drill state.
    std::int64_t Hesapla();

    void bDogruMuClick(Sender Sender);
    void PreSayilar1(Sender Sender);
    void PreSayilar2(Sender Sender);
    void ts1Click(Sender Sender);
    void ts2Click(Sender Sender);

    // Calls the handler as a click on the sender does.
    void click(form::Handler handler, Sender sender);
    // True when the form acted on the key, so that the browser must not.
    bool keyDown(dom::Handle focused, FormKey key, unsigned modifiers);
    // The large boxes' font follows their text.
    void refit(std::size_t control);
    // Goes once through what a check does, on scratch figures and with nothing on the page
    // changed, while the page is idle: WebAssembly compiles a function on its first call, and the
    // browser lays out a dialog's text for the first time, so the first real check pays neither.
    void warmUp();

private:
    static std::size_t indexOf(std::string_view name);
    dom::Handle element(std::string_view name) const { return elements_[indexOf(name)]; }
    void bindControl(std::size_t index);
    void setEditText(std::string_view name, std::u16string_view text);
    int fittingPixels(std::size_t control, std::u16string_view text) const;
    void appendFirstCharacterOfCaption(Sender sender, std::string_view edit);
    std::vector<std::size_t> tabCycle() const;
    std::vector<std::size_t> focusableSiblings(std::string_view parent) const;
    void focusControl(std::size_t index);
    int controlOf(dom::Handle focused) const;

    TApplication &application_;
    // The element of each control that holds its text, focus and state; for a radio button
    // that is the input inside its box.
    std::array<dom::Handle, form::controls.size()> elements_{};
};

// The drill state of this module, for the whole run.
extern drill::DrillState drillState;
extern TMForm *MForm;

void initializeUnitMain();
