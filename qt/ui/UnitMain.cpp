// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UnitMain.h"

#include "EditText.h"

#include "drill/Calculation.h"
#include "drill/Errors.h"
#include "drill/IntegerToText.h"
#include "drill/Verdict.h"

#include <QPushButton>

#include <string>

drill::DrillState drillState;
TMForm *MForm = nullptr;

void initializeUnitMain()
{
    drillState.DogruSayisi = 0;
    drillState.YanlisSayisi = 0;
}

namespace {

QString toQString(const std::u16string &text)
{
    return QString::fromStdU16String(text);
}

// The checked conversion of a sender to a push button.
QPushButton *asPushButton(QObject *Sender)
{
    auto *button = qobject_cast<QPushButton *>(Sender);
    if (button == nullptr) {
        throw drill::EInvalidCast();
    }
    return button;
}

// The caption's first character appended to the box's whole text.
void appendFirstCharacter(QObject *Sender, QLineEdit *box)
{
    const QString caption = asPushButton(Sender)->text();
    if (caption.isEmpty()) {
        return;
    }
    setEditText(box, box->text() + caption.front());
}

} // namespace

TMForm::TMForm(ApplicationServices &application, QWidget *parent) : TTableForm(application, parent)
{
    setupUi(this);
    controlsCreated();
}

TMForm::~TMForm()
{
    if (MForm == this) {
        MForm = nullptr;
    }
}

std::int64_t TMForm::Hesapla()
{
    const drill::CheckedOperations checked{rTopla->isChecked(), rCikar->isChecked(),
                                           rCarp->isChecked(), rBol->isChecked()};
    const std::u16string sayi1 = eSayi1->text().toStdU16String();
    const std::u16string sayi2 = eSayi2->text().toStdU16String();
    return drill::computeExpectedResult(drillState, checked, sayi1, sayi2);
}

void TMForm::bDogruMuClick(QObject * /*Sender*/)
{
    const std::int64_t result = Hesapla();
    setEditText(eSonuc, toQString(drill::intToStr(result)));
    const std::u16string answer = eCevap->text().toStdU16String();
    const std::u16string shownResult = eSonuc->text().toStdU16String();
    const drill::Verdict verdict = drill::judgeAnswer(answer, shownResult);
    application_.ShowMessage(
        drill::verdictMessage(eCevap->text().toStdU16String(), verdict), [this, verdict] {
            // Counted only once the user has seen the verdict.
            drill::countVerdict(drillState, verdict);
            setEditText(eDogru, toQString(drill::intToStr(drillState.DogruSayisi)));
            setEditText(eYanlis, toQString(drill::intToStr(drillState.YanlisSayisi)));
        });
}

void TMForm::PreSayilar1(QObject *Sender)
{
    appendFirstCharacter(Sender, eSayi1);
}

void TMForm::PreSayilar2(QObject *Sender)
{
    appendFirstCharacter(Sender, eSayi2);
}

void TMForm::ts1Click(QObject * /*Sender*/)
{
    setEditText(eSayi1, QString());
}

void TMForm::ts2Click(QObject * /*Sender*/)
{
    setEditText(eSayi2, QString());
}

void TMForm::bDogruMuClick()
{
    runGuarded([this] { bDogruMuClick(sender()); });
}

void TMForm::PreSayilar1()
{
    runGuarded([this] { PreSayilar1(sender()); });
}

void TMForm::PreSayilar2()
{
    runGuarded([this] { PreSayilar2(sender()); });
}

void TMForm::ts1Click()
{
    runGuarded([this] { ts1Click(sender()); });
}

void TMForm::ts2Click()
{
    runGuarded([this] { ts2Click(sender()); });
}
