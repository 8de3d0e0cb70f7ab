// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The production conversion against the oracle on every short text, on texts around the
// limits and on seeded random texts.

#include "Agreement.h"
#include "Corpus.h"
#include "HexText.h"
#include "ReferenceConversion.h"

#include "drill/TextToInteger.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace {

// A default that no failing text can be confused with a text that converts to it.
constexpr std::int32_t otherDefault = -13579;

// Sized so that the exhaustive part takes a few seconds under the sanitizers too.
constexpr std::size_t fullAlphabetUpTo = 4;
constexpr std::size_t shortAlphabetUpTo = 5;
constexpr std::size_t tinyAlphabetUpTo = 6;
constexpr std::size_t randomTextCount = 1'000'000;

std::string shown(std::optional<std::int32_t> value)
{
    return value ? std::to_string(*value) : std::string("fails");
}

void compare(oracle::Agreement &agreement, std::u16string_view text)
{
    const std::optional<std::int32_t> expected = oracle::referenceTryStrToInt(text);
    const std::optional<std::int32_t> actual = drill::tryStrToInt(text);
    const std::int32_t withZero = drill::strToIntDef(text, 0);
    const std::int32_t withOther = drill::strToIntDef(text, otherDefault);
    if (actual == expected && withZero == expected.value_or(0) &&
        withOther == expected.value_or(otherDefault)) {
        agreement.agreed();
        return;
    }
    agreement.disagreed([&] {
        std::ostringstream out;
        out << "text [" << oracle::hexCodeUnits(text) << "]: expected " << shown(expected)
            << ", tryStrToInt gave " << shown(actual) << ", strToIntDef with 0 gave " << withZero
            << ", with " << otherDefault << " gave " << withOther;
        return out.str();
    });
}

TEST(ConversionProperty, EveryShortText)
{
    oracle::Agreement agreement("every short text");
    for (std::size_t length = 0; length <= fullAlphabetUpTo; ++length) {
        oracle::forEachText(oracle::fullAlphabet, length,
                            [&](std::u16string_view text) { compare(agreement, text); });
    }
    for (std::size_t length = fullAlphabetUpTo + 1; length <= shortAlphabetUpTo; ++length) {
        oracle::forEachText(oracle::shortAlphabet, length,
                            [&](std::u16string_view text) { compare(agreement, text); });
    }
    for (std::size_t length = shortAlphabetUpTo + 1; length <= tinyAlphabetUpTo; ++length) {
        oracle::forEachText(oracle::tinyAlphabet, length,
                            [&](std::u16string_view text) { compare(agreement, text); });
    }
}

TEST(ConversionProperty, TextsAroundTheLimits)
{
    oracle::Agreement agreement("texts around the limits");
    for (const std::u16string &text : oracle::limitTexts()) {
        compare(agreement, text);
    }
}

TEST(ConversionProperty, SeededRandomTexts)
{
    const std::uint64_t seed = oracle::seedFromEnvironment(oracle::seedVariable);
    std::cout << "random texts from seed " << seed << " (set " << oracle::seedVariable << "="
              << seed << " to repeat)\n";
    SCOPED_TRACE("seed " + std::to_string(seed));
    oracle::Agreement agreement("seeded random texts");
    oracle::RandomTexts texts(seed);
    for (std::size_t i = 0; i < randomTextCount; ++i) {
        compare(agreement, texts.next());
    }
}

} // namespace
