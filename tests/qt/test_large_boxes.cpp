// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The answer and result boxes keep their place and size; a text wider than the box at 35 pixels
// gets the largest smaller font, in whole pixels down to 8, at which it shows whole. Judged by
// the font's measure against the box's text area and by what the box really paints.

#include "UiFixture.h"

#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QWindow>

namespace {

// QLineEdit keeps this margin on either side of its text line, inside the contents rectangle.
constexpr int textLineMargin = 2;

QRect contentsOf(const QLineEdit *box)
{
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    return box->rect().marginsRemoved(QMargins(frame, frame, frame, frame));
}

int textAreaWidth(const QLineEdit *box)
{
    return contentsOf(box).marginsRemoved(box->textMargins()).width() - 2 * textLineMargin;
}

// The width the text takes in that many pixels: its advance and the cursor's column after it.
int widthAt(const QLineEdit *box, int pixels)
{
    QFont font = box->font();
    font.setPixelSize(pixels);
    return QFontMetrics(font).horizontalAdvance(box->text()) + 1;
}

struct Ink {
    int left = -1;
    int right = -1;
};

// The first and last columns of the rectangle where the image has (black) ink.
Ink inkWithin(const QImage &image, const QRect &inside)
{
    Ink ink;
    for (int x = inside.left(); x <= inside.right(); ++x) {
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            if (qGray(image.pixel(x, y)) < 128) {
                ink.left = ink.left < 0 ? x : ink.left;
                ink.right = x;
                break;
            }
        }
    }
    return ink;
}

// The columns inside the frame where the box painted its (black) text.
Ink paintedInk(QLineEdit *box)
{
    return inkWithin(box->grab().toImage(), contentsOf(box));
}

// The box's font is the largest from 35 down to 8 at which its text fits; fitting, it shows
// whole: the painted text is as wide as the font says and does not start at the clipped edge.
void checkFontFits(QLineEdit *box, bool expectWhole)
{
    const QString what = box->objectName() + " showing \"" + box->text() + "\"";
    const int pixels = box->font().pixelSize();
    QVERIFY2(pixels >= 8 && pixels <= 35, qPrintable(what));
    QCOMPARE(box->size(), QSize(60, 50));
    const bool fits = widthAt(box, pixels) <= textAreaWidth(box);
    QVERIFY2(fits == expectWhole, qPrintable(what));
    if (pixels < 35) {
        QVERIFY2(widthAt(box, pixels + 1) > textAreaWidth(box),
                 qPrintable(what + ": a larger font would fit"));
    }
    if (!expectWhole) {
        QCOMPARE(pixels, 8);
        return;
    }
    const Ink ink = paintedInk(box);
    const QRect expected = QFontMetrics(box->font()).boundingRect(box->text());
    const int inkWidth = ink.right - ink.left + 1;
    QVERIFY2(qAbs(inkWidth - expected.width()) <= 2,
             qPrintable(QString("%1: painted %2 px wide, the text is %3 px")
                            .arg(what)
                            .arg(inkWidth)
                            .arg(expected.width())));
    QVERIFY2(ink.left > contentsOf(box).left(), qPrintable(what + ": cut at the left"));
    QVERIFY2(ink.right < contentsOf(box).right(), qPrintable(what + ": cut at the right"));
}

// Counts a widget's paints, so that a check can wait for the one that follows a key.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget *widget) : QObject(widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// The box as the screen shows it now, from the window's own pixels: not painted again for the
// asking, so a stale scroll position would show.
QImage shownOnScreen(QLineEdit *box)
{
    QWidget *window = box->window();
    const QPoint at = box->mapTo(window, QPoint(0, 0));
    return window->windowHandle()
        ->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), box->width(), box->height())
        .toImage();
}

// After a key: the whole text in view, its end at the right of the text line, its first
// character's ink where the font puts it, and the screen showing exactly that.
void checkTypedTextShowsWhole(QLineEdit *box)
{
    const QString what = box->objectName() + " showing \"" + box->text() + "\" at " +
                         QString::number(box->font().pixelSize()) + " px";
    const QRect inside = contentsOf(box);
    const int lineLeft = inside.left() + box->textMargins().left() + textLineMargin;
    const int lineRight = inside.right() - box->textMargins().right() - textLineMargin;
    const QFontMetrics metrics(box->font());
    // The caret sits after the last character; Qt's caret rectangle reaches a few pixels either
    // side of its column. The text runs back from it by its advance.
    QCOMPARE(box->cursorPosition(), box->text().size());
    const QRect caret = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int caretColumn = (caret.left() + caret.right() + 1) / 2;
    const int firstCharacter = caretColumn - metrics.horizontalAdvance(box->text());
    // Right-aligned, Qt leaves the caret a pixel short of the line's end, so a text that just
    // fits starts a pixel before the line, still inside the box's clip.
    QVERIFY2(firstCharacter >= lineLeft - 1,
             qPrintable(QString("%1: the first character starts at %2, the text line at %3")
                            .arg(what)
                            .arg(firstCharacter)
                            .arg(lineLeft)));
    QVERIFY2(caretColumn == lineRight - 1,
             qPrintable(QString("%1: not right-aligned, the caret at %2, the line ends at %3")
                            .arg(what)
                            .arg(caretColumn)
                            .arg(lineRight)));
    const Ink ink = inkWithin(shownOnScreen(box), inside);
    const int firstInk = firstCharacter + metrics.boundingRect(box->text()).left();
    QVERIFY2(qAbs(ink.left - firstInk) <= 1 && ink.left > inside.left(),
             qPrintable(QString("%1: the screen shows ink from column %2, the text starts at %3")
                            .arg(what)
                            .arg(ink.left)
                            .arg(firstInk)));
    QVERIFY2(ink.right <= lineRight + 1,
             qPrintable(QString("%1: ink at column %2, past the text line's end %3")
                            .arg(what)
                            .arg(ink.right)
                            .arg(lineRight)));
}

