// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Corpus.h"

#include <cstdio>   // std::snprintf
#include <cstdlib>  // std::getenv, std::strtoull
#include <iterator> // std::size
#include <string>

namespace oracle {

namespace {

std::u16string widen(std::string_view ascii)
{
    return std::u16string(ascii.begin(), ascii.end());
}

std::u16string lowered(std::u16string text)
{
    for (char16_t &unit : text) {
        if (unit >= u'A' && unit <= u'Z') {
            unit = static_cast<char16_t>(unit - u'A' + u'a');
        }
    }
    return text;
}

constexpr std::string_view decimalMagnitudes[] = {
    "0",
    "1",
    "7",
    "2147483646",
    "2147483647",
    "2147483648",
    "2147483649",
    "2147483650",
    "3000000000",
    "4294967295",
    "4294967296",
    "4294967297",
    "9999999999",
    "10000000000",
    "21474836470",
    "21474836480",
    "9223372036854775807",
    "9223372036854775808",
    "18446744073709551615",
    "18446744073709551616",
    "18446744073709551617",
    "36893488147419103232",
    "99999999999999999999",
    "123456789012345678901234567890",
};

constexpr std::string_view hexMagnitudes[] = {
    "0",
    "1",
    "F",
    "7FFFFFFF",
    "80000000",
    "80000001",
    "FFFFFFFE",
    "FFFFFFFF",
    "100000000",
    "100000001",
    "1FFFFFFFF",
    "FFFFFFFFF",
    "DEADBEEF",
    "FfFfFfFf",
    "FFFFFFFFFFFFFFFF",
    "10000000000000000",
    "10000000000000001",
    "123456789ABCDEF0123",
};

constexpr std::string_view hexPrefixes[] = {"$", "x", "X", "0x", "0X"};
constexpr std::string_view signs[] = {"", "+", "-"};
constexpr std::size_t spaceCounts[] = {0, 1, 3};
constexpr std::size_t zeroCounts[] = {0, 1, 2, 12, 25};

// The numeral as written, and the same with each change that must make it fail or that must
// not matter.
void addWithSpoilt(std::vector<std::u16string> &texts, std::size_t spaces, std::string_view sign,
                   std::u16string_view numeral)
{
    const std::u16string blanks(spaces, u' ');
    const std::u16string signText = widen(sign);
    const std::u16string whole = blanks + signText + std::u16string(numeral);
    texts.push_back(whole);
    texts.push_back(whole + u" ");
    texts.push_back(whole + u"0");
    texts.push_back(whole + u"\t");
    texts.push_back(u"\t" + whole);
    texts.push_back(u"\u00A0" + whole);
    texts.push_back(blanks + signText + u" " + std::u16string(numeral));
    texts.push_back(blanks + u"-+" + std::u16string(numeral));
    texts.push_back(blanks + signText + u"\u2212" + std::u16string(numeral));
    texts.push_back(whole + u".0");
}

void addNumerals(std::vector<std::u16string> &texts, std::u16string_view prefix,
                 std::u16string_view magnitude)
{
    for (const std::size_t spaces : spaceCounts) {
        for (const std::string_view sign : signs) {
            for (const std::size_t zeros : zeroCounts) {
                const std::u16string numeral = std::u16string(prefix) +
                                               std::u16string(zeros, u'0') +
                                               std::u16string(magnitude);
                addWithSpoilt(texts, spaces, sign, numeral);
            }
        }
    }
}

// Every value in a window around a limit, in decimal and in hexadecimal, after each sign.
void addSweep(std::vector<std::u16string> &texts, std::int64_t from, std::int64_t to)
{
    for (std::int64_t value = from; value <= to; ++value) {
        const std::uint64_t magnitude =
            value < 0 ? 0u - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
        const std::string decimal = std::to_string(magnitude);
        char hex[24];
        std::snprintf(hex, sizeof hex, "%llX", static_cast<unsigned long long>(magnitude));
        for (const std::string_view sign : signs) {
            if (value < 0 && sign.empty()) {
                continue;
            }
            const std::string signText = value < 0 ? "-" : std::string(sign);
            texts.push_back(widen(signText + decimal));
            texts.push_back(widen(signText + "$" + hex));
            texts.push_back(widen(signText + "0x" + hex));
            if (value < 0) {
                break;
            }
        }
    }
}

} // namespace

std::vector<std::u16string> limitTexts()
{
    std::vector<std::u16string> texts;
    for (const std::string_view magnitude : decimalMagnitudes) {
        addNumerals(texts, u"", widen(magnitude));
    }
    for (const std::string_view prefix : hexPrefixes) {
        for (const std::string_view magnitude : hexMagnitudes) {
            addNumerals(texts, widen(prefix), widen(magnitude));
            addNumerals(texts, widen(prefix), lowered(widen(magnitude)));
        }
    }
    addSweep(texts, -2147483648LL - 300, -2147483648LL + 300);
    addSweep(texts, 2147483647LL - 300, 2147483647LL + 300);
    addSweep(texts, 4294967295LL - 300, 4294967295LL + 300);
    addSweep(texts, -4294967295LL - 300, -4294967295LL + 300);
    addSweep(texts, -300, 300);
    return texts;
}

std::u16string RandomTexts::next()
{
    std::u16string text = below(4) == 0 ? anyText() : nearlyANumber();
    if (below(2) == 0) {
        spoil(text);
    }
    if (text.size() > longest) {
        text.resize(longest);
    }
    return text;
}

std::u16string RandomTexts::anyText()
{
    const std::size_t length = below(longest + 1);
    std::u16string text;
    for (std::size_t i = 0; i < length; ++i) {
        text += fullAlphabet[below(std::size(fullAlphabet))];
    }
    return text;
}

std::u16string RandomTexts::nearlyANumber()
{
    static constexpr std::u16string_view prefixes[] = {u"", u"", u"$", u"x", u"X", u"0x", u"0X"};
    static constexpr std::u16string_view signTexts[] = {u"", u"", u"+", u"-"};
    static constexpr std::u16string_view decimalDigits = u"0123456789";
    static constexpr std::u16string_view hexDigits = u"0123456789abcdefABCDEF";

    std::u16string text(below(3), u' ');
    text += signTexts[below(std::size(signTexts))];
    const std::u16string_view prefix = prefixes[below(std::size(prefixes))];
    text += prefix;
    const std::u16string_view digits = prefix.empty() ? decimalDigits : hexDigits;
    const std::size_t leadingZeros = below(4) == 0 ? below(4) : 0;
    text.append(leadingZeros, u'0');
    const std::size_t count = 1 + below(11);
    for (std::size_t i = 0; i < count; ++i) {
        text += digits[below(digits.size())];
    }
    return text;
}

void RandomTexts::spoil(std::u16string &text)
{
    const char16_t unit = fullAlphabet[below(std::size(fullAlphabet))];
    const std::size_t at = below(text.size() + 1);
    switch (below(3)) {
    case 0:
        text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), unit);
        break;
    case 1:
        if (at < text.size()) {
            text[at] = unit;
        }
        break;
    default:
        if (at < text.size()) {
            text.erase(at, 1);
        }
        break;
    }
}

std::uint64_t seedFromEnvironment(const char *variable)
{
    if (const char *given = std::getenv(variable); given != nullptr && *given != '\0') {
        return std::strtoull(given, nullptr, 0);
    }
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

} // namespace oracle
