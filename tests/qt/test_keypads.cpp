// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two digit keypads and the clear buttons, driven with real clicks and keys.

#include "UiFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QStringList firstKeypad = {"b1", "b2", "b3", "b4", "B5", "B6", "B7", "B8", "B9", "Button10"};
const QStringList secondKeypad = {"Button1", "Button2", "Button3", "Button4", "Button5",
                                  "Button6", "Button7", "Button8", "Button9", "Button11"};
const QStringList allEdits = {"eSayi1", "eSayi2", "eSonuc", "eDogru", "eYanlis", "eCevap"};

QMap<QString, QString> editTexts(const UiFixture &ui)
{
    QMap<QString, QString> texts;
    for (const QString &name : allEdits) {
        texts[name] = ui.text(qPrintable(name));
    }
    return texts;
}

void fillEveryEdit(UiFixture &ui)
{
    for (const QString &name : allEdits) {
        ui.setText(qPrintable(name), "<" + name + ">");
    }
}

} // namespace

class KeypadTest : public QObject {
    Q_OBJECT

private slots:
    void eachKeyAppendsItsDigitToItsOwnBoxOnly_data();
    void eachKeyAppendsItsDigitToItsOwnBoxOnly();
    void digitsAppendToWhateverIsThere_data();
    void digitsAppendToWhateverIsThere();
    void appendsAtTheEndWhereverTheCaretOrSelectionIs();
    void spaceOnTheClickedKeyAppendsAgain();
    void startingFocusTypesOneWithSpace();
    void nothingLimitsTheLength();
    void clearButtonsEmptyTheirOwnBoxOnly_data();
    void clearButtonsEmptyTheirOwnBoxOnly();
    void wholeExerciseWithTheKeypads();
    void aSenderThatIsNoPushButtonShowsTheInvalidCastError();
    void emptyCaptionAppendsNothing();
};

void KeypadTest::eachKeyAppendsItsDigitToItsOwnBoxOnly_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("digit");
    for (qsizetype i = 0; i < firstKeypad.size(); ++i) {
        const QString digit = QString::number((i + 1) % 10);
        QTest::addRow("first keypad %s", qPrintable(digit)) << firstKeypad[i] << "eSayi1" << digit;
        QTest::addRow("second keypad %s", qPrintable(digit))
            << secondKeypad[i] << "eSayi2" << digit;
    }
}

void KeypadTest::eachKeyAppendsItsDigitToItsOwnBoxOnly()
{
    QFETCH(QString, key);
    QFETCH(QString, box);
    QFETCH(QString, digit);
    UiFixture ui;
    fillEveryEdit(ui);
    QMap<QString, QString> expected = editTexts(ui);
    expected[box] += digit;
    ui.click(qPrintable(key));
    QCOMPARE(editTexts(ui), expected);
}

void KeypadTest::digitsAppendToWhateverIsThere_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("after");
    QTest::newRow("one two three") << "" << QStringList{"b1", "b2", "b3"} << "123";
    QTest::newRow("leading zero stays") << "" << QStringList{"Button10", "B7"} << "07";
    QTest::newRow("after a typed minus") << "-5" << QStringList{"b2"} << "-52";
    QTest::newRow("after letters") << "abc" << QStringList{"b2"} << "abc2";
    QTest::newRow("after blanks") << "  " << QStringList{"B9"} << "  9";
}

void KeypadTest::digitsAppendToWhateverIsThere()
{
    QFETCH(QString, before);
    QFETCH(QStringList, keys);
    QFETCH(QString, after);
    UiFixture ui;
    QTest::mouseClick(ui.control<QLineEdit>("eSayi1"), Qt::LeftButton);
    ui.type(before);
    for (const QString &key : keys) {
        ui.click(qPrintable(key));
    }
    QCOMPARE(ui.text("eSayi1"), after);
    QVERIFY(ui.text("eSayi2").isEmpty());
}

void KeypadTest::appendsAtTheEndWhereverTheCaretOrSelectionIs()
{
    UiFixture ui;
    auto *edit = ui.control<QLineEdit>("eSayi1");
    edit->setText("12");
    edit->setCursorPosition(0);
    ui.click("b3");
    QCOMPARE(edit->text(), QString("123"));

    edit->setText("12");
    edit->setSelection(0, 1);
    ui.click("b3");
    QCOMPARE(edit->text(), QString("123"));
}

