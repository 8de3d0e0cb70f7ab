// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Checking an answer in the real window: the result box, the verdict dialog, the counts, and
// the error box after a failed division.

#include "UiFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

const QString title = QStringLiteral("Torvi 4 İşlem Alıştırması");
const QString right = QStringLiteral(" Tebrikler... \u0130\u015Flem Do\u011Fru!");
const QString wrong = QStringLiteral(" Maalesef... \u0130\u015Flem Yanl\u0131\u015F!");

void enterExercise(UiFixture &ui, const char *operation, const QString &sayi1, const QString &sayi2,
                   const QString &answer)
{
    ui.click(operation);
    ui.setText("eSayi1", sayi1);
    ui.setText("eSayi2", sayi2);
    ui.setText("eCevap", answer);
}

SeenDialog checkOnce(UiFixture &ui, CloseBy closeBy = CloseBy::enter)
{
    const QList<SeenDialog> seen = ui.expectDialog([&] { ui.click("bDogruMu"); }, closeBy);
    return seen.isEmpty() ? SeenDialog{} : seen.front();
}

} // namespace

class AnswerCheckTest : public QObject {
    Q_OBJECT

private slots:
    void workedExampleWithMouseAndKeyboard();
    void verdicts_data();
    void verdicts();
    void verdictDialogLooks();
    void dialogClosedAnyWayCountsAfterwards_data();
    void dialogClosedAnyWayCountsAfterwards();
    void countsRewriteBothBoxesAndGoPast255();
    void typedResultAndCountsAreReplaced();
    void divisionByZeroShowsTheErrorBoxAndChangesNothing_data();
    void divisionByZeroShowsTheErrorBoxAndChangesNothing();
    void enterInTheAnswerBoxChecksNothing();
    void enterOrSpaceOnTheCheckButtonChecks_data();
    void enterOrSpaceOnTheCheckButtonChecks();
};

void AnswerCheckTest::workedExampleWithMouseAndKeyboard()
{
    UiFixture ui;
    ui.click("b1");
    ui.click("b2");
    ui.click("Button3");
    QCOMPARE(ui.text("eSayi1"), QString("12"));
    QCOMPARE(ui.text("eSayi2"), QString("3"));
    QTest::mouseClick(ui.control<QLineEdit>("eCevap"), Qt::LeftButton);
    ui.type("15");
    const SeenDialog dialog = checkOnce(ui);
    QCOMPARE(dialog.caption, title);
    QCOMPARE(dialog.text, "CEVABINIZ:15" + right);
    QCOMPARE(ui.text("eSonuc"), QString("15"));
    QCOMPARE(ui.text("eDogru"), QString("1"));
    QCOMPARE(ui.text("eYanlis"), QString("0"));
    QCOMPARE(drillState.Islem, std::uint8_t(0));
    QCOMPARE(drillState.Sayi1, 12);
    QCOMPARE(drillState.Sayi2, 3);
    QCOMPARE(drillState.Sonuc, std::int64_t(15));
    QCOMPARE(ui.text("eCevap"), QString("15"));
    // The focus is back on the button that was clicked.
    QCOMPARE(QApplication::focusWidget(), ui.button("bDogruMu"));
}

