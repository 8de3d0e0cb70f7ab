// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Long answers in the real window, on a real X server: the table of answers in
// tests/long-answers.txt, each of 10,000 and of 100,000 code units, pasted into the answer box,
// a digit typed and deleted, checked and the verdict closed. Each step is timed from the input to
// the paint that shows its outcome, and compared with itself at the other length and with the same
// step for the table's first answer, "a" repeated, in the same run: a step whose cost grew with the
// square of the text's length would take a hundred times as long for ten times the text, and a
// hundred times the baseline's at 100,000 or more; taking and typing also against Qt's own plain
// line edit holding the same text. No absolute time is asserted. The longest verdicts must stay
// inside the screen's work area.

#include "UiFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct AnswerKind {
    QString name;
    QString unit;
};

std::vector<AnswerKind> readAnswerTable()
{
    std::vector<AnswerKind> kinds;
    QFile file(QStringLiteral(LONG_ANSWERS_FILE));
    if (!file.open(QIODevice::ReadOnly)) {
        return kinds;
    }
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const qsizetype tab = line.indexOf(u'\t');
        if (line.startsWith(u'#') || tab <= 0) {
            continue;
        }
        kinds.push_back({line.left(tab), line.mid(tab + 1)});
    }
    return kinds;
}

// The unit repeated to exactly `length` code units.
QString repeatedTo(const QString &unit, qsizetype length)
{
    return unit.repeated(length / unit.size() + 1).left(length);
}

// Notes which windows have painted since it was last cleared.
class PaintWatch : public QObject {
public:
    PaintWatch() { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    void clear() { painted_.clear(); }
    bool painted(const QWidget *window) const { return painted_.contains(window); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            painted_.insert(static_cast<QWidget *>(watched)->window());
        }
        return false;
    }

private:
    QSet<const QWidget *> painted_;
};

bool waitUntil(const std::function<bool()> &done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > 120000) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QTest::qSleep(1);
    }
    return true;
}

double millisecondsSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

struct Steps {
    double take = 0;
    double verdict = 0;
    double close = 0;
    double key = 0;       // a digit typed into the box holding the answer, or deleted, the slower
    double plainTake = 0; // the same in Qt's own plain line edit
    double plainKey = 0;
};

// What the verdict showed while it was open.
struct ShownVerdict {
    QString text;
    QRect frame;
    QRect button;
    QRect workArea;
};

class LongAnswerRun {
public:
    LongAnswerRun()
    {
        ui_.click("b1");
        ui_.click("b2");
        ui_.click("Button3");
        answer_ = ui_.control<QLineEdit>("eCevap");
        QTest::mouseClick(answer_, Qt::LeftButton);
        // Qt's own line edit, in a window of its own in a corner of the screen, as the answer
        // box is but for the program's work: as long as the answer box lets a text be (Qt's own
        // limit would cut it at 32,767), aligned as it is and, before each paste, in its font.
        plain_.setMaxLength(answer_->maxLength());
        plain_.setAlignment(answer_->alignment());
        plain_.resize(answer_->size());
        const QRect screen = plain_.screen()->availableGeometry();
        plain_.move(screen.bottomRight() - QPoint(plain_.width(), plain_.height()));
        plain_.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plain_));
    }

    // Pastes the answer into the emptied answer box; the time until the box has painted it.
    double take(const QString &text) { return pasteInto(answer_, text); }

    // The same into the plain line edit, in the font the answer box took for the text.
    double takePlain(const QString &text)
    {
        plain_.setFont(answer_->font());
        return pasteInto(&plain_, text);
    }

    // A digit typed at the end of the answer box and deleted again: the slower of the two, each
    // until the box has painted it; the text is as before.
    double typeAndDelete() { return typeAndDeleteIn(answer_); }
    double typeAndDeletePlain() { return typeAndDeleteIn(&plain_); }

    // Clicks the check button; the time until the verdict has painted, and from Enter on it
    // until the window has painted again.
    Steps check(ShownVerdict &shown)
    {
        Steps steps{-1, -1, -1};
        QElapsedTimer timer;
        double enteredAt = -1;
        QTimer poll;
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal == nullptr || !modal->isVisible() || !watch_.painted(modal)) {
                return;
            }
            poll.stop();
            steps.verdict = millisecondsSince(timer);
            shown.text = modal->property("text").toString();
            shown.frame = modal->frameGeometry();
            shown.workArea = modal->screen()->availableGeometry();
            if (const auto *ok = modal->findChild<QAbstractButton *>()) {
                shown.button = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
            }
            watch_.clear();
            enteredAt = millisecondsSince(timer);
            QTest::keyClick(modal, Qt::Key_Return);
        });
        ui_.withDialogHandledByTheTest([&] {
            watch_.clear();
            timer.start();
            poll.start();
            ui_.click("bDogruMu");
        });
        if (enteredAt >= 0 && waitUntil([&] { return watch_.painted(&ui_.form()); })) {
            steps.close = millisecondsSince(timer) - enteredAt;
        }
        return steps;
    }

