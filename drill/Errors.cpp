// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Errors.h"

#include "Utf16.h"

namespace drill {

namespace {

void appendUtf8(std::string &out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

void appendUtf16(std::u16string &out, char32_t codePoint)
{
    if (codePoint < 0x10000) {
        out += static_cast<char16_t>(codePoint);
    } else {
        out += static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10));
        out += static_cast<char16_t>(0xDC00 + ((codePoint - 0x10000) & 0x3FF));
    }
}

// The well-formed sequences' bytes after the first: how many follow a lead byte, and the range of
// the first of them, which rules out overlong forms, surrogates and code points above U+10FFFF;
// the others are 80..BF. No byte follows one that cannot begin a sequence.
struct LeadByte {
    int following;
    unsigned char lowest;
    unsigned char highest;
};

constexpr LeadByte leadByte(unsigned char byte)
{
    if (byte >= 0xC2 && byte <= 0xDF) {
        return {1, 0x80, 0xBF};
    }
    if (byte == 0xE0) {
        return {2, 0xA0, 0xBF};
    }
    if (byte == 0xED) {
        return {2, 0x80, 0x9F};
    }
    if (byte >= 0xE1 && byte <= 0xEF) {
        return {2, 0x80, 0xBF};
    }
    if (byte == 0xF0) {
        return {3, 0x90, 0xBF};
    }
    if (byte >= 0xF1 && byte <= 0xF3) {
        return {3, 0x80, 0xBF};
    }
    if (byte == 0xF4) {
        return {3, 0x80, 0x8F};
    }
    return {0, 0, 0};
}

} // namespace

std::string toUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            const char32_t high = unit - 0xD800u;
            const char32_t low = text[i + 1] - 0xDC00u;
            appendUtf8(out, 0x10000u + (high << 10) + low);
            ++i;
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            appendUtf8(out, 0xFFFD);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

std::u16string fromUtf8(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i++]);
        if (byte < 0x80) {
            out += char16_t(byte);
            continue;
        }
        const LeadByte lead = leadByte(byte);
        char32_t codePoint = byte & (0x3F >> lead.following);
        int taken = 0;
        for (; taken < lead.following && i < text.size(); ++taken, ++i) {
            const auto next = static_cast<unsigned char>(text[i]);
            const unsigned char lowest = taken == 0 ? lead.lowest : 0x80;
            const unsigned char highest = taken == 0 ? lead.highest : 0xBF;
            if (next < lowest || next > highest) {
                break;
            }
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // A sequence cut short or wrong at a byte ends before that byte, which is read afresh.
        appendUtf16(out, lead.following > 0 && taken == lead.following ? codePoint : 0xFFFD);
    }
    return out;
}

Exception::Exception(std::u16string message)
    : message_(std::move(message)), utf8Message_(toUtf8(message_))
{}

EDivByZero::EDivByZero() : EIntError(std::u16string(divByZeroMessage)) {}

EInvalidCast::EInvalidCast() : Exception(std::u16string(invalidCastMessage)) {}

} // namespace drill
