// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace oracle {

// Every character that the conversion gives a meaning, and look-alikes that it must refuse:
// a tab, a decimal point, letters just past the hexadecimal ones, a dotless ı, an Arabic-Indic
// zero, a full-width one and a lone surrogate.
inline constexpr char16_t fullAlphabet[] = {
    u' ', u'\t', u'+', u'-', u'0', u'1',      u'2',      u'3',      u'4',
    u'5', u'6',  u'7', u'8', u'9', u'$',      u'x',      u'X',      u'a',
    u'b', u'c',  u'd', u'e', u'f', u'g',      u'A',      u'B',      u'C',
    u'D', u'E',  u'F', u'G', u'.', u'\u0131', u'\u0660', u'\uFF11', char16_t{0xD800},
};

// Enough of each kind to build every short form: blanks, signs, both prefixes, a decimal and a
// hexadecimal digit of each case, and a letter that is no digit.
inline constexpr char16_t shortAlphabet[] = {
    u' ', u'\t', u'+', u'-', u'0', u'1', u'9', u'$', u'x', u'X', u'a', u'F', u'g',
};

// For the longest exhaustive texts: a blank that counts and one that does not, the signs, a
// prefix, a zero and a digit, a hexadecimal letter.
inline constexpr char16_t tinyAlphabet[] = {
    u' ', u'\t', u'+', u'-', u'0', u'1', u'$', u'x', u'F',
};

// Calls visit with every text of exactly `length` code units over the alphabet.
template <class Visit>
void forEachText(std::span<const char16_t> alphabet, std::size_t length, Visit &&visit)
{
    std::vector<std::size_t> odometer(length, 0);
    std::u16string text(length, alphabet.front());
    while (true) {
        visit(std::u16string_view(text));
        std::size_t position = 0;
        while (position < length && ++odometer[position] == alphabet.size()) {
            odometer[position] = 0;
            text[position] = alphabet[0];
            ++position;
        }
        if (position == length) {
            return;
        }
        text[position] = alphabet[odometer[position]];
    }
}

// Numerals at and around every limit, with signs, spaces, leading zeros and every prefix, and
// each of them spoilt in the ways that must fail.
std::vector<std::u16string> limitTexts();

// Texts of up to 12 code units, mostly near the form of a number, from a given seed.
class RandomTexts {
public:
    static constexpr std::size_t longest = 12;

    explicit RandomTexts(std::uint64_t seed) : engine_(seed) {}

    std::u16string next();
    std::uint64_t below(std::uint64_t bound) { return engine_() % bound; }

private:
    std::u16string anyText();
    std::u16string nearlyANumber();
    void spoil(std::u16string &text);

    std::mt19937_64 engine_; // its sequence is fixed by the standard, so a seed repeats anywhere
};

// The seed from the environment variable when it is set, else a fresh one.
std::uint64_t seedFromEnvironment(const char *variable);

inline constexpr const char *seedVariable = "TORVI_PROPERTY_SEED";

} // namespace oracle