private:
    double pasteInto(QLineEdit *box, const QString &text)
    {
        box->clear();
        settle(box);
        QGuiApplication::clipboard()->setText(text);
        box->setFocus();
        watch_.clear();
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        const bool painted = waitUntil([&] { return watch_.painted(box->window()); });
        const double elapsed = millisecondsSince(timer);
        return painted && box->text() == text ? elapsed : -1;
    }

    double typeAndDeleteIn(QLineEdit *box)
    {
        const QString before = box->text();
        box->setFocus();
        box->end(false);
        settle(box);
        double slowest = 0;
        for (const Qt::Key key : {Qt::Key_5, Qt::Key_Backspace}) {
            watch_.clear();
            QElapsedTimer timer;
            timer.start();
            QTest::keyClick(box, key);
            if (!waitUntil([&] { return watch_.painted(box->window()); })) {
                return -1;
            }
            slowest = std::max(slowest, millisecondsSince(timer));
        }
        return box->text() == before ? slowest : -1;
    }

    void settle(QLineEdit *box)
    {
        watch_.clear();
        box->update();
        waitUntil([&] { return watch_.painted(box->window()); });
    }

    UiFixture ui_;
    QLineEdit *answer_ = nullptr;
    QLineEdit plain_;
    PaintWatch watch_;
};

QString verdictFor(const QString &answer)
{
    return "CEVABINIZ:" + answer + QStringLiteral(" Maalesef... \u0130\u015Flem Yanl\u0131\u015F!");
}

struct Figure {
    QString kind;
    qsizetype length = 0;
    Steps steps;
};

// Best of a few tries: the machine is shared, and what is measured is the program's cost.
constexpr int tries = 3;
constexpr qsizetype shorter = 10000;
constexpr qsizetype longer = 100000;
constexpr qsizetype lengths[] = {shorter, longer};

// Ten times the text costs at most about ten times the time, where a cost growing with the square
// of the length takes a hundred times; and no kind costs more than some times the baseline, as
// fonts differ (Han, finding its fonts, is the costliest here), where a square at 100,000 is a
// hundred times the baseline or more.
constexpr double mostGrowth = 20;
constexpr double mostTimesTheBaseline = 40;
// Taking the answer and typing into the box that holds it are mostly Qt's own line edit, which
// lays out the whole text at every change: the answer box is timed against the plain one beside
// it, as the Windows test times it against SAYI1. At 100,000 at most some times its time, and
// that ratio not growing as a square of ours would make it from 10,000, where ours counts as
// even with it when it is the cheaper.
constexpr double mostTimesThePlainBox = 10;
constexpr double mostGrowthAgainstThePlainBox = 5;

const Figure *figureOf(const std::vector<Figure> &figures, const QString &kind, qsizetype length)
{
    for (const Figure &figure : figures) {
        if (figure.kind == kind && figure.length == length) {
            return &figure;
        }
    }
    return nullptr;
}