void AnswerCheckTest::verdicts_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("sayi1");
    QTest::addColumn<QString>("sayi2");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("isRight");

    QTest::newRow("sum right") << "rTopla"
                               << "12"
                               << "3"
                               << "15"
                               << "15" << true;
    QTest::newRow("leading zero is wrong") << "rTopla"
                                           << "12"
                                           << "3"
                                           << "015"
                                           << "15" << false;
    QTest::newRow("longer is wrong") << "rTopla"
                                     << "12"
                                     << "3"
                                     << "150"
                                     << "15" << false;
    QTest::newRow("blank before is wrong") << "rTopla"
                                           << "12"
                                           << "3"
                                           << " 15"
                                           << "15" << false;
    QTest::newRow("blank after is wrong") << "rTopla"
                                          << "12"
                                          << "3"
                                          << "15 "
                                          << "15" << false;
    QTest::newRow("plus sign is wrong") << "rTopla"
                                        << "12"
                                        << "3"
                                        << "+15"
                                        << "15" << false;
    QTest::newRow("empty answer is wrong") << "rTopla"
                                           << "12"
                                           << "3"
                                           << ""
                                           << "15" << false;
    QTest::newRow("negative difference") << "rCikar"
                                         << "3"
                                         << "5"
                                         << "-2"
                                         << "-2" << true;
    QTest::newRow("typographic minus is wrong")
        << "rCikar"
        << "3"
        << "5" << QString::fromUtf16(u"\u22122") << "-2" << false;
    QTest::newRow("full-width digit is wrong")
        << "rCikar"
        << "3"
        << "5" << QString::fromUtf16(u"-\uFF12") << "-2" << false;
    QTest::newRow("zero is one digit") << "rCarp"
                                       << "0"
                                       << "7"
                                       << "00"
                                       << "0" << false;
    QTest::newRow("minus zero is wrong") << "rCarp"
                                         << "0"
                                         << "7"
                                         << "-0"
                                         << "0" << false;
    QTest::newRow("exact product") << "rCarp"
                                   << "99999"
                                   << "99999"
                                   << "9999800001"
                                   << "9999800001" << true;
    QTest::newRow("wrapped product is wrong") << "rCarp"
                                              << "99999"
                                              << "99999"
                                              << "1409865409"
                                              << "9999800001" << false;
    QTest::newRow("sum past the 32-bit range") << "rTopla"
                                               << "2147483647"
                                               << "1"
                                               << "2147483648"
                                               << "2147483648" << true;
    QTest::newRow("smallest divided by minus one") << "rBol"
                                                   << "-2147483648"
                                                   << "-1"
                                                   << "2147483648"
                                                   << "2147483648" << true;
    QTest::newRow("quotient truncates toward zero") << "rBol"
                                                    << "-7"
                                                    << "2"
                                                    << "-3"
                                                    << "-3" << true;
    QTest::newRow("hexadecimal operands") << "rTopla"
                                          << "$10"
                                          << "0x10"
                                          << "32"
                                          << "32" << true;
    QTest::newRow("unconvertible operand counts as zero") << "rTopla"
                                                          << "12a"
                                                          << "5"
                                                          << "5"
                                                          << "5" << true;
    QTest::newRow("markup in the answer shows as typed") << "rTopla"
                                                         << "1"
                                                         << "1"
                                                         << "<b>2</b>"
                                                         << "2" << false;
}

void AnswerCheckTest::verdicts()
{
    QFETCH(QString, operation);
    QFETCH(QString, sayi1);
    QFETCH(QString, sayi2);
    QFETCH(QString, answer);
    QFETCH(QString, result);
    QFETCH(bool, isRight);
    UiFixture ui;
    enterExercise(ui, qPrintable(operation), sayi1, sayi2, answer);
    const SeenDialog dialog = checkOnce(ui);
    QCOMPARE(ui.text("eSonuc"), result);
    QCOMPARE(dialog.text, "CEVABINIZ:" + answer + (isRight ? right : wrong));
    QCOMPARE(ui.text("eDogru"), QString(isRight ? "1" : "0"));
    QCOMPARE(ui.text("eYanlis"), QString(isRight ? "0" : "1"));
}

void AnswerCheckTest::verdictDialogLooks()
{
    UiFixture ui;
    const SeenDialog dialog = checkOnce(ui);
    QCOMPARE(dialog.caption, title);
    QCOMPARE(dialog.icon, QMessageBox::NoIcon);
    QCOMPARE(dialog.buttons, QStringList{"OK"});
    QVERIFY(dialog.defaultIsOnlyButton);
    QVERIFY(dialog.escapeIsOnlyButton);
    // With both boxes empty: 0 + 0 and an empty answer.
    QCOMPARE(dialog.text, "CEVABINIZ:" + wrong);
    QCOMPARE(ui.text("eSonuc"), QString("0"));
}

void AnswerCheckTest::dialogClosedAnyWayCountsAfterwards_data()
{
    QTest::addColumn<int>("closeBy");
    QTest::newRow("Enter") << int(CloseBy::enter);
    QTest::newRow("Esc") << int(CloseBy::escape);
    QTest::newRow("OK clicked") << int(CloseBy::clickOk);
    QTest::newRow("Space on OK") << int(CloseBy::space);
}

void AnswerCheckTest::dialogClosedAnyWayCountsAfterwards()
{
    QFETCH(int, closeBy);
    UiFixture ui;
    enterExercise(ui, "rTopla", "2", "2", "4");
    // While the dialog is open nothing is counted yet.
    QString countWhileOpen = "not seen";
    QTimer::singleShot(0, [&] { countWhileOpen = ui.text("eDogru"); });
    checkOnce(ui, CloseBy(closeBy));
    QCOMPARE(countWhileOpen, QString());
    QCOMPARE(ui.text("eDogru"), QString("1"));
    checkOnce(ui, CloseBy(closeBy));
    QCOMPARE(ui.text("eDogru"), QString("2"));
}

