// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a magnifier or a screen reader's mouse review is told of the edit boxes: each character's
// rectangle (the accessible text's characterRect, which AT-SPI's character extents report) where
// the box painted it, and the offset at a point the inverse. Judged against the window's own
// pixels: every column of ink lies within the cells of the characters reported there (1 px of
// slack), every character in view has ink in its cell, and an empty box reports its caret.

#include "UiFixture.h"

#include <QAccessible>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QWindow>

#include <vector>

namespace {

QRect contentsOf(const QLineEdit *box)
{
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    return box->rect()
        .marginsRemoved(QMargins(frame, frame, frame, frame))
        .marginsRemoved(box->textMargins());
}

// The box as the screen shows it now, from the window's own pixels.
QImage shownOnScreen(QLineEdit *box)
{
    QWidget *window = box->window();
    const QPoint at = box->mapTo(window, QPoint(0, 0));
    return window->windowHandle()
        ->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), box->width(), box->height())
        .toImage();
}

struct Run {
    int left;
    int right;
};

// The runs of inked columns (text and caret are dark on every box's light background) inside
// the area, and the first and last inked rows.
struct Ink {
    std::vector<Run> runs;
    int top = -1;
    int bottom = -1;
};

Ink inkWithin(const QImage &image, const QRect &inside)
{
    Ink ink;
    bool inRun = false;
    for (int x = inside.left(); x <= inside.right(); ++x) {
        bool inked = false;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            if (qGray(image.pixel(x, y)) < 128) {
                inked = true;
                ink.top = ink.top < 0 ? y : std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
        }
        if (inked && !inRun) {
            ink.runs.push_back({x, x});
        } else if (inked) {
            ink.runs.back().right = x;
        }
        inRun = inked;
    }
    return ink;
}

QString describe(const QRect &r)
{
    return QStringLiteral("[%1..%2] x [%3..%4]")
        .arg(r.left())
        .arg(r.right())
        .arg(r.top())
        .arg(r.bottom());
}

} // namespace

class CharacterExtentsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void charactersWherePainted_data();
    void charactersWherePainted();
    void emptyBoxReportsItsCaret_data();
    void emptyBoxReportsItsCaret();
};

void CharacterExtentsTest::initTestCase()
{
    // A caret that does not blink, so that the empty box's caret is on every grab.
    QApplication::setCursorFlashTime(0);
}

void CharacterExtentsTest::charactersWherePainted_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("caretAtStart");
    QTest::newRow("numbers box, right-aligned digits") << "eSayi1"
                                                       << "9801" << false;
    QTest::newRow("numbers box, Turkish letters")
        << "eSayi2" << QString::fromUtf8("ışığüÖ") << false;
    QTest::newRow("count box, blue digits") << "eDogru"
                                            << "256" << false;
    QTest::newRow("answer box at 35 px") << "eCevap"
                                         << "15" << false;
    QTest::newRow("answer box, shrunk font") << "eCevap"
                                             << "9801" << false;
    QTest::newRow("result box, ten digits shrunk") << "eSonuc"
                                                   << "9999800001" << false;
    QTest::newRow("result box, negative shrunk") << "eSonuc"
                                                 << "-590" << false;
    QTest::newRow("numbers box scrolled to its end") << "eSayi1"
                                                     << "123456789012345678901234567890" << false;
    QTest::newRow("numbers box scrolled to its start") << "eSayi1"
                                                       << "123456789012345678901234567890" << true;
    QTest::newRow("answer box scrolled at 8 px") << "eCevap"
                                                 << "4611686014132420609" << false;
}

