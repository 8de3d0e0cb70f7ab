// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole check against the oracle. The first byte gives the checked buttons (bits 0 to 3:
// topla, cikar, carp, bol) and the previous operation (bits 4 and 5); then come the first
// operand, the second operand and the answer, each ended by a newline. Every input is judged
// with its own answer and with the true result text as the answer.

#include "CheckComparison.h"
#include "FuzzInput.h"
#include "ReferenceCheck.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

constexpr std::int64_t staleResult = -77;
constexpr std::uint32_t previousDogru = 255;
constexpr std::uint32_t previousYanlis = 41;

std::string describe(const oracle::CheckRequest &request)
{
    std::string out = "buttons";
    out += request.topla ? " topla" : "";
    out += request.cikar ? " cikar" : "";
    out += request.carp ? " carp" : "";
    out += request.bol ? " bol" : "";
    out += ", previous Islem " + std::to_string(request.previousIslem);
    out += ", first " + fuzzinput::quoted(request.sayi1Text);
    out += ", second " + fuzzinput::quoted(request.sayi2Text);
    out += ", answer " + fuzzinput::quoted(request.answer);
    return out;
}

void check(const oracle::CheckRequest &request)
{
    const std::string found = oracle::disagreementsWithDrill(request);
    if (!found.empty()) {
        fuzzinput::disagree(describe(request) + ":" + found);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const std::uint8_t choice = data[0];
    ++data;
    --size;
    const std::u16string sayi1 = fuzzinput::takeLine(data, size);
    const std::u16string sayi2 = fuzzinput::takeLine(data, size);
    const std::u16string answer = fuzzinput::decodeUnits(data, size);

    oracle::CheckRequest request;
    request.topla = (choice & 0x01) != 0;
    request.cikar = (choice & 0x02) != 0;
    request.carp = (choice & 0x04) != 0;
    request.bol = (choice & 0x08) != 0;
    request.previousIslem = static_cast<std::uint8_t>((choice >> 4) & 0x03);
    request.previousSonuc = staleResult;
    request.previousDogru = previousDogru;
    request.previousYanlis = previousYanlis;
    request.sayi1Text = sayi1;
    request.sayi2Text = sayi2;
    request.answer = answer;
    check(request);

    // A fuzzer seldom types the right answer itself, so the true one is tried as well.
    const std::u16string rightAnswer = oracle::referenceCheck(request).resultText;
    request.answer = rightAnswer;
    check(request);
    return 0;
}
