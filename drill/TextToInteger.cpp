// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextToInteger.h"

namespace drill {

namespace {

constexpr std::uint64_t largestMagnitudeAfterMinus = 2147483648u;
constexpr std::uint64_t largestMagnitudeOtherwise = 2147483647u;
constexpr std::uint64_t largestHexPattern = 0xFFFFFFFFu;

std::optional<unsigned> digitValue(char16_t unit, unsigned base)
{
    unsigned value = 0;
    if (unit >= u'0' && unit <= u'9') {
        value = unit - u'0';
    } else if (base == 16 && unit >= u'A' && unit <= u'F') {
        value = unit - u'A' + 10;
    } else if (base == 16 && unit >= u'a' && unit <= u'f') {
        value = unit - u'a' + 10;
    } else {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<std::int32_t> tryStrToInt(std::u16string_view text)
{
    std::size_t pos = 0;
    const std::size_t end = text.size();
    while (pos < end && text[pos] == u' ') {
        ++pos;
    }

    bool negative = false;
    if (pos < end && (text[pos] == u'+' || text[pos] == u'-')) {
        negative = text[pos] == u'-';
        ++pos;
    }

    unsigned base = 10;
    if (pos < end && (text[pos] == u'$' || text[pos] == u'x' || text[pos] == u'X')) {
        base = 16;
        pos += 1;
    } else if (pos + 1 < end && text[pos] == u'0' &&
               (text[pos + 1] == u'x' || text[pos + 1] == u'X')) {
        base = 16;
        pos += 2;
    }

    if (pos == end) {
        return std::nullopt;
    }

    const std::uint64_t limit = base == 16 ? largestHexPattern
                                : negative ? largestMagnitudeAfterMinus
                                           : largestMagnitudeOtherwise;
    std::uint64_t magnitude = 0;
    for (; pos < end; ++pos) {
        const std::optional<unsigned> digit = digitValue(text[pos], base);
        if (!digit) {
            return std::nullopt;
        }
        // Checked after every digit, so the product never leaves 64 bits.
        magnitude = magnitude * base + *digit;
        if (magnitude > limit) {
            return std::nullopt;
        }
    }

    // Hexadecimal is a 32-bit pattern, negated with wrap-around after "-"; decimal lies in range.
    const std::uint32_t pattern = static_cast<std::uint32_t>(magnitude);
    const std::uint32_t result = negative ? 0u - pattern : pattern;
    return static_cast<std::int32_t>(result);
}

std::int32_t strToIntDef(std::u16string_view text, std::int32_t defaultValue)
{
    return tryStrToInt(text).value_or(defaultValue);
}

} // namespace drill
