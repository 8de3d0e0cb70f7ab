// The whole check against the oracle. The first byte gives the checked buttons (bits 0 to 3:
// topla, cikar, carp, bol) and the previous operation (bits 4 and 5); then come the first
// operand, the second operand and the answer, each ended by a newline. Every input is judged
// with its own answer and with the true result text as the answer.

#include "FuzzInput.h"
#include "ReferenceCheck.h"

#include "drill/Calculation.h"
#include "drill/DrillState.h"
#include "drill/Errors.h"
#include "drill/IntegerToText.h"
#include "drill/Verdict.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

namespace {

constexpr std::int32_t staleOperand = 424242;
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
    const oracle::CheckOutcome expected = oracle::referenceCheck(request);
    const std::string subject = describe(request);

    drill::DrillState state;
    state.Islem = request.previousIslem;
    state.Sayi1 = staleOperand;
    state.Sayi2 = staleOperand;
    state.Sonuc = request.previousSonuc;
    state.DogruSayisi = request.previousDogru;
    state.YanlisSayisi = request.previousYanlis;

    bool threw = false;
    std::int64_t result = 0;
    try {
        result = drill::computeExpectedResult(
            state, {request.topla, request.cikar, request.carp, request.bol}, request.sayi1Text,
            request.sayi2Text);
    } catch (const drill::EDivByZero &error) {
        threw = true;
        if (error.message() != expected.errorMessage) {
            fuzzinput::disagree(subject + ": error message " + fuzzinput::quoted(error.message()));
        }
    } catch (const std::exception &error) {
        fuzzinput::disagree(subject + ": unexpected exception: " + error.what());
    } catch (...) {
        fuzzinput::disagree(subject + ": an exception of an unknown kind");
    }

    if (threw != expected.divisionFails) {
        fuzzinput::disagree(subject + (threw ? ": threw" : ": did not throw"));
    }
    if (state.Islem != expected.islem || state.Sayi1 != expected.sayi1 ||
        state.Sayi2 != expected.sayi2) {
        fuzzinput::disagree(subject + ": Islem " + std::to_string(state.Islem) + ", operands " +
                            std::to_string(state.Sayi1) + ", " + std::to_string(state.Sayi2) +
                            " instead of " + std::to_string(expected.islem) + ", " +
                            std::to_string(expected.sayi1) + ", " + std::to_string(expected.sayi2));
    }
    if (!threw) {
        if (result != expected.sonuc) {
            fuzzinput::disagree(subject + ": returned " + std::to_string(result) + " instead of " +
                                std::to_string(expected.sonuc));
        }
        const std::u16string resultText = drill::intToStr(result);
        if (resultText != expected.resultText) {
            fuzzinput::disagree(subject + ": result text " + fuzzinput::quoted(resultText));
        }
        const drill::Verdict verdict = drill::judgeAnswer(request.answer, resultText);
        if ((verdict == drill::Verdict::right) != expected.right) {
            fuzzinput::disagree(subject + ": wrong verdict");
        }
        const std::u16string message = drill::verdictMessage(request.answer, verdict);
        if (message != expected.message) {
            fuzzinput::disagree(subject + ": message " + fuzzinput::quoted(message));
        }
        drill::countVerdict(state, verdict);
    }
    if (state.Sonuc != expected.sonuc || state.DogruSayisi != expected.dogru ||
        state.YanlisSayisi != expected.yanlis) {
        fuzzinput::disagree(subject + ": Sonuc or counts left wrong");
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
