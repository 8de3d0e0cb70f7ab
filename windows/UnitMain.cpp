// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnitMain.h"

#include "WindowsText.h"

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

namespace {

bool isChecked(HWND radio)
{
    return SendMessageW(radio, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// The checked conversion of a sender to a push button.
HWND asPushButton(HWND Sender)
{
    wchar_t className[16] = {};
    if (Sender && IsWindow(Sender) && GetClassNameW(Sender, className, 16) &&
        lstrcmpiW(className, L"Button") == 0) {
        const LONG_PTR type = GetWindowLongPtrW(Sender, GWL_STYLE) & BS_TYPEMASK;
        if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) {
            return Sender;
        }
    }
    throw drill::EInvalidCast();
}

} // namespace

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

void TMForm::dispatchClick(form::Handler handler, HWND Sender)
{
    form::dispatchClick(*this, handler, Sender);
}

std::int64_t TMForm::Hesapla()
{
    const drill::CheckedOperations checked{isChecked(rTopla), isChecked(rCikar), isChecked(rCarp),
                                           isChecked(rBol)};
    const std::u16string sayi1 = windowText(eSayi1);
    const std::u16string sayi2 = windowText(eSayi2);
    return drill::computeExpectedResult(drillState, checked, sayi1, sayi2);
}

void TMForm::bDogruMuClick(HWND)
{
    const std::int64_t result = Hesapla();
    setWindowTextIfChanged(eSonuc, drill::intToStr(result));
    const std::u16string answer = windowText(eCevap);
    const std::u16string shownResult = windowText(eSonuc);
    const drill::Verdict verdict = drill::judgeAnswer(answer, shownResult);
    application_.ShowMessage(drill::verdictMessage(windowText(eCevap), verdict), [this, verdict] {
        // Counted only once the user has seen the verdict.
        drill::countVerdict(drillState, verdict);
        setWindowTextIfChanged(eDogru, drill::intToStr(drillState.DogruSayisi));
        setWindowTextIfChanged(eYanlis, drill::intToStr(drillState.YanlisSayisi));
    });
}

void TMForm::appendFirstCharacter(HWND Sender, HWND box)
{
    const std::u16string caption = windowText(asPushButton(Sender));
    std::u16string text = windowText(box);
    if (!caption.empty()) {
        text.push_back(caption.front());
    }
    setWindowTextIfChanged(box, text);
}

void TMForm::PreSayilar1(HWND Sender)
{
    appendFirstCharacter(Sender, eSayi1);
}

void TMForm::PreSayilar2(HWND Sender)
{
    appendFirstCharacter(Sender, eSayi2);
}

void TMForm::ts1Click(HWND)
{
    setWindowTextIfChanged(eSayi1, u"");
}

void TMForm::ts2Click(HWND)
{
    setWindowTextIfChanged(eSayi2, u"");
}