void CharacterExtentsTest::charactersWherePainted()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(bool, caretAtStart);
    UiFixture ui;
    auto *edit = ui.control<QLineEdit>(qPrintable(box));
    edit->setFocus();
    ui.setText(qPrintable(box), text);
    if (caretAtStart) {
        edit->home(false);
    }
    // Without the focus no caret is painted beside the text.
    edit->clearFocus();
    edit->repaint();

    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(edit);
    QVERIFY(accessible != nullptr);
    QAccessibleTextInterface *textInterface = accessible->textInterface();
    QVERIFY(textInterface != nullptr);
    QCOMPARE(textInterface->characterCount(), text.size());

    const QPoint origin = edit->mapToGlobal(QPoint(0, 0));
    std::vector<QRect> cells;
    for (int offset = 0; offset < text.size(); ++offset) {
        cells.push_back(textInterface->characterRect(offset).translated(-origin));
    }
    const QRect line = contentsOf(edit);
    const Ink ink = inkWithin(shownOnScreen(edit), line);
    QVERIFY2(!ink.runs.empty(), "no text painted");
    qInfo("%s \"%s\" at %d px, text line %s: %zu inked runs", qPrintable(box), qPrintable(text),
          edit->font().pixelSize(), qPrintable(describe(line)), ink.runs.size());

    for (const Run &run : ink.runs) {
        // The characters reported over the run's columns.
        int first = -1;
        int last = -1;
        for (int i = 0; i < int(cells.size()); ++i) {
            if (cells[i].left() <= run.right && cells[i].right() >= run.left) {
                first = first < 0 ? i : first;
                last = i;
            }
        }
        const QString where = QStringLiteral("ink in columns %1..%2").arg(run.left).arg(run.right);
        QVERIFY2(first >= 0, qPrintable(where + " where no character is reported"));
        const int left = cells[first].left();
        const int right = cells[last].right();
        qInfo("  %s: characters %d..%d reported in columns %d..%d", qPrintable(where), first, last,
              left, right);
        QVERIFY2(run.left >= left - 1 && run.right <= right + 1,
                 qPrintable(QStringLiteral("%1, characters %2..%3 reported in columns %4..%5")
                                .arg(where)
                                .arg(first)
                                .arg(last)
                                .arg(left)
                                .arg(right)));
        for (int i = first; i <= last; ++i) {
            QVERIFY2(cells[i].top() <= ink.top + 1 && cells[i].bottom() >= ink.bottom - 1,
                     qPrintable(QStringLiteral("character %1 reported in rows %2..%3, its ink "
                                               "in rows %4..%5")
                                    .arg(i)
                                    .arg(cells[i].top())
                                    .arg(cells[i].bottom())
                                    .arg(ink.top)
                                    .arg(ink.bottom)));
        }
    }

    int inView = 0;
    for (int i = 0; i < int(cells.size()); ++i) {
        const QRect &cell = cells[i];
        QVERIFY2(cell.width() > 0, qPrintable(QStringLiteral("character %1 is empty").arg(i)));
        if (!line.contains(cell.adjusted(0, 0, 0, -cell.height() + 1))) {
            continue;
        }
        ++inView;
        bool inked = false;
        for (const Run &run : ink.runs) {
            inked = inked || (run.left <= cell.right() && run.right >= cell.left());
        }
        QVERIFY2(inked, qPrintable(QStringLiteral("character %1 reported in %2, no ink there")
                                       .arg(i)
                                       .arg(describe(cell))));
        // The inverse: the middle of the cell is that character.
        const QPoint middle = cell.center() + origin;
        QCOMPARE(textInterface->offsetAtPoint(middle), i);
    }
    QVERIFY2(inView > 0, "no character in view");
    QCOMPARE(textInterface->offsetAtPoint(origin + QPoint(-3, edit->height() / 2)), -1);
    if (!caretAtStart && cells.front().left() > line.left()) {
        // Left of a right-aligned text that fits: no character there.
        QCOMPARE(textInterface->offsetAtPoint(origin + QPoint(line.left(), edit->height() / 2)),
                 -1);
    }
}

void CharacterExtentsTest::emptyBoxReportsItsCaret_data()
{
    QTest::addColumn<QString>("box");
    for (const char *name : {"eSayi2", "eCevap", "eSonuc"}) {
        QTest::newRow(name) << name;
    }
}

void CharacterExtentsTest::emptyBoxReportsItsCaret()
{
    QFETCH(QString, box);
    UiFixture ui;
    auto *edit = ui.control<QLineEdit>(qPrintable(box));
    ui.setText(qPrintable(box), QString());
    edit->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return edit->hasFocus(); }));
    edit->repaint();

    QAccessibleTextInterface *textInterface =
        QAccessible::queryAccessibleInterface(edit)->textInterface();
    QCOMPARE(textInterface->characterCount(), 0);
    const QPoint origin = edit->mapToGlobal(QPoint(0, 0));
    const QRect caret = textInterface->characterRect(0).translated(-origin);
    const Ink ink = inkWithin(shownOnScreen(edit), contentsOf(edit));
    QCOMPARE(ink.runs.size(), size_t(1));
    const Run painted = ink.runs.front();
    qInfo("%s: caret painted in columns %d..%d rows %d..%d, reported %s", qPrintable(box),
          painted.left, painted.right, ink.top, ink.bottom, qPrintable(describe(caret)));
    QVERIFY2(qAbs(painted.left - caret.left()) <= 1 && qAbs(painted.right - caret.right()) <= 1,
             "the caret is not where it is reported");
    QVERIFY(caret.top() <= ink.top + 1 && caret.bottom() >= ink.bottom - 1);
    QCOMPARE(textInterface->characterRect(1), QRect());
    QCOMPARE(textInterface->offsetAtPoint(caret.center() + origin), -1);
}

int main(int argc, char **argv)
{
    prepareUiTestApplication();
    QApplication app(argc, argv);
    CharacterExtentsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_character_extents.moc"
