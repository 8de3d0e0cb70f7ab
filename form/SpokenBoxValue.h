// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a screen reader is told after a keypad key or a "C" button has acted, the focus staying
// on the button: the box it wrote, by the box's spoken name, and the box's new text. A sighted
// pupil sees the number grow; this is the same news for one who cannot.

#include "form/MainFormTable.h"

#include <string>
#include <string_view>

namespace form {

// Said in place of a box's text when it holds none.
inline constexpr std::u16string_view emptyBoxSpoken = u"bo\u015F";

// The operand box that a keypad key or a "C" button writes; empty for every other handler.
constexpr std::string_view boxWrittenBy(Handler handler)
{
    switch (handler) {
    case Handler::PreSayilar1:
    case Handler::ts1Click:
        return "eSayi1";
    case Handler::PreSayilar2:
    case Handler::ts2Click:
        return "eSayi2";
    default:
        return {};
    }
}

// The spoken name of an edit box: the caption of the label that names it; empty for a name
// that is no labelled box.
constexpr std::u16string_view spokenBoxName(std::string_view edit)
{
    for (const LabelFor &pair : editLabels) {
        if (pair.edit == edit) {
            return find(pair.label)->caption;
        }
    }
    return {};
}

// "SAYI1 12" after a key of the first keypad made it 12; "SAYI1 boş" once its "C" emptied it.
inline std::u16string spokenBoxValue(std::string_view edit, std::u16string_view text)
{
    std::u16string spoken(spokenBoxName(edit));
    spoken += u' ';
    spoken += text.empty() ? emptyBoxSpoken : text;
    return spoken;
}

} // namespace form