void clearAndType(UiFixture &ui, const char *boxName, const QString &text)
{
    auto *box = ui.control<QLineEdit>(boxName);
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    ui.type(text);
}

} // namespace

class LargeBoxesTest : public QObject {
    Q_OBJECT

private slots:
    void resultAndTypedAnswerShowWhole_data();
    void resultAndTypedAnswerShowWhole();
    void fontFollowsEveryKeystroke();
    void typedTextShowsWholeAfterEveryKey_data();
    void typedTextShowsWholeAfterEveryKey();
    void emptyBoxesStartAtThirtyFive();
};

void LargeBoxesTest::resultAndTypedAnswerShowWhole_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("sayi1");
    QTest::addColumn<QString>("sayi2");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("whole");
    QTest::newRow("short result keeps 35") << "rTopla"
                                           << "12"
                                           << "3"
                                           << "15" << true;
    QTest::newRow("99 x 99") << "rCarp"
                             << "99"
                             << "99"
                             << "9801" << true;
    QTest::newRow("-5 x 118 keeps its minus") << "rCarp"
                                              << "-5"
                                              << "118"
                                              << "-590" << true;
    QTest::newRow("999 + 1") << "rTopla"
                             << "999"
                             << "1"
                             << "1000" << true;
    QTest::newRow("99999 x 99999") << "rCarp"
                                   << "99999"
                                   << "99999"
                                   << "9999800001" << true;
    QTest::newRow("ten characters, negative") << "rCarp"
                                              << "-99999"
                                              << "9999"
                                              << "-999890001" << true;
    QTest::newRow("nineteen digits scroll at 8") << "rCarp"
                                                 << "2147483647"
                                                 << "2147483647"
                                                 << "4611686014132420609" << false;
}

void LargeBoxesTest::resultAndTypedAnswerShowWhole()
{
    QFETCH(QString, operation);
    QFETCH(QString, sayi1);
    QFETCH(QString, sayi2);
    QFETCH(QString, result);
    QFETCH(bool, whole);
    UiFixture ui;
    ui.click(qPrintable(operation));
    ui.setText("eSayi1", sayi1);
    ui.setText("eSayi2", sayi2);
    clearAndType(ui, "eCevap", result);
    QCOMPARE(ui.text("eCevap"), result);
    ui.expectDialog([&] { ui.click("bDogruMu"); }, CloseBy::enter);
    QCOMPARE(ui.text("eSonuc"), result);
    checkFontFits(ui.control<QLineEdit>("eSonuc"), whole);
    checkFontFits(ui.control<QLineEdit>("eCevap"), whole);
}

void LargeBoxesTest::fontFollowsEveryKeystroke()
{
    UiFixture ui;
    auto *answer = ui.control<QLineEdit>("eCevap");
    QTest::mouseClick(answer, Qt::LeftButton);
    int smallest = 35;
    for (const QChar digit : QString("-9999800001")) {
        ui.type(QString(digit));
        checkFontFits(answer, true);
        QVERIFY(answer->font().pixelSize() <= smallest);
        smallest = answer->font().pixelSize();
    }
    QVERIFY(smallest < 35);
    // Deleting makes room again, back to 35 for what fits.
    while (answer->text().size() > 2) {
        QTest::keyClick(answer, Qt::Key_Backspace);
        checkFontFits(answer, true);
    }
    QCOMPARE(answer->font().pixelSize(), 35);
    QTest::keyClick(answer, Qt::Key_Backspace);
    QTest::keyClick(answer, Qt::Key_Backspace);
    QCOMPARE(answer->text(), QString());
    QCOMPARE(answer->font().pixelSize(), 35);
}

void LargeBoxesTest::typedTextShowsWholeAfterEveryKey_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    for (const char *box : {"eCevap", "eSonuc"}) {
        QTest::addRow("%s, ten digits", box) << box << "1234567890";
        QTest::addRow("%s, Turkish letters", box) << box << QString::fromUtf8("ışiğüöçIİ");
    }
}

void LargeBoxesTest::typedTextShowsWholeAfterEveryKey()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    UiFixture ui;
    auto *edit = ui.control<QLineEdit>(qPrintable(box));
    clearAndType(ui, qPrintable(box), QString());
    QCOMPARE(QApplication::focusWidget(), edit);
    const auto *painted = new PaintCounter(edit);
    for (const QChar key : text) {
        const int before = painted->paints;
        ui.type(QString(key));
        QVERIFY(QTest::qWaitFor([&] { return painted->paints > before; }));
        checkTypedTextShowsWhole(edit);
        if (QTest::currentTestFailed()) {
            return;
        }
    }
    QCOMPARE(edit->text(), text);
    // Each text is too wide for the box at 35 pixels: the font had to shrink on the way.
    QVERIFY(edit->font().pixelSize() < 35);
}

void LargeBoxesTest::emptyBoxesStartAtThirtyFive()
{
    UiFixture ui;
    for (const char *name : {"eSonuc", "eCevap"}) {
        const auto *box = ui.control<QLineEdit>(name);
        QCOMPARE(box->font().pixelSize(), 35);
        QCOMPARE(box->font().family(), QString("Tahoma"));
    }
}

int main(int argc, char **argv)
{
    prepareUiTestApplication();
    QApplication app(argc, argv);
    LargeBoxesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_large_boxes.moc"