void AnswerCheckTest::countsRewriteBothBoxesAndGoPast255()
{
    UiFixture ui;
    drillState.DogruSayisi = 255;
    drillState.YanlisSayisi = 7;
    enterExercise(ui, "rCarp", "6", "7", "42");
    checkOnce(ui);
    QCOMPARE(ui.text("eDogru"), QString("256"));
    QCOMPARE(ui.text("eYanlis"), QString("7"));
    ui.setText("eCevap", "41");
    checkOnce(ui);
    QCOMPARE(ui.text("eDogru"), QString("256"));
    QCOMPARE(ui.text("eYanlis"), QString("8"));
}

void AnswerCheckTest::typedResultAndCountsAreReplaced()
{
    UiFixture ui;
    enterExercise(ui, "rTopla", "1", "2", "3");
    ui.setText("eSonuc", "4");
    ui.setText("eDogru", "abc");
    ui.setText("eYanlis", "99");
    const SeenDialog dialog = checkOnce(ui);
    QCOMPARE(dialog.text, "CEVABINIZ:3" + right);
    QCOMPARE(ui.text("eSonuc"), QString("3"));
    QCOMPARE(ui.text("eDogru"), QString("1"));
    QCOMPARE(ui.text("eYanlis"), QString("0"));
}

void AnswerCheckTest::divisionByZeroShowsTheErrorBoxAndChangesNothing_data()
{
    QTest::addColumn<QString>("divisor");
    QTest::newRow("zero") << "0";
    QTest::newRow("empty box") << "";
    QTest::newRow("unconvertible text") << "sıfır";
    QTest::newRow("minus zero") << "-0";
}

void AnswerCheckTest::divisionByZeroShowsTheErrorBoxAndChangesNothing()
{
    QFETCH(QString, divisor);
    UiFixture ui;
    enterExercise(ui, "rBol", "8", "2", "4");
    checkOnce(ui);
    QCOMPARE(ui.text("eSonuc"), QString("4"));

    ui.setText("eSayi1", "5");
    ui.setText("eSayi2", divisor);
    const SeenDialog box = checkOnce(ui);
    // The error's message as the error box words it, with its full stop.
    QCOMPARE(box.text, QString("Division by zero."));
    QCOMPARE(box.caption, title);
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons.size(), 1);
    QCOMPARE(ui.text("eSonuc"), QString("4"));
    QCOMPARE(ui.text("eDogru"), QString("1"));
    QCOMPARE(ui.text("eYanlis"), QString("0"));
    QCOMPARE(drillState.DogruSayisi, 1u);
    QCOMPARE(drillState.YanlisSayisi, 0u);
    QCOMPARE(drillState.Islem, std::uint8_t(3));
    QCOMPARE(drillState.Sayi1, 5);
    QCOMPARE(drillState.Sayi2, 0);
    QCOMPARE(drillState.Sonuc, std::int64_t(4));
    QCOMPARE(QApplication::focusWidget(), ui.button("bDogruMu"));

    // The program goes on, and the counts from where they stood.
    ui.setText("eSayi2", "5");
    ui.setText("eCevap", "1");
    const SeenDialog next = checkOnce(ui);
    QCOMPARE(next.text, "CEVABINIZ:1" + right);
    QCOMPARE(ui.text("eDogru"), QString("2"));
}

void AnswerCheckTest::enterInTheAnswerBoxChecksNothing()
{
    UiFixture ui;
    enterExercise(ui, "rTopla", "1", "1", "2");
    auto *answer = ui.control<QLineEdit>("eCevap");
    answer->setFocus(Qt::MouseFocusReason);
    ui.expectNoDialog([&] {
        QTest::keyClick(answer, Qt::Key_Return);
        QTest::keyClick(answer, Qt::Key_Enter);
        QTest::keyClick(answer, Qt::Key_Escape);
    });
    QVERIFY(ui.text("eSonuc").isEmpty());
    QVERIFY(ui.text("eDogru").isEmpty());
}

void AnswerCheckTest::enterOrSpaceOnTheCheckButtonChecks_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void AnswerCheckTest::enterOrSpaceOnTheCheckButtonChecks()
{
    QFETCH(int, key);
    UiFixture ui;
    enterExercise(ui, "rTopla", "1", "1", "2");
    QAbstractButton *check = ui.button("bDogruMu");
    check->setFocus(Qt::TabFocusReason);
    const QList<SeenDialog> seen =
        ui.expectDialog([&] { QTest::keyClick(check, Qt::Key(key)); }, CloseBy::enter);
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.front().text, "CEVABINIZ:2" + right);
    QCOMPARE(ui.text("eDogru"), QString("1"));
}

int main(int argc, char **argv)
{
    prepareUiTestApplication();
    QApplication app(argc, argv);
    AnswerCheckTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_answer_check.moc"
