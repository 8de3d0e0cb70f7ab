// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UnitMain.h"

#include "drill/Calculation.h"
#include "drill/Errors.h"
#include "drill/IntegerToText.h"
#include "drill/Verdict.h"
#include "form/ClickDispatch.h"

#include <iterator> // std::size
#include <string>
#include <string_view>
#include <utility>

drill::DrillState drillState;
TMForm *MForm = nullptr;

void initializeUnitMain()
{
    drillState.DogruSayisi = 0;
    drillState.YanlisSayisi = 0;
}

namespace {

// Binds the table's names to the form's fields, as a form definition binds them.
using Field = dom::Handle TMForm::*;
constexpr std::pair<std::string_view, Field> fieldsByName[] = {
    {"grpSayilar", &TMForm::grpSayilar},
    {"b1", &TMForm::b1},
    {"b2", &TMForm::b2},
    {"b3", &TMForm::b3},
    {"GroupBox1", &TMForm::GroupBox1},
    {"rTopla", &TMForm::rTopla},
    {"rCikar", &TMForm::rCikar},
    {"rCarp", &TMForm::rCarp},
    {"rBol", &TMForm::rBol},
    {"PP", &TMForm::PP},
    {"Label1", &TMForm::Label1},
    {"eSayi1", &TMForm::eSayi1},
    {"eSayi2", &TMForm::eSayi2},
    {"eSonuc", &TMForm::eSonuc},
    {"Label3", &TMForm::Label3},
    {"Label2", &TMForm::Label2},
    {"bDogruMu", &TMForm::bDogruMu},
    {"Label4", &TMForm::Label4},
    {"Label5", &TMForm::Label5},
    {"eDogru", &TMForm::eDogru},
    {"eYanlis", &TMForm::eYanlis},
    {"GroupBox2", &TMForm::GroupBox2},
    {"GroupBox3", &TMForm::GroupBox3},
    {"Button1", &TMForm::Button1},
    {"Button2", &TMForm::Button2},
    {"Button3", &TMForm::Button3},
    {"b4", &TMForm::b4},
    {"B5", &TMForm::B5},
    {"B6", &TMForm::B6},
    {"B7", &TMForm::B7},
    {"B8", &TMForm::B8},
    {"B9", &TMForm::B9},
    {"Button4", &TMForm::Button4},
    {"Button5", &TMForm::Button5},
    {"Button6", &TMForm::Button6},
    {"Button7", &TMForm::Button7},
    {"Button8", &TMForm::Button8},
    {"Button9", &TMForm::Button9},
    {"Button10", &TMForm::Button10},
    {"Button11", &TMForm::Button11},
    {"eCevap", &TMForm::eCevap},
    {"Label6", &TMForm::Label6},
    {"ts1", &TMForm::ts1},
    {"ts2", &TMForm::ts2},
};
static_assert(std::size(fieldsByName) == form::controls.size());

} // namespace

TMForm::TMForm(ApplicationServices &application) : TTableForm(application)
{
    for (const auto &[name, field] : fieldsByName) {
        this->*field = control(name);
    }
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