void KeypadTest::spaceOnTheClickedKeyAppendsAgain()
{
    UiFixture ui;
    ui.click("B5");
    QCOMPARE(QApplication::focusWidget(), ui.button("B5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(ui.text("eSayi1"), QString("555"));
}

void KeypadTest::startingFocusTypesOneWithSpace()
{
    UiFixture ui;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(ui.text("eSayi1"), QString("1"));
}

void KeypadTest::nothingLimitsTheLength()
{
    UiFixture ui;
    for (int i = 0; i < 20; ++i) {
        ui.click("Button9");
    }
    QCOMPARE(ui.text("eSayi2"), QString(20, QChar(u'9')));
}

void KeypadTest::clearButtonsEmptyTheirOwnBoxOnly_data()
{
    QTest::addColumn<QString>("clear");
    QTest::addColumn<QString>("box");
    QTest::newRow("first C") << "ts1"
                             << "eSayi1";
    QTest::newRow("second C") << "ts2"
                              << "eSayi2";
}

void KeypadTest::clearButtonsEmptyTheirOwnBoxOnly()
{
    QFETCH(QString, clear);
    QFETCH(QString, box);
    UiFixture ui;
    fillEveryEdit(ui);
    QMap<QString, QString> expected = editTexts(ui);
    expected[box].clear();
    ui.click(qPrintable(clear));
    QCOMPARE(editTexts(ui), expected);
    // On an empty box it changes nothing.
    ui.click(qPrintable(clear));
    QCOMPARE(editTexts(ui), expected);
}

void KeypadTest::wholeExerciseWithTheKeypads()
{
    UiFixture ui;
    ui.click("B7");
    ui.click("b2");
    ui.click("Button8");
    ui.click("rCarp");
    QTest::mouseClick(ui.control<QLineEdit>("eCevap"), Qt::LeftButton);
    ui.type("576");
    const QList<SeenDialog> seen = ui.expectDialog([&] { ui.click("bDogruMu"); }, CloseBy::enter);
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.front().text,
             QStringLiteral("CEVABINIZ:576 Tebrikler... \u0130\u015Flem Do\u011Fru!"));
    QCOMPARE(ui.text("eSonuc"), QString("576"));
    QCOMPARE(ui.text("eDogru"), QString("1"));

    // The next exercise starts from cleared boxes; the answer is the user's to change.
    ui.click("ts1");
    ui.click("ts2");
    QCOMPARE(ui.text("eCevap"), QString("576"));
}

void KeypadTest::aSenderThatIsNoPushButtonShowsTheInvalidCastError()
{
    UiFixture ui;
    auto *notAButton = ui.control<QLineEdit>("eCevap");
    const QList<SeenDialog> seen = ui.expectDialog(
        [&] { ui.form().runGuarded([&] { ui.form().PreSayilar1(notAButton); }); }, CloseBy::enter);
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.front().text, QString("Invalid class typecast."));
    QCOMPARE(seen.front().caption, QStringLiteral("Torvi 4 İşlem Alıştırması"));
    QCOMPARE(seen.front().icon, QMessageBox::Critical);
    QVERIFY(ui.text("eSayi1").isEmpty());

    const QList<SeenDialog> second = ui.expectDialog(
        [&] { ui.form().runGuarded([&] { ui.form().PreSayilar2(nullptr); }); }, CloseBy::escape);
    QCOMPARE(second.size(), 1);
    QCOMPARE(second.front().text, QString("Invalid class typecast."));
    QVERIFY(ui.text("eSayi2").isEmpty());
}

void KeypadTest::emptyCaptionAppendsNothing()
{
    UiFixture ui;
    QPushButton blank;
    auto *edit = ui.control<QLineEdit>("eSayi1");
    edit->setText("12");
    edit->setSelection(0, 1);
    ui.form().runGuarded([&] { ui.form().PreSayilar1(&blank); });
    QCOMPARE(edit->text(), QString("12"));
    // The box was not written, so its selection is still there.
    QCOMPARE(edit->selectedText(), QString("1"));
}

int main(int argc, char **argv)
{
    prepareUiTestApplication();
    QApplication app(argc, argv);
    KeypadTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_keypads.moc"