// The growth and the ratio to the baseline of one step for each kind; fails past what a square
// would reach.
void checkProportion(const std::vector<Figure> &figures, const QString &baseline, const char *step,
                     double Steps::*time)
{
    // A step of a millisecond or two is the event loop's, not the text's.
    constexpr double floor = 2;
    const auto at = [&](const QString &kind, qsizetype length) {
        return std::max(figureOf(figures, kind, length)->steps.*time, floor);
    };
    for (const Figure &figure : figures) {
        if (figure.length != longer) {
            continue;
        }
        const double growth = at(figure.kind, longer) / at(figure.kind, shorter);
        QVERIFY2(growth <= mostGrowth,
                 qPrintable(QString("%1 of %2: %3 times the time for ten times the text")
                                .arg(step, figure.kind)
                                .arg(growth, 0, 'f', 1)));
        for (const qsizetype length : lengths) {
            const double ratio = at(figure.kind, length) / at(baseline, length);
            QVERIFY2(ratio <= mostTimesTheBaseline,
                     qPrintable(QString("%1 of %2: %3 times the baseline at %4")
                                    .arg(step, figure.kind)
                                    .arg(ratio, 0, 'f', 1)
                                    .arg(length)));
        }
    }
}

// One step of the answer box against the same step in the plain line edit, for each kind.
void checkAgainstThePlainBox(const std::vector<Figure> &figures, const char *step,
                             double Steps::*ours, double Steps::*plain)
{
    // A step of a few milliseconds is the event loop's and the paint's, not the text's.
    constexpr double floor = 5;
    const auto ratio = [&](const QString &kind, qsizetype length) {
        const Steps &steps = figureOf(figures, kind, length)->steps;
        return std::max(steps.*ours, floor) / std::max(steps.*plain, floor);
    };
    for (const Figure &figure : figures) {
        if (figure.length != longer) {
            continue;
        }
        const double atLonger = ratio(figure.kind, longer);
        const double growth = atLonger / std::max(ratio(figure.kind, shorter), 1.0);
        QVERIFY2(atLonger <= mostTimesThePlainBox && growth <= mostGrowthAgainstThePlainBox,
                 qPrintable(QString("%1 of %2: %3 times the plain line edit's at %4, %5 times "
                                    "the ratio at %6")
                                .arg(step, figure.kind)
                                .arg(atLonger, 0, 'f', 1)
                                .arg(longer)
                                .arg(growth, 0, 'f', 1)
                                .arg(shorter)));
    }
}

// The verdict of the longest answers: inside the work area, its button too.
void checkOnScreen(const QString &kind, const ShownVerdict &shown)
{
    const QString what =
        QString("%1: the verdict at (%2, %3) %4 x %5, the work area (%6, %7) %8 x %9")
            .arg(kind)
            .arg(shown.frame.x())
            .arg(shown.frame.y())
            .arg(shown.frame.width())
            .arg(shown.frame.height())
            .arg(shown.workArea.x())
            .arg(shown.workArea.y())
            .arg(shown.workArea.width())
            .arg(shown.workArea.height());
    QVERIFY2(shown.workArea.contains(shown.frame), qPrintable(what));
    QVERIFY2(!shown.button.isEmpty() && shown.frame.contains(shown.button),
             qPrintable(what + ": its button is not inside it"));
}

} // namespace

class LongAnswersTest : public QObject {
    Q_OBJECT

private slots:
    void everyKindCostsInProportionToItsLength();
    void aVerdictThatFitsIsTheMessageBox_data();
    void aVerdictThatFitsIsTheMessageBox();
};

