// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace oracle {

// One press of the check button, from the drill state before it.
struct CheckRequest {
    bool topla = false;
    bool cikar = false;
    bool carp = false;
    bool bol = false;
    std::uint8_t previousIslem = 0;
    std::int64_t previousSonuc = 0;
    std::uint32_t previousDogru = 0;
    std::uint32_t previousYanlis = 0;
    std::u16string_view sayi1Text;
    std::u16string_view sayi2Text;
    std::u16string_view answer;
};

// What the press must leave behind. When the division fails nothing after the computation
// happens: no result text, no verdict, no count.
struct CheckOutcome {
    std::uint8_t islem = 0;
    std::int32_t sayi1 = 0;
    std::int32_t sayi2 = 0;
    bool divisionFails = false;
    std::u16string errorMessage; // the failed division's, else empty
    std::int64_t sonuc = 0;      // the new result, or the previous one after a failed division
    std::u16string resultText;
    bool right = false;
    std::u16string message;
    std::uint32_t dogru = 0;
    std::uint32_t yanlis = 0;
};

CheckOutcome referenceCheck(const CheckRequest &request);

// Plain decimal text of a value, through the C library rather than a digit loop of our own.
std::u16string referenceDecimalText(std::int64_t value);

inline constexpr std::u16string_view referenceDivByZeroMessage = u"Division by zero";

} // namespace oracle
