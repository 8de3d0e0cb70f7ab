// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole check, computation, result text, verdict, message and count, against the oracle:
// every choice of buttons and previous operation on operands at the limits, and seeded random
// exercises.

#include "Agreement.h"
#include "CheckComparison.h"
#include "Corpus.h"
#include "HexText.h"
#include "ReferenceCheck.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <iterator> // std::size
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Left as the previous result, so that a press that forgets to write it shows.
constexpr std::int64_t staleResult = -77;
constexpr std::uint32_t previousCounts[] = {0, 255, 65535, 4294967294u};

constexpr std::size_t randomExerciseCount = 100'000;

const std::u16string_view operandTexts[] = {
    u"",
    u"0",
    u"-0",
    u"1",
    u"-1",
    u"2",
    u"-2",
    u"3",
    u"-7",
    u"12",
    u"46340",
    u"46341",
    u"-46341",
    u"65536",
    u"99999",
    u"-999999",
    u"2147483647",
    u"-2147483647",
    u"-2147483648",
    u"2147483648",
    u"$FFFFFFFF",
    u"$80000000",
    u"-$80000000",
    u"0x7fffffff",
    u"-x1",
    u"00000000000000000001",
    u" 5",
    u"5 ",
    u"\t5",
    u"\u0131",
    u"\uFF11",
    u"$",
    u"1e3",
};

// Answers near the true result text: the text itself and the ways of being almost right.
std::vector<std::u16string> answersFor(const std::u16string &resultText)
{
    std::u16string typographicMinus = resultText;
    std::u16string fullWidth = resultText;
    for (char16_t &unit : typographicMinus) {
        if (unit == u'-') {
            unit = u'\u2212';
        }
    }
    for (char16_t &unit : fullWidth) {
        if (unit >= u'0' && unit <= u'9') {
            unit = static_cast<char16_t>(unit - u'0' + u'\uFF10');
        }
    }
    return {
        resultText,
        u"0" + resultText,
        resultText + u" ",
        u" " + resultText,
        u"+" + resultText,
        resultText.substr(0, resultText.size() > 1 ? resultText.size() - 1 : 0),
        resultText + u"0",
        typographicMinus,
        fullWidth,
        u"",
        u"-0",
        u"CEVABINIZ:",
    };
}

std::string flagsText(const oracle::CheckRequest &request)
{
    std::string out;
    out += request.topla ? "topla " : "";
    out += request.cikar ? "cikar " : "";
    out += request.carp ? "carp " : "";
    out += request.bol ? "bol " : "";
    return out.empty() ? "none checked" : out;
}

void compareCheck(oracle::Agreement &agreement, const oracle::CheckRequest &request)
{
    const std::string found = oracle::disagreementsWithDrill(request);
    if (found.empty()) {
        agreement.agreed();
        return;
    }
    agreement.disagreed([&] {
        std::ostringstream out;
        out << flagsText(request) << "previous Islem " << int(request.previousIslem) << ", first ["
            << oracle::hexCodeUnits(request.sayi1Text) << "], second ["
            << oracle::hexCodeUnits(request.sayi2Text) << "], answer ["
            << oracle::hexCodeUnits(request.answer) << "]:" << found;
        return out.str();
    });
}

// The true result text of the request, or empty when its division fails.
std::u16string resultTextOf(oracle::CheckRequest request)
{
    request.answer = {};
    return oracle::referenceCheck(request).resultText;
}

void setFlags(oracle::CheckRequest &request, unsigned flags)
{
    request.topla = (flags & 1u) != 0;
    request.cikar = (flags & 2u) != 0;
    request.carp = (flags & 4u) != 0;
    request.bol = (flags & 8u) != 0;
}

TEST(CheckProperty, EveryChoiceOnOperandsAtTheLimits)
{
    oracle::Agreement agreement("every choice on operands at the limits");
    std::size_t round = 0;
    for (const std::u16string_view sayi1 : operandTexts) {
        for (const std::u16string_view sayi2 : operandTexts) {
            for (unsigned flags = 0; flags < 16; ++flags) {
                // The previous operation matters only when nothing is checked; elsewhere one
                // of them, in turn, shows that it is ignored.
                const std::size_t inTurn = round % 4;
                for (unsigned previous = 0; previous < 4; ++previous) {
                    if (flags != 0 && previous != inTurn) {
                        continue;
                    }
                    oracle::CheckRequest request;
                    setFlags(request, flags);
                    request.previousIslem = static_cast<std::uint8_t>(previous);
                    request.previousSonuc = staleResult;
                    request.previousDogru = previousCounts[round % std::size(previousCounts)];
                    request.previousYanlis =
                        previousCounts[(round / 2) % std::size(previousCounts)];
                    request.sayi1Text = sayi1;
                    request.sayi2Text = sayi2;
                    ++round;
                    for (const std::u16string &answer : answersFor(resultTextOf(request))) {
                        request.answer = answer;
                        compareCheck(agreement, request);
                    }
                }
            }
        }
    }
}

TEST(CheckProperty, SeededRandomExercises)
{
    const std::uint64_t seed = oracle::seedFromEnvironment(oracle::seedVariable);
    std::cout << "random exercises from seed " << seed << " (set " << oracle::seedVariable << "="
              << seed << " to repeat)\n";
    SCOPED_TRACE("seed " + std::to_string(seed));
    oracle::Agreement agreement("seeded random exercises");
    oracle::RandomTexts texts(seed);
    for (std::size_t i = 0; i < randomExerciseCount; ++i) {
        const std::u16string sayi1 =
            texts.below(8) == 0 ? std::u16string(operandTexts[texts.below(std::size(operandTexts))])
                                : texts.next();
        const std::u16string sayi2 =
            texts.below(8) == 0 ? std::u16string(operandTexts[texts.below(std::size(operandTexts))])
                                : texts.next();
        oracle::CheckRequest request;
        setFlags(request, static_cast<unsigned>(texts.below(16)));
        request.previousIslem = static_cast<std::uint8_t>(texts.below(4));
        request.previousSonuc = static_cast<std::int64_t>(texts.below(1u << 20)) - (1 << 19);
        request.previousDogru = static_cast<std::uint32_t>(texts.below(1000));
        request.previousYanlis = static_cast<std::uint32_t>(texts.below(1000));
        request.sayi1Text = sayi1;
        request.sayi2Text = sayi2;
        const std::vector<std::u16string> answers = answersFor(resultTextOf(request));
        const std::u16string answer =
            texts.below(4) == 0 ? texts.next() : answers[texts.below(answers.size())];
        request.answer = answer;
        compareCheck(agreement, request);
    }
}

} // namespace
