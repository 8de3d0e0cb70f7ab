// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CheckComparison.h"

#include "HexText.h"

#include "drill/Calculation.h"
#include "drill/DrillState.h"
#include "drill/Errors.h"
#include "drill/IntegerToText.h"
#include "drill/Verdict.h"

#include <cstdint>
#include <exception>
#include <sstream>

namespace oracle {

namespace {

constexpr std::int32_t staleOperand = 424242;

} // namespace

std::string disagreementsWithDrill(const CheckRequest &request)
{
    const CheckOutcome expected = referenceCheck(request);

    drill::DrillState state;
    state.Islem = request.previousIslem;
    state.Sayi1 = staleOperand;
    state.Sayi2 = staleOperand;
    state.Sonuc = request.previousSonuc;
    state.DogruSayisi = request.previousDogru;
    state.YanlisSayisi = request.previousYanlis;
    const drill::CheckedOperations checked{request.topla, request.cikar, request.carp, request.bol};

    std::ostringstream problems;
    bool threw = false;
    std::int64_t result = 0;
    try {
        result = drill::computeExpectedResult(state, checked, request.sayi1Text, request.sayi2Text);
    } catch (const drill::EDivByZero &error) {
        threw = true;
        if (error.message() != expected.errorMessage) {
            problems << " error message [" << hexCodeUnits(error.message()) << "]";
        }
    } catch (const std::exception &error) {
        threw = true;
        problems << " unexpected exception: " << error.what();
    } catch (...) {
        threw = true;
        problems << " an exception of an unknown kind";
    }

    if (state.Islem != expected.islem) {
        problems << " Islem " << int(state.Islem) << " instead of " << int(expected.islem);
    }
    if (state.Sayi1 != expected.sayi1 || state.Sayi2 != expected.sayi2) {
        problems << " operands " << state.Sayi1 << ", " << state.Sayi2 << " instead of "
                 << expected.sayi1 << ", " << expected.sayi2;
    }
    if (threw != expected.divisionFails) {
        problems << (threw ? " threw" : " did not throw");
    }
    if (!threw) {
        if (result != expected.sonuc) {
            problems << " returned " << result << " instead of " << expected.sonuc;
        }
        const std::u16string resultText = drill::intToStr(result);
        const drill::Verdict verdict = drill::judgeAnswer(request.answer, resultText);
        const std::u16string message = drill::verdictMessage(request.answer, verdict);
        drill::countVerdict(state, verdict);
        if (resultText != expected.resultText) {
            problems << " result text [" << hexCodeUnits(resultText) << "]";
        }
        if ((verdict == drill::Verdict::right) != expected.right) {
            problems << " verdict " << (verdict == drill::Verdict::right ? "right" : "wrong");
        }
        if (message != expected.message) {
            problems << " message [" << hexCodeUnits(message) << "]";
        }
    }
    if (state.Sonuc != expected.sonuc) {
        problems << " Sonuc " << state.Sonuc << " instead of " << expected.sonuc;
    }
    if (state.DogruSayisi != expected.dogru || state.YanlisSayisi != expected.yanlis) {
        problems << " counts " << state.DogruSayisi << ", " << state.YanlisSayisi << " instead of "
                 << expected.dogru << ", " << expected.yanlis;
    }
    return problems.str();
}

} // namespace oracle
