// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UnitMain.h"

#include "Dom.h"
#include "TApplication.h"

#include "drill/Calculation.h"
#include "drill/Errors.h"
#include "drill/IntegerToText.h"
#include "drill/Verdict.h"

drill::DrillState drillState;
TMForm *MForm = nullptr;

void initializeUnitMain()
{
    drillState.DogruSayisi = 0;
    drillState.YanlisSayisi = 0;
}

TMForm::TMForm(TApplication &application) : application_(application) {}

std::int64_t TMForm::Hesapla()
{
    const drill::CheckedOperations checked{
        dom::checked(element("rTopla")), dom::checked(element("rCikar")),
        dom::checked(element("rCarp")), dom::checked(element("rBol"))};
    const std::u16string sayi1Text = dom::value(element("eSayi1"));
    const std::u16string sayi2Text = dom::value(element("eSayi2"));
    return drill::computeExpectedResult(drillState, checked, sayi1Text, sayi2Text);
}

void TMForm::bDogruMuClick(Sender /*Sender*/)
{
    const std::int64_t result = Hesapla();
    setEditText("eSonuc", drill::intToStr(result));

    const std::u16string answer = dom::value(element("eCevap"));
    const std::u16string shownResult = dom::value(element("eSonuc"));
    const drill::Verdict verdict = drill::judgeAnswer(answer, shownResult);
    application_.ShowMessage(drill::verdictMessage(dom::value(element("eCevap")), verdict),
                             [this, verdict] {
                                 // Counted only once the user has seen the verdict.
                                 drill::countVerdict(drillState, verdict);
                                 setEditText("eDogru", drill::intToStr(drillState.DogruSayisi));
                                 setEditText("eYanlis", drill::intToStr(drillState.YanlisSayisi));
                             });
}

void TMForm::appendFirstCharacterOfCaption(Sender sender, std::string_view edit)
{
    if (sender.kind != form::Kind::button) {
        throw drill::EInvalidCast();
    }
    const std::u16string caption = dom::text(element(sender.name));
    if (caption.empty()) {
        return;
    }
    setEditText(edit, dom::value(element(edit)) + caption.front());
}

void TMForm::PreSayilar1(Sender Sender)
{
    appendFirstCharacterOfCaption(Sender, "eSayi1");
}

void TMForm::PreSayilar2(Sender Sender)
{
    appendFirstCharacterOfCaption(Sender, "eSayi2");
}

void TMForm::ts1Click(Sender /*Sender*/)
{
    setEditText("eSayi1", u"");
}

void TMForm::ts2Click(Sender /*Sender*/)
{
    setEditText("eSayi2", u"");
}

void TMForm::dispatchClick(form::Handler handler, Sender sender)
{
    switch (handler) {
    case form::Handler::none:
        break;
    case form::Handler::PreSayilar1:
        PreSayilar1(sender);
        break;
    case form::Handler::PreSayilar2:
        PreSayilar2(sender);
        break;
    case form::Handler::ts1Click:
        ts1Click(sender);
        break;
    case form::Handler::ts2Click:
        ts2Click(sender);
        break;
    case form::Handler::bDogruMuClick:
        bDogruMuClick(sender);
        break;
    }
}
