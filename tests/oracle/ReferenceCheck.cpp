// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReferenceCheck.h"

#include "ReferenceConversion.h"
#include "Wide.h"

#include <cinttypes> // PRId64
#include <cstdio>    // std::snprintf
#include <limits>
#include <stdexcept> // std::logic_error

namespace oracle {

namespace {

// Typed with the letters themselves, so that they are not a copy of anyone's escapes.
constexpr std::u16string_view prefix = u"CEVABINIZ:";
constexpr std::u16string_view suffixRight = u" Tebrikler... İşlem Doğru!";
constexpr std::u16string_view suffixWrong = u" Maalesef... İşlem Yanlış!";
static_assert(prefix.size() == 10 && suffixRight.size() == 26 && suffixWrong.size() == 26);

bool sameCodeUnits(std::u16string_view a, std::u16string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

Int128 magnitude(Int128 value)
{
    return value < 0 ? -value : value;
}

// Truncation toward zero, built from the magnitudes rather than left to the division operator.
Int128 truncatedQuotient(Int128 dividend, Int128 divisor)
{
    const Int128 quotient = magnitude(dividend) / magnitude(divisor);
    return (dividend < 0) != (divisor < 0) ? -quotient : quotient;
}

std::int64_t toInt64(Int128 value)
{
    if (value > std::numeric_limits<std::int64_t>::max() ||
        value < std::numeric_limits<std::int64_t>::min()) {
        throw std::logic_error("a result outside 64 bits");
    }
    return static_cast<std::int64_t>(value);
}

} // namespace

std::u16string referenceDecimalText(std::int64_t value)
{
    char buffer[32];
    const int length = std::snprintf(buffer, sizeof buffer, "%" PRId64, value);
    return std::u16string(buffer, buffer + length);
}

CheckOutcome referenceCheck(const CheckRequest &request)
{
    CheckOutcome outcome;

    // Read in order, so the last checked button wins; none checked keeps the previous code.
    outcome.islem = request.previousIslem;
    const bool checked[4] = {request.topla, request.cikar, request.carp, request.bol};
    for (std::uint8_t code = 0; code < 4; ++code) {
        if (checked[code]) {
            outcome.islem = code;
        }
    }

    outcome.sayi1 = referenceTryStrToInt(request.sayi1Text).value_or(0);
    outcome.sayi2 = referenceTryStrToInt(request.sayi2Text).value_or(0);
    outcome.sonuc = request.previousSonuc;
    outcome.dogru = request.previousDogru;
    outcome.yanlis = request.previousYanlis;

    const Int128 a = outcome.sayi1;
    const Int128 b = outcome.sayi2;
    Int128 exact = 0;
    switch (outcome.islem) {
    case 0:
        exact = a + b;
        break;
    case 1:
        exact = a - b;
        break;
    case 2:
        exact = a * b;
        break;
    case 3:
        if (b == 0) {
            outcome.divisionFails = true;
            outcome.errorMessage = referenceDivByZeroMessage;
            return outcome;
        }
        exact = truncatedQuotient(a, b);
        break;
    default:
        throw std::logic_error("an operation code outside 0 to 3");
    }

    outcome.sonuc = toInt64(exact);
    outcome.resultText = referenceDecimalText(outcome.sonuc);
    outcome.right = sameCodeUnits(request.answer, outcome.resultText);
    outcome.message = std::u16string(prefix);
    outcome.message += request.answer;
    outcome.message += outcome.right ? suffixRight : suffixWrong;
    if (outcome.right) {
        ++outcome.dogru;
    } else {
        ++outcome.yanlis;
    }
    return outcome;
}

} // namespace oracle
