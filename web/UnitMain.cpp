// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UnitMain.h"

#include "drill/Calculation.h"
#include "drill/Errors.h"
#include "drill/IntegerToText.h"
#include "drill/Verdict.h"
#include "form/ClickDispatch.h"
#include "form/FormFields.h"

#include <string>
#include <string_view>

drill::DrillState drillState;
TMForm *MForm = nullptr;

void initializeUnitMain()
{
    drillState.DogruSayisi = 0;
    drillState.YanlisSayisi = 0;
}

TMForm::TMForm(ApplicationServices &application) : TTableForm(application)
{
    form::bindFields(*this, [this](std::string_view name) { return control(name); });
}

TMForm::~TMForm()
{
    if (MForm == this) {
        MForm = nullptr;
    }
}

void TMForm::dispatchClick(form::Handler handler, Sender Sender)
{
    form::dispatchClick(*this, handler, Sender);
}

std::int64_t TMForm::Hesapla()
{
    const drill::CheckedOperations checked{dom::checked(rTopla), dom::checked(rCikar),
                                           dom::checked(rCarp), dom::checked(rBol)};
    const std::u16string sayi1 = dom::value(eSayi1);
    const std::u16string sayi2 = dom::value(eSayi2);
    return drill::computeExpectedResult(drillState, checked, sayi1, sayi2);
}

void TMForm::bDogruMuClick(Sender)
{
    const std::int64_t result = Hesapla();
    setEditText(eSonuc, drill::intToStr(result));
    const std::u16string answer = dom::value(eCevap);
    const std::u16string shownResult = dom::value(eSonuc);
    const drill::Verdict verdict = drill::judgeAnswer(answer, shownResult);
    application_.ShowMessage(drill::verdictMessage(dom::value(eCevap), verdict), [this, verdict] {
        // Counted only once the user has seen the verdict.
        drill::countVerdict(drillState, verdict);
        setEditText(eDogru, drill::intToStr(drillState.DogruSayisi));
        setEditText(eYanlis, drill::intToStr(drillState.YanlisSayisi));
    });
}

void TMForm::appendFirstCharacter(Sender Sender, dom::Handle box)
{
    if (Sender.kind != form::Kind::button) {
        throw drill::EInvalidCast();
    }
    const std::u16string caption = dom::text(control(Sender.name));
    std::u16string text = dom::value(box);
    if (!caption.empty()) {
        text.push_back(caption.front());
    }
    setEditText(box, text);
}

void TMForm::PreSayilar1(Sender Sender)
{
    appendFirstCharacter(Sender, eSayi1);
}

void TMForm::PreSayilar2(Sender Sender)
{
    appendFirstCharacter(Sender, eSayi2);
}

void TMForm::ts1Click(Sender)
{
    setEditText(eSayi1, u"");
}

void TMForm::ts2Click(Sender)
{
    setEditText(eSayi2, u"");
}

TTableForm::RehearsedCheck TMForm::rehearseCheck() const
{
    // The worked example 12 + 3 = 15, on a drill state of its own.
    drill::DrillState scratch;
    const std::u16string result = drill::intToStr(drill::computeExpectedResult(
        scratch, drill::CheckedOperations{true, false, false, false}, u"12", u"3"));
    const drill::Verdict verdict = drill::judgeAnswer(u"15", result);
    drill::countVerdict(scratch, verdict);
    static_cast<void>(drill::intToStr(scratch.DogruSayisi));
    return {result, drill::verdictMessage(u"15", verdict)};
}
