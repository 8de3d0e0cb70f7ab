// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReferenceConversion.h"

#include "Wide.h"

#include <algorithm> // std::all_of
#include <stdexcept> // std::logic_error

namespace oracle {

namespace {

// Every way of writing a number is one sign, then one prefix, then digits of the prefix's base.
constexpr std::u16string_view signs[] = {u"", u"+", u"-"};

struct Prefix {
    std::u16string_view text;
    unsigned base;
};

constexpr Prefix prefixes[] = {
    {u"", 10}, {u"$", 16}, {u"x", 16}, {u"X", 16}, {u"0x", 16}, {u"0X", 16},
};

constexpr std::u16string_view decimalDigits = u"0123456789";
constexpr std::u16string_view upperHexDigits = u"0123456789ABCDEF";
constexpr std::u16string_view lowerHexDigits = u"0123456789abcdef";

// The largest magnitudes, written out, so that the range check is a comparison of texts.
constexpr std::u16string_view largestWithoutMinus = u"2147483647";
constexpr std::u16string_view largestAfterMinus = u"2147483648";
constexpr std::size_t mostSignificantHexDigits = 8;

constexpr Int128 twoTo31 = Int128(1) << 31;
constexpr Int128 twoTo32 = Int128(1) << 32;

// The digit's value in the base, or -1 when it is no digit of that base.
int digitValue(char16_t unit, unsigned base)
{
    if (base == 10) {
        const std::size_t at = decimalDigits.find(unit);
        return at == std::u16string_view::npos ? -1 : static_cast<int>(at);
    }
    std::size_t at = upperHexDigits.find(unit);
    if (at == std::u16string_view::npos) {
        at = lowerHexDigits.find(unit);
    }
    return at == std::u16string_view::npos ? -1 : static_cast<int>(at);
}

bool allDigitsOf(std::u16string_view digits, unsigned base)
{
    return !digits.empty() && std::all_of(digits.begin(), digits.end(), [base](char16_t unit) {
        return digitValue(unit, base) >= 0;
    });
}

std::u16string_view withoutLeadingZeros(std::u16string_view digits)
{
    const std::size_t first = digits.find_first_not_of(u'0');
    return first == std::u16string_view::npos ? std::u16string_view() : digits.substr(first);
}

// Only called once the length is known to be small, so the sum cannot overflow.
Int128 valueOf(std::u16string_view digits, unsigned base)
{
    Int128 value = 0;
    for (const char16_t unit : digits) {
        value = value * base + digitValue(unit, base);
    }
    return value;
}

// The 32-bit two's-complement reading of any value: reduced modulo 2^32 into [-2^31, 2^31).
std::int32_t asInt32Pattern(Int128 value)
{
    Int128 reduced = ((value % twoTo32) + twoTo32) % twoTo32;
    if (reduced >= twoTo31) {
        reduced -= twoTo32;
    }
    return static_cast<std::int32_t>(reduced);
}

} // namespace

std::optional<NumeralForm> matchNumeral(std::u16string_view text)
{
    // No part after the spaces starts with a space, so only the longest run of them can match.
    const std::size_t spaces = text.find_first_not_of(u' ');
    if (spaces == std::u16string_view::npos) {
        return std::nullopt;
    }
    const std::u16string_view rest = text.substr(spaces);

    std::optional<NumeralForm> found;
    int matches = 0;
    for (const std::u16string_view sign : signs) {
        for (const Prefix &prefix : prefixes) {
            if (!rest.starts_with(sign) || !rest.substr(sign.size()).starts_with(prefix.text)) {
                continue;
            }
            const std::u16string_view digits = rest.substr(sign.size() + prefix.text.size());
            if (!allDigitsOf(digits, prefix.base)) {
                continue;
            }
            ++matches;
            found = NumeralForm{spaces, rest.substr(0, sign.size()),
                                rest.substr(sign.size(), prefix.text.size()), digits, prefix.base};
        }
    }
    if (matches > 1) {
        throw std::logic_error("a text matched more than one way of writing a number");
    }
    return found;
}

std::optional<std::int32_t> referenceTryStrToInt(std::u16string_view text)
{
    const std::optional<NumeralForm> form = matchNumeral(text);
    if (!form) {
        return std::nullopt;
    }
    const std::u16string_view significant = withoutLeadingZeros(form->digits);

    if (form->base == 10) {
        const std::u16string_view largest =
            form->negative() ? largestAfterMinus : largestWithoutMinus;
        // Equal lengths without leading zeros: the order of the texts is the order of the values.
        if (significant.size() > largest.size() ||
            (significant.size() == largest.size() && significant > largest)) {
            return std::nullopt;
        }
        const Int128 magnitude = valueOf(significant, 10);
        return static_cast<std::int32_t>(form->negative() ? -magnitude : magnitude);
    }

    if (significant.size() > mostSignificantHexDigits) {
        return std::nullopt;
    }
    const Int128 pattern = valueOf(significant, 16);
    return asInt32Pattern(form->negative() ? -pattern : pattern);
}

} // namespace oracle
