// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Calculation.h"

#include "Errors.h"
#include "TextToInteger.h"

#include <stdexcept> // std::invalid_argument

namespace drill {

std::int64_t calculate(Operation operation, std::int32_t left, std::int32_t right)
{
    // Every 32-bit sum, difference, product and quotient fits in 64 bits.
    const std::int64_t a = left;
    const std::int64_t b = right;
    switch (operation) {
    case Operation::addition:
        return a + b;
    case Operation::subtraction:
        return a - b;
    case Operation::multiplication:
        return a * b;
    case Operation::division:
        if (b == 0) {
            throw EDivByZero();
        }
        return a / b;
    }
    throw std::invalid_argument("unknown operation code");
}

std::int64_t computeExpectedResult(DrillState &state, const CheckedOperations &checked,
                                   std::u16string_view sayi1Text, std::u16string_view sayi2Text)
{
    if (checked.topla) {
        state.Islem = static_cast<std::uint8_t>(Operation::addition);
    }
    if (checked.cikar) {
        state.Islem = static_cast<std::uint8_t>(Operation::subtraction);
    }
    if (checked.carp) {
        state.Islem = static_cast<std::uint8_t>(Operation::multiplication);
    }
    if (checked.bol) {
        state.Islem = static_cast<std::uint8_t>(Operation::division);
    }
    state.Sayi1 = strToIntDef(sayi1Text, 0);
    state.Sayi2 = strToIntDef(sayi2Text, 0);
    state.Sonuc = calculate(static_cast<Operation>(state.Islem), state.Sayi1, state.Sayi2);
    return state.Sonuc;
}

} // namespace drill