void LongAnswersTest::everyKindCostsInProportionToItsLength()
{
    const std::vector<AnswerKind> kinds = readAnswerTable();
    QVERIFY(kinds.size() >= 9);
    std::vector<Figure> figures;
    LongAnswerRun run;
    for (const AnswerKind &kind : kinds) {
        for (const qsizetype length : lengths) {
            const QString text = repeatedTo(kind.unit, length);
            Figure figure{kind.name, length, {1e9, 1e9, 1e9, 1e9, 1e9, 1e9}};
            for (int i = 0; i < tries; ++i) {
                const double take = run.take(text);
                QVERIFY2(take >= 0, qPrintable(kind.name + ": the box did not take the answer"));
                // Typing and the plain line edit once at 100,000, as the Windows test pastes
                // once there: each costs about as much as taking the answer.
                if (length == shorter || i == 0) {
                    const double key = run.typeAndDelete();
                    QVERIFY2(key >= 0, qPrintable(kind.name + ": a digit typed and deleted did "
                                                              "not leave the answer as it was"));
                    const double plainTake = run.takePlain(text);
                    const double plainKey = run.typeAndDeletePlain();
                    QVERIFY2(
                        plainTake >= 0 && plainKey >= 0,
                        qPrintable(kind.name + ": the plain line edit did not take the answer"));
                    figure.steps.key = std::min(figure.steps.key, key);
                    figure.steps.plainTake = std::min(figure.steps.plainTake, plainTake);
                    figure.steps.plainKey = std::min(figure.steps.plainKey, plainKey);
                }
                ShownVerdict shown;
                const Steps steps = run.check(shown);
                QVERIFY2(steps.verdict >= 0 && steps.close >= 0,
                         qPrintable(kind.name + ": no verdict seen, or not closed"));
                QVERIFY2(shown.text == verdictFor(text),
                         qPrintable(kind.name + ": the verdict does not quote the answer whole"));
                if (length == longer) {
                    checkOnScreen(kind.name, shown);
                    if (QTest::currentTestFailed()) {
                        return;
                    }
                }
                figure.steps.take = std::min(figure.steps.take, take);
                figure.steps.verdict = std::min(figure.steps.verdict, steps.verdict);
                figure.steps.close = std::min(figure.steps.close, steps.close);
            }
            qInfo("%-16s %6lld: take %8.1f ms  verdict %8.1f ms  close %8.1f ms  key %7.1f ms  "
                  "plain line edit: take %7.1f ms  key %7.1f ms",
                  qPrintable(kind.name), static_cast<long long>(length), figure.steps.take,
                  figure.steps.verdict, figure.steps.close, figure.steps.key,
                  figure.steps.plainTake, figure.steps.plainKey);
            figures.push_back(figure);
        }
    }
    checkProportion(figures, kinds.front().name, "taking", &Steps::take);
    checkProportion(figures, kinds.front().name, "the verdict", &Steps::verdict);
    checkProportion(figures, kinds.front().name, "closing", &Steps::close);
    checkAgainstThePlainBox(figures, "taking", &Steps::take, &Steps::plainTake);
    checkAgainstThePlainBox(figures, "typing and deleting", &Steps::key, &Steps::plainKey);
}

void LongAnswersTest::aVerdictThatFitsIsTheMessageBox_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<int>("closeBy");
    QTest::newRow("the worked example") << "15" << true << int(CloseBy::enter);
    QTest::newRow("a hundred digits") << QString(100, u'7') << true << int(CloseBy::enter);
    QTest::newRow("a screenful of words")
        << repeatedTo("Lorem ipsum dolor sit amet, ", 3000) << true << int(CloseBy::enter);
    QTest::newRow("a word wider than the screen, Enter")
        << QString(300, u'1') << false << int(CloseBy::enter);
    QTest::newRow("a word wider than the screen, Esc")
        << QString(300, u'1') << false << int(CloseBy::escape);
    QTest::newRow("a page of words, OK clicked")
        << repeatedTo("Lorem ipsum dolor sit amet, ", 30000) << false << int(CloseBy::clickOk);
    QTest::newRow("a page of Han, Space on OK")
        << repeatedTo(QStringLiteral("漢"), 30000) << false << int(CloseBy::space);
}

void LongAnswersTest::aVerdictThatFitsIsTheMessageBox()
{
    QFETCH(QString, answer);
    QFETCH(bool, fits);
    QFETCH(int, closeBy);
    UiFixture ui;
    ui.setText("eCevap", answer);
    const QList<SeenDialog> seen = ui.expectDialog([&] { ui.click("bDogruMu"); }, CloseBy(closeBy));
    QCOMPARE(seen.size(), 1);
    const SeenDialog &dialog = seen.front();
    QCOMPARE(dialog.className == "QMessageBox", fits);
    QCOMPARE(dialog.caption, QStringLiteral("Torvi 4 İşlem Alıştırması"));
    QCOMPARE(dialog.text, verdictFor(answer));
    QCOMPARE(dialog.buttons, QStringList{"OK"});
    QVERIFY(dialog.defaultIsOnlyButton);
    QVERIFY(dialog.escapeIsOnlyButton);
    QCOMPARE(dialog.icon, QMessageBox::NoIcon);
    // Closed any way, the verdict is counted and the window has the keyboard again.
    QCOMPARE(ui.text("eYanlis"), QString("1"));
    QCOMPARE(QApplication::activeWindow(), &ui.form());
}

int main(int argc, char **argv)
{
    prepareUiTestApplication();
    QApplication app(argc, argv);
    LongAnswersTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_long_answers.moc"
