// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UnitMain.h"

#include "AccessibleLineEdit.h"
#include "BoxValueAnnouncer.h"
#include "EditText.h"

#include "drill/Calculation.h"
#include "drill/Errors.h"
#include "drill/IntegerToText.h"
#include "drill/Verdict.h"

#include <QPushButton>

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

// A push button's caption holds one digit; anything but a push button is a wrong binding.
void appendFirstCharacterOfCaption(QObject *sender, QLineEdit *edit)
{
    const auto *button = qobject_cast<QPushButton *>(sender);
    if (button == nullptr) {
        throw drill::EInvalidCast();
    }
    const QString caption = button->text();
    if (caption.isEmpty()) {
        return;
    }
    setEditText(edit, edit->text() + caption.front());
}

} // namespace

TMForm::TMForm(ApplicationServices &application, QWidget *parent)
    : TForm(parent), application_(application)
{
    installLineEditAccessibility();
    setupUi(this);
    applyLook();
    watchControlKeys();
    new BoxValueAnnouncer(this);
}

std::int64_t TMForm::Hesapla()
{
    const drill::CheckedOperations checked{rTopla->isChecked(), rCikar->isChecked(),
                                           rCarp->isChecked(), rBol->isChecked()};
    const std::u16string sayi1Text = eSayi1->text().toStdU16String();
    const std::u16string sayi2Text = eSayi2->text().toStdU16String();
    return drill::computeExpectedResult(drillState, checked, sayi1Text, sayi2Text);
}

void TMForm::bDogruMuClick(QObject * /*Sender*/)
{
    const std::int64_t result = Hesapla();
    setEditText(eSonuc, toQString(drill::intToStr(result)));

    const QString answer = eCevap->text();
    const QString shownResult = eSonuc->text();
    const drill::Verdict verdict =
        drill::judgeAnswer(answer.toStdU16String(), shownResult.toStdU16String());
    application_.ShowMessage(
        toQString(drill::verdictMessage(eCevap->text().toStdU16String(), verdict)));

    // Counted only once the user has seen the verdict.
    drill::countVerdict(drillState, verdict);
    setEditText(eDogru, toQString(drill::intToStr(drillState.DogruSayisi)));
    setEditText(eYanlis, toQString(drill::intToStr(drillState.YanlisSayisi)));
}

void TMForm::PreSayilar1(QObject *Sender)
{
    appendFirstCharacterOfCaption(Sender, eSayi1);
}

void TMForm::PreSayilar2(QObject *Sender)
{
    appendFirstCharacterOfCaption(Sender, eSayi2);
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

void TMForm::showError(std::exception_ptr error) noexcept
{
    QString message;
    try {
        std::rethrow_exception(error);
    } catch (const drill::Exception &e) {
        message = QString::fromStdU16String(e.message());
    } catch (const std::exception &e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QStringLiteral("Unknown error");
    }
    try {
        application_.ShowException(message);
    } catch (...) {
        // Nothing is left that could show it; the event loop must go on all the same.
    }
}
