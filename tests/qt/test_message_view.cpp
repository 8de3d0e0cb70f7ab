// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The view of a message too long for a message box, for the verdict of each answer of the table in
// tests/long-answers.txt at 10,000 code units and for paragraphs of both directions: its lines
// hold the whole message, in order, nothing left out or changed, each line as wide as the view at
// most and beginning where a character begins (by Qt's own reading of the characters, not the
// program's); a screen reader gets the whole text; the keys scroll to its last line and back.

#include "MessageTextView.h"
#include "ScrollingMessageBox.h"
#include "UiFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTextLayout>

namespace {

QString repeatedTo(const QString &unit, qsizetype length)
{
    return unit.repeated(length / unit.size() + 1).left(length);
}

QString verdictFor(const QString &answer)
{
    return "CEVABINIZ:" + answer + QStringLiteral(" Maalesef... \u0130\u015Flem Yanl\u0131\u015F!");
}

QString lineOf(const QString &text, const drill::TextLine &line)
{
    return text.mid(qsizetype(line.start), qsizetype(line.length));
}

// Pixels a line measured out of its paragraph's context may differ by, as the joining forms of
// its last letters do.
constexpr int slack = 3;

} // namespace

class MessageViewTest : public QObject {
    Q_OBJECT

private slots:
    void wholeInLinesThatFit_data();
    void wholeInLinesThatFit();
};

void MessageViewTest::wholeInLinesThatFit_data()
{
    QTest::addColumn<QString>("text");
    QFile table(QStringLiteral(LONG_ANSWERS_FILE));
    QVERIFY(table.open(QIODevice::ReadOnly));
    for (const QString &line : QString::fromUtf8(table.readAll()).split(u'\n')) {
        const qsizetype tab = line.indexOf(u'\t');
        if (line.startsWith(u'#') || tab <= 0) {
            continue;
        }
        QTest::newRow(qPrintable(line.left(tab)))
            << verdictFor(repeatedTo(line.mid(tab + 1), 10000));
    }
    QTest::newRow("paragraphs of both directions")
        << repeatedTo(QStringLiteral("\u05E9\u05DC\u05D5\u05DD 12 \u05E2\u05D5\u05DC\u05DD abc "
                                     "\u05D0\u05D1\u05D2\r\nLorem ipsum \u0639\u0631\u0628\u064A "
                                     "dolor\n\n\u0639\u0631\u0628\u064A 3 \u0628\u064A\u062A\r"),
                      20000);
}

void MessageViewTest::wholeInLinesThatFit()
{
    QFETCH(QString, text);
    ScrollingMessageBox box(QStringLiteral("Torvi 4 İşlem Alıştırması"), text, nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    MessageTextView *view = box.view();
    QVERIFY(view != nullptr);

    const std::vector<drill::TextLine> &lines = view->lines();
    QVERIFY(lines.size() > 1);
    const int width = view->viewport()->width() - 2 * view->margin();
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const qsizetype start = qsizetype(lines[i].start);
        const QString between = text.mid(end, start - end);
        // Between two lines, nothing or one line end; the lines take all the rest.
        QVERIFY2(between.isEmpty() || between == "\n" || between == "\r" || between == "\r\n",
                 qPrintable(QString("line %1 begins %2 code units after the last ended")
                                .arg(i)
                                .arg(start - end)));
        characters.setPosition(start);
        QVERIFY2(characters.isAtBoundary(),
                 qPrintable(QString("line %1 begins inside a character").arg(i)));
        QTextLayout layout(lineOf(text, lines[i]), view->font());
        layout.beginLayout();
        QTextLine laid = layout.createLine();
        laid.setLineWidth(1e6);
        layout.endLayout();
        QVERIFY2(laid.naturalTextWidth() <= width + slack,
                 qPrintable(QString("line %1 is %2 pixels wide in a view of %3")
                                .arg(i)
                                .arg(laid.naturalTextWidth())
                                .arg(width)));
        end = start + qsizetype(lines[i].length);
    }
    QCOMPARE(end, text.size());

    // A screen reader gets the whole text, as a message box's label gives it.
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(view);
    QVERIFY(read != nullptr);
    QCOMPARE(read->role(), QAccessible::StaticText);
    QCOMPARE(read->text(QAccessible::Name), text);
    QAccessibleTextInterface *reading = read->textInterface();
    QVERIFY(reading != nullptr);
    QCOMPARE(reading->characterCount(), int(text.size()));
    QCOMPARE(reading->text(0, int(text.size())), text);

    // The keys scroll to the last line and back to the first, each then in view.
    const auto shown = [&](int offset) {
        const QRect place = view->characterRect(offset);
        return !place.isEmpty() && view->viewport()->rect().contains(place);
    };
    auto lastShown = lines.rbegin();
    while (lastShown->length == 0) {
        ++lastShown;
    }
    const int last = int(lastShown->start);
    QVERIFY(shown(0));
    QScrollBar *bar = view->verticalScrollBar();
    QCOMPARE(shown(last), bar->maximum() == 0);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_End);
    QVERIFY(shown(last));
    QVERIFY(!reading->characterRect(last).isEmpty());
    QTest::keyClick(view, Qt::Key_Home);
    QVERIFY(shown(0));
    QTest::keyClick(view, Qt::Key_PageDown);
    QCOMPARE(bar->value(), std::min(bar->pageStep(), bar->maximum()));
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(bar->value(), std::min(bar->pageStep() + bar->singleStep(), bar->maximum()));
}

int main(int argc, char **argv)
{
    prepareUiTestApplication();
    QApplication app(argc, argv);
    MessageViewTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_message_view.moc"
