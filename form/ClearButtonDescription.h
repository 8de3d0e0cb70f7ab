// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a screen reader says with a "C" button besides its name: both buttons are named "C", as
// their captions are, and only this tells the one that empties SAYI1 from the one that empties
// SAYI2. The same words on every form.

#include "form/MainFormTable.h"
#include "form/SpokenBoxValue.h"

#include <string>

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

} // namespace form
