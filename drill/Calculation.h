// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DrillState.h"

#include <cstdint>
#include <string_view>

namespace drill {

// Values of DrillState::Islem.
enum class Operation : std::uint8_t {
    addition = 0,
    subtraction = 1,
    multiplication = 2,
    division = 3,
};

// Which of the four operation buttons report checked, in the order they are read.
struct CheckedOperations {
    bool topla = false;
    bool cikar = false;
    bool carp = false;
    bool bol = false;
};

// The exact result: no operation wraps. Division truncates toward zero; a divisor of 0 throws
// EDivByZero.
std::int64_t calculate(Operation operation, std::int32_t left, std::int32_t right);

// One computation of an exercise: records the operation (the last checked one wins, none
// checked keeps the previous one) and both operands, then the result, which it returns. A failed
// division throws before the result is recorded.
std::int64_t computeExpectedResult(DrillState &state, const CheckedOperations &checked,
                                   std::u16string_view sayi1Text, std::u16string_view sayi2Text);

} // namespace drill
