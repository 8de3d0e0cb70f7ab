// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a screen reader says with a "C" button besides its name: both buttons are named "C", as
// their captions are, and only this tells the one that empties SAYI1 from the one that empties
// SAYI2. The same words on every form.

#include "form/MainFormTable.h"
#include "form/SpokenBoxValue.h"

#include <string>
#include <string_view>

namespace form {

// "SAYI1 kutusunu boşaltır" for the first "C"; empty for a handler that empties no box.
inline std::u16string clearButtonDescription(Handler handler)
{
    if (handler != Handler::ts1Click && handler != Handler::ts2Click) {
        return {};
    }
    std::u16string description(spokenBoxName(boxWrittenBy(handler)));
    description += u" kutusunu bo\u015Falt\u0131r";
    return description;
}

// Between what a "C" does and its box's value where a form tells both in one description: a
// comma, which a screen reader reads as a short pause, not as a sentence of its own.
inline constexpr std::u16string_view descriptionJoin = u", ";

// The description of a button that writes an operand box, while the box holds `boxText`: a
// keypad key tells the box as it is ("SAYI1 12"), a "C" what it does and then the box ("SAYI1
// kutusunu boşaltır, SAYI1 boş"); empty for a button that writes no box.
inline std::u16string writingButtonDescription(Handler handler, std::u16string_view boxText)
{
    const std::string_view box = boxWrittenBy(handler);
    if (box.empty()) {
        return {};
    }
    std::u16string description = clearButtonDescription(handler);
    if (!description.empty()) {
        description += descriptionJoin;
    }
    description += spokenBoxValue(box, boxText);
    return description;
}

} // namespace form
