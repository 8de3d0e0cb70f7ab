// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// A seeded monkey on the real window: random clicks on every control, typing, focus keys and
// checks, each step held against an own model of what the window must show afterwards.
// MONKEY_SEED repeats a run, MONKEY_STEPS sets its length.

#include "UiFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <random>

namespace {

const QString title = QStringLiteral("Torvi 4 \u0130\u015Flem Al\u0131\u015Ft\u0131rmas\u0131");
const QString verdictPrefix = QStringLiteral("CEVABINIZ:");
const QString rightSuffix = QStringLiteral(" Tebrikler... \u0130\u015Flem Do\u011Fru!");
const QString wrongSuffix = QStringLiteral(" Maalesef... \u0130\u015Flem Yanl\u0131\u015F!");
const QString divisionByZero = QStringLiteral("Division by zero.");

enum Box { sayi1, sayi2, sonuc, dogru, yanlis, cevap, boxCount };
const std::array<const char *, boxCount> boxNames = {"eSayi1", "eSayi2",  "eSonuc",
                                                     "eDogru", "eYanlis", "eCevap"};
using Texts = std::array<QString, boxCount>;

// In tab order, which is also the order the arrow keys walk; the index is the operation code.
const std::array<const char *, 4> radioNames = {"rTopla", "rCikar", "rCarp", "rBol"};
enum Operation { addition, subtraction, multiplication, division };

const QStringList firstKeypad = {"b1", "b2", "b3", "b4", "B5", "B6", "B7", "B8", "B9", "Button10"};
const QStringList secondKeypad = {"Button1", "Button2", "Button3", "Button4", "Button5",
                                  "Button6", "Button7", "Button8", "Button9", "Button11"};

constexpr int controlCount = 44;
constexpr int historyLength = 12;

// The operand as the check must read it, worked out apart from the program's own conversion:
// blanks, a sign, a hexadecimal prefix, digits and nothing else; anything else is 0.
std::int32_t operandValue(const QString &text)
{
    static const QRegularExpression shape(QRegularExpression::anchoredPattern(
        QStringLiteral(" *([+-]?)(\\$|0[xX]|[xX])?([0-9A-Fa-f]+)")));
    static const QRegularExpression decimalDigits(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+")));
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch()) {
        return 0;
    }
    const bool negative = match.captured(1) == QStringLiteral("-");
    const bool hexadecimal = match.capturedLength(2) > 0;
    QString digits = match.captured(3);
    if (!hexadecimal && !decimalDigits.match(digits).hasMatch()) {
        return 0;
    }
    qsizetype firstSignificant = 0;
    while (firstSignificant + 1 < digits.size() && digits[firstSignificant] == u'0') {
        ++firstSignificant;
    }
    digits = digits.mid(firstSignificant);
    if (digits.size() > (hexadecimal ? 8 : 10)) {
        return 0;
    }
    bool ok = false;
    const qulonglong magnitude = digits.toULongLong(&ok, hexadecimal ? 16 : 10);
    if (!ok) {
        return 0;
    }
    if (hexadecimal) {
        // A 32-bit pattern; after a minus its two's complement.
        const auto pattern = static_cast<std::uint32_t>(magnitude);
        return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
    }
    const qint64 value =
        negative ? -static_cast<qint64>(magnitude) : static_cast<qint64>(magnitude);
    if (value < INT32_MIN || value > INT32_MAX) {
        return 0;
    }
    return static_cast<std::int32_t>(value);
}

qint64 exactResult(int operation, std::int32_t left, std::int32_t right)
{
    const qint64 a = left;
    const qint64 b = right;
    switch (operation) {
    case addition:
        return a + b;
    case subtraction:
        return a - b;
    case multiplication:
        return a * b;
    default:
        return a / b;
    }
}

// Long texts in a failure message: their start and their length.
QString shown(const QString &text)
{
    constexpr qsizetype shownLength = 60;
    if (text.size() <= shownLength) {
        return u'"' + text + u'"';
    }
    return QStringLiteral("\"%1...\" (%2 characters)").arg(text.left(shownLength)).arg(text.size());
}

// Reproducible across platforms: the engine's output is fixed by the standard, the
// distributions' is not, so none of them is used.
class Dice {
public:
    explicit Dice(quint64 seed) : engine_(seed) {}

    int below(int n) { return static_cast<int>(engine_() % static_cast<quint64>(n)); }
    bool chance(int percent) { return below(100) < percent; }
    int between(int low, int high) { return low + below(high - low + 1); }
    QString pick(const QStringList &list) { return list[below(static_cast<int>(list.size()))]; }
    QChar pickChar(const QString &set) { return set[below(static_cast<int>(set.size()))]; }

private:
    std::mt19937_64 engine_;
};

// What the window and the drill state must hold besides the box texts.
struct Model {
    int radio = addition;
    std::uint32_t right = 0;
    std::uint32_t wrong = 0;
    // Of the last check, a failed division included.
    int operation = addition;
    std::int32_t leftOperand = 0;
    std::int32_t rightOperand = 0;
    // Of the last check that completed.
    qint64 lastResult = 0;
};

enum class Dialog { none, verdict, error };

struct Expected {
    Texts texts;
    Model model;
    Dialog dialog = Dialog::none;
    QString dialogText;
};

CloseBy closeWay(int index)
{
    static constexpr std::array<CloseBy, 4> ways = {CloseBy::enter, CloseBy::escape, CloseBy::space,
                                                    CloseBy::clickOk};
    return ways[static_cast<std::size_t>(index)];
}

const char *closeWayName(int index)
{
    static constexpr std::array<const char *, 4> names = {"Enter", "Esc", "Space", "a click on OK"};
    return names[static_cast<std::size_t>(index)];
}

class Monkey {
public:
    Monkey(UiFixture &ui, quint64 seed) : ui_(ui), dice_(seed), seed_(seed) {}

    // Empty when the step went as the model says, else what differed.
    QString step(int number);
    void report(int step, const QString &problem) const;
    void summary(int steps) const;
    bool collectControls(QString &problem);

private:
    QString chooseAndRun();
    QString verify(const Expected &expected, const QList<SeenDialog> &dialogs) const;

    Texts currentTexts() const;
    QWidget *focused() const;
    QString nameOf(const QWidget *w) const;

    void expectActivation(const QString &buttonName, Expected &e) const;
    void expectCheck(Expected &e) const;
    void expectTyping(const QString &text, Expected &e) const;
    void expectDeletion(bool backwards, Expected &e) const;

    // Low-level input, counted.
    void clickAt(QWidget *w, QPoint where);
    void doubleClickAt(QWidget *w, QPoint where);
    void key(QWidget *w, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void typeText(const QString &text);

    QPoint somewhereIn(const QWidget *w);
    QPoint onRadioCircle(const QWidget *w);
    QString numeral();
    QString junk();
    QString longText();
    QString anyText();

    // The click on a control of any kind, with what it must do.
    std::function<void()> clickControl(QWidget *w, Expected &e);

    UiFixture &ui_;
    Dice dice_;
    quint64 seed_;
    Model model_;
    QList<QWidget *> controls_;
    std::deque<QString> history_;
    QString description_;
    long long inputEvents_ = 0;
    int checks_ = 0;
    int divisionsByZero_ = 0;
    std::array<int, 4> closedBy_{};
    qsizetype longestDialogText_ = 0;
};

bool Monkey::collectControls(QString &problem)
{
    const QList<QWidget *> all = ui_.form().findChildren<QWidget *>();
    for (QWidget *w : all) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QStringLiteral("qt_"))) {
            controls_ << w;
        }
    }
    std::sort(controls_.begin(), controls_.end(),
              [](const QWidget *a, const QWidget *b) { return a->objectName() < b->objectName(); });
    if (controls_.size() != controlCount) {
        problem = QStringLiteral("the window has %1 named controls, not %2")
                      .arg(controls_.size())
                      .arg(controlCount);
        return false;
    }
    return true;
}

Texts Monkey::currentTexts() const
{
    Texts texts;
    for (std::size_t i = 0; i < boxCount; ++i) {
        texts[i] = ui_.text(boxNames[i]);
    }
    return texts;
}

QWidget *Monkey::focused() const
{
    QWidget *w = QApplication::focusWidget();
    return w != nullptr ? w : &ui_.form();
}

QString Monkey::nameOf(const QWidget *w) const
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

void Monkey::expectActivation(const QString &buttonName, Expected &e) const
{
    if (const qsizetype i = firstKeypad.indexOf(buttonName); i >= 0) {
        e.texts[sayi1] += QString::number((i + 1) % 10);
    } else if (const qsizetype j = secondKeypad.indexOf(buttonName); j >= 0) {
        e.texts[sayi2] += QString::number((j + 1) % 10);
    } else if (buttonName == QStringLiteral("ts1")) {
        e.texts[sayi1].clear();
    } else if (buttonName == QStringLiteral("ts2")) {
        e.texts[sayi2].clear();
    } else if (buttonName == QStringLiteral("bDogruMu")) {
        expectCheck(e);
    }
}

void Monkey::expectCheck(Expected &e) const
{
    const std::int32_t left = operandValue(e.texts[sayi1]);
    const std::int32_t right = operandValue(e.texts[sayi2]);
    e.model.operation = e.model.radio;
    e.model.leftOperand = left;
    e.model.rightOperand = right;
    if (e.model.radio == division && right == 0) {
        e.dialog = Dialog::error;
        e.dialogText = divisionByZero;
        return;
    }
    const qint64 result = exactResult(e.model.radio, left, right);
    const QString resultText = QString::number(result);
    const bool isRight = e.texts[cevap] == resultText;
    e.dialog = Dialog::verdict;
    e.dialogText = verdictPrefix + e.texts[cevap] + (isRight ? rightSuffix : wrongSuffix);
    ++(isRight ? e.model.right : e.model.wrong);
    e.model.lastResult = result;
    e.texts[sonuc] = resultText;
    e.texts[dogru] = QString::number(e.model.right);
    e.texts[yanlis] = QString::number(e.model.wrong);
}

std::size_t boxOf(const QLineEdit *edit)
{
    return static_cast<std::size_t>(
        std::find(boxNames.begin(), boxNames.end(), edit->objectName()) - boxNames.begin());
}

int radioOf(const QString &name)
{
    return static_cast<int>(std::find(radioNames.begin(), radioNames.end(), name) -
                            radioNames.begin());
}

// Typed text replaces the selection, or goes in at the caret.
void Monkey::expectTyping(const QString &text, Expected &e) const
{
    auto *edit = qobject_cast<QLineEdit *>(focused());
    QString &t = e.texts[boxOf(edit)];
    if (edit->hasSelectedText()) {
        t.replace(edit->selectionStart(), edit->selectionLength(), text);
    } else {
        t.insert(edit->cursorPosition(), text);
    }
}

void Monkey::expectDeletion(bool backwards, Expected &e) const
{
    auto *edit = qobject_cast<QLineEdit *>(focused());
    QString &t = e.texts[boxOf(edit)];
    const int caret = edit->cursorPosition();
    if (edit->hasSelectedText()) {
        t.remove(edit->selectionStart(), edit->selectionLength());
    } else if (backwards && caret > 0) {
        t.remove(caret - 1, 1);
    } else if (!backwards && caret < t.size()) {
        t.remove(caret, 1);
    }
}

void Monkey::clickAt(QWidget *w, QPoint where)
{
    ++inputEvents_;
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, where);
}

void Monkey::doubleClickAt(QWidget *w, QPoint where)
{
    ++inputEvents_;
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, where);
}

void Monkey::key(QWidget *w, Qt::Key k, Qt::KeyboardModifiers modifiers)
{
    ++inputEvents_;
    QTest::keyClick(w, k, modifiers);
}

void Monkey::typeText(const QString &text)
{
    inputEvents_ += text.size();
    ui_.type(text);
}

QPoint Monkey::somewhereIn(const QWidget *w)
{
    return {dice_.below(w->width()), dice_.below(w->height())};
}

// A radio button takes clicks on its circle and caption only.
QPoint Monkey::onRadioCircle(const QWidget *w)
{
    return {dice_.between(2, 10), w->height() / 2 + dice_.between(-2, 2)};
}

QString Monkey::numeral()
{
    static const QStringList range = {"2147483647",  "2147483648",
                                      "-2147483648", "-2147483649",
                                      "46341",       "-46341",
                                      "65536",       "-65536",
                                      "99999",       "-1",
                                      "0",           "-0",
                                      "+0",          "000000000000000000042"};
    static const QStringList hexadecimal = {"$FFFFFFFF",  "$80000000",   "-$80000000", "0x7FFFFFFF",
                                            "0X7fffffff", "-0x80000000", "x10",        "X1f"};
    static const QStringList nearly = {" 7", "  -12", "1 ",  "$",    "0x",           "+",      "-",
                                       " ",  "+-1",   "1e3", "0x1g", "\uFF11\uFF12", "\u22125"};
    static const QStringList edges = range + hexadecimal + nearly;
    if (dice_.chance(30)) {
        return dice_.pick(edges);
    }
    QString s;
    if (dice_.chance(15)) {
        s += QString(dice_.between(1, 3), u' ');
    }
    if (dice_.chance(35)) {
        s += dice_.chance(70) ? QStringLiteral("-") : QStringLiteral("+");
    }
    const bool hex = dice_.chance(15);
    if (hex) {
        s += dice_.pick({"$", "0x", "0X", "x", "X"});
    }
    const int digits = dice_.between(1, dice_.chance(85) ? 5 : 12);
    for (int i = 0; i < digits; ++i) {
        s += hex ? dice_.pickChar(QStringLiteral("0123456789abcdefABCDEF"))
                 : QChar(u'0' + dice_.below(10));
    }
    return s;
}

QString Monkey::junk()
{
    static const QString alphabet = QStringLiteral(
        "0123456789 +-$xX<>/.,&abcqwz\u00E7\u011F\u0131i\u0130\u00F6\u015F\u00FC\u00C7\u011E"
        "\u00D6\u015E\u00DC\uFF12\u2212");
    QString s;
    const int length = dice_.between(1, 12);
    for (int i = 0; i < length; ++i) {
        s += dice_.pickChar(alphabet);
    }
    return s;
}

QString Monkey::longText()
{
    const int length = dice_.between(1000, 3000);
    switch (dice_.below(3)) {
    case 0:
        // Converts all the same: leading zeros do not count.
        return QString(length, u'0') + QString::number(dice_.between(1, 999));
    case 1: {
        QString digits;
        for (int i = 0; i < length; ++i) {
            digits += QChar(u'0' + dice_.below(10));
        }
        return digits;
    }
    default: {
        QString s;
        while (s.size() < length) {
            s += junk();
        }
        return s;
    }
    }
}

QString Monkey::anyText()
{
    const int roll = dice_.below(100);
    if (roll < 2) {
        return longText();
    }
    if (roll < 55) {
        return numeral();
    }
    return junk();
}

std::function<void()> Monkey::clickControl(QWidget *w, Expected &e)
{
    const QString name = nameOf(w);
    if (qobject_cast<QPushButton *>(w) != nullptr) {
        const QPoint where = somewhereIn(w);
        expectActivation(name, e);
        description_ =
            QStringLiteral("click %1 at (%2,%3)").arg(name).arg(where.x()).arg(where.y());
        return [this, w, where] { clickAt(w, where); };
    }
    if (qobject_cast<QRadioButton *>(w) != nullptr) {
        const QPoint where = onRadioCircle(w);
        e.model.radio = radioOf(name);
        description_ =
            QStringLiteral("click %1 at (%2,%3)").arg(name).arg(where.x()).arg(where.y());
        return [this, w, where] { clickAt(w, where); };
    }
    const QPoint where = somewhereIn(w);
    if (qobject_cast<QLineEdit *>(w) != nullptr && dice_.chance(20)) {
        description_ =
            QStringLiteral("double-click %1 at (%2,%3)").arg(name).arg(where.x()).arg(where.y());
        return [this, w, where] { doubleClickAt(w, where); };
    }
    // Edit boxes take the focus; labels, group boxes and the frame do nothing.
    description_ = QStringLiteral("click %1 at (%2,%3)").arg(name).arg(where.x()).arg(where.y());
    return [this, w, where] { clickAt(w, where); };
}

QString Monkey::step(int number)
{
    const QString problem = chooseAndRun();
    history_.push_back(QStringLiteral("step %1: %2").arg(number).arg(description_));
    if (history_.size() > historyLength) {
        history_.pop_front();
    }
    return problem;
}

QString Monkey::chooseAndRun()
{
    Expected e;
    e.texts = currentTexts();
    e.model = model_;
    std::function<void()> action;
    QWidget *target = focused();
    const QString targetName = nameOf(target);
    auto *targetEdit = qobject_cast<QLineEdit *>(target);
    const bool targetIsPushButton = qobject_cast<QPushButton *>(target) != nullptr;
    const bool targetIsRadio = qobject_cast<QRadioButton *>(target) != nullptr;

    const int roll = dice_.below(100);
    if (roll < 12) {
        action = clickControl(controls_[dice_.below(controlCount)], e);
    } else if (roll < 26) {
        const QStringList &keypad = dice_.chance(50) ? firstKeypad : secondKeypad;
        action = clickControl(ui_.button(qPrintable(dice_.pick(keypad))), e);
    } else if (roll < 28) {
        action = clickControl(ui_.button(dice_.chance(50) ? "ts1" : "ts2"), e);
    } else if (roll < 33) {
        action = clickControl(ui_.button("bDogruMu"), e);
    } else if (roll < 37) {
        action = clickControl(ui_.button(radioNames[static_cast<std::size_t>(dice_.below(4))]), e);
    } else if (roll < 43) {
        action = clickControl(
            ui_.control<QLineEdit>(boxNames[static_cast<std::size_t>(dice_.below(boxCount))]), e);
    } else if (roll < 55) {
        QString text = anyText();
        if (targetEdit != nullptr) {
            expectTyping(text, e);
        } else {
            // A blank would press the focused button; that is Space's own step.
            text.remove(u' ');
        }
        description_ = QStringLiteral("type %1 into %2").arg(shown(text), targetName);
        action = [this, text] { typeText(text); };
    } else if (roll < 63) {
        // A whole operand or answer, as a user would enter it.
        const std::size_t box =
            static_cast<std::size_t>(dice_.chance(50) ? int(cevap) : dice_.below(2));
        QString text;
        if (box == cevap) {
            Expected probe;
            probe.texts = e.texts;
            probe.texts[cevap].clear();
            probe.model = e.model;
            expectCheck(probe);
            const QString right = probe.dialog == Dialog::verdict ? probe.texts[sonuc] : numeral();
            const int variant = dice_.below(10);
            text = variant < 6    ? right
                   : variant == 6 ? QStringLiteral("0") + right
                   : variant == 7 ? right + QStringLiteral(" ")
                   : variant == 8 ? QStringLiteral("+") + right
                                  : numeral();
        } else {
            text = dice_.chance(3) ? longText() : numeral();
        }
        if (text.isEmpty()) {
            text = QStringLiteral("0");
        }
        e.texts[box] = text;
        auto *edit = ui_.control<QLineEdit>(boxNames[box]);
        description_ = QStringLiteral("enter %1 into %2 (click, Ctrl+A, type)")
                           .arg(shown(text), QString::fromLatin1(boxNames[box]));
        action = [this, edit, text] {
            clickAt(edit, edit->rect().center());
            key(edit, Qt::Key_A, Qt::ControlModifier);
            typeText(text);
        };
    } else if (roll < 72) {
        const bool back = dice_.chance(40);
        description_ = QStringLiteral("%1 on %2").arg(back ? "Shift+Tab" : "Tab", targetName);
        action = [this, target, back] {
            if (back) {
                key(target, Qt::Key_Backtab, Qt::ShiftModifier);
            } else {
                key(target, Qt::Key_Tab);
            }
        };
    } else if (roll < 79) {
        static constexpr std::array<Qt::Key, 4> arrows = {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right,
                                                          Qt::Key_Down};
        static constexpr std::array<const char *, 4> arrowNames = {"Left", "Up", "Right", "Down"};
        const auto which = static_cast<std::size_t>(dice_.below(4));
        if (targetIsRadio) {
            const auto from = radioOf(targetName);
            e.model.radio = (from + (which < 2 ? 3 : 1)) % 4;
        }
        description_ = QStringLiteral("%1 on %2").arg(arrowNames[which], targetName);
        action = [this, target, which] { key(target, arrows[which]); };
    } else if (roll < 85) {
        const bool keypadEnter = dice_.chance(30);
        if (targetIsPushButton) {
            expectActivation(targetName, e);
        }
        description_ =
            QStringLiteral("%1 on %2").arg(keypadEnter ? "keypad Enter" : "Enter", targetName);
        action = [this, target, keypadEnter] {
            if (keypadEnter) {
                key(target, Qt::Key_Enter, Qt::KeypadModifier);
            } else {
                key(target, Qt::Key_Return);
            }
        };
    } else if (roll < 91) {
        if (targetIsPushButton) {
            expectActivation(targetName, e);
        } else if (targetIsRadio) {
            e.model.radio = radioOf(targetName);
        } else if (targetEdit != nullptr) {
            expectTyping(QStringLiteral(" "), e);
        }
        description_ = QStringLiteral("Space on %1").arg(targetName);
        action = [this, target] { key(target, Qt::Key_Space); };
    } else if (roll < 99 && targetEdit != nullptr) {
        struct EditingKey {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char *name;
        };
        // The deleting keys twice: they are the ones that change the text.
        static const std::array<EditingKey, 11> keys = {{
            {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
            {Qt::Key_Delete, Qt::NoModifier, "Delete"},
            {Qt::Key_Home, Qt::NoModifier, "Home"},
            {Qt::Key_End, Qt::NoModifier, "End"},
            {Qt::Key_Home, Qt::ShiftModifier, "Shift+Home"},
            {Qt::Key_End, Qt::ShiftModifier, "Shift+End"},
            {Qt::Key_Left, Qt::ShiftModifier, "Shift+Left"},
            {Qt::Key_Right, Qt::ShiftModifier, "Shift+Right"},
            {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
            {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
            {Qt::Key_Delete, Qt::NoModifier, "Delete"},
        }};
        const EditingKey &k =
            keys[static_cast<std::size_t>(dice_.below(static_cast<int>(keys.size())))];
        if (k.key == Qt::Key_Backspace || k.key == Qt::Key_Delete) {
            expectDeletion(k.key == Qt::Key_Backspace, e);
        }
        description_ = QStringLiteral("%1 in %2").arg(k.name, targetName);
        action = [this, target, &k] { key(target, k.key, k.modifiers); };
    } else {
        description_ = QStringLiteral("Esc on %1").arg(targetName);
        action = [this, target] { key(target, Qt::Key_Escape); };
    }

    QList<SeenDialog> dialogs;
    if (e.dialog != Dialog::none) {
        const int way = dice_.below(4);
        description_ += QStringLiteral(", dialog closed by %1").arg(closeWayName(way));
        dialogs = ui_.expectDialog(action, closeWay(way));
        ++checks_;
        ++closedBy_[static_cast<std::size_t>(way)];
        for (const SeenDialog &d : dialogs) {
            longestDialogText_ = std::max(longestDialogText_, d.text.size());
        }
        if (e.dialog == Dialog::error) {
            ++divisionsByZero_;
        }
    } else {
        action();
        QCoreApplication::processEvents();
    }
    const QString problem = verify(e, dialogs);
    model_ = e.model;
    return problem;
}

QString Monkey::verify(const Expected &e, const QList<SeenDialog> &dialogs) const
{
    QStringList problems;
    if (e.dialog == Dialog::none) {
        if (!dialogs.isEmpty()) {
            problems << QStringLiteral("a dialog opened: %1").arg(shown(dialogs.front().text));
        }
    } else if (dialogs.size() != 1) {
        problems << QStringLiteral("%1 dialogs opened where one should: %2")
                        .arg(dialogs.size())
                        .arg(shown(e.dialogText));
    } else {
        const SeenDialog &d = dialogs.front();
        if (d.text != e.dialogText) {
            problems << QStringLiteral("the dialog said %1, expected %2")
                            .arg(shown(d.text), shown(e.dialogText));
        }
        if (d.caption != title) {
            problems << QStringLiteral("the dialog's caption is %1").arg(shown(d.caption));
        }
        const QMessageBox::Icon icon =
            e.dialog == Dialog::error ? QMessageBox::Critical : QMessageBox::NoIcon;
        if (d.icon != icon) {
            problems << QStringLiteral("the dialog's icon is %1, expected %2")
                            .arg(int(d.icon))
                            .arg(int(icon));
        }
        if (d.buttons != QStringList{QStringLiteral("OK")}) {
            problems << QStringLiteral("the dialog's buttons are %1")
                            .arg(d.buttons.join(QStringLiteral(", ")));
        }
    }
    if (QApplication::activeModalWidget() != nullptr) {
        problems << QStringLiteral("a modal dialog is still open");
    }

    const Texts now = currentTexts();
    for (std::size_t i = 0; i < boxCount; ++i) {
        if (now[i] != e.texts[i]) {
            problems << QStringLiteral("%1 shows %2, expected %3")
                            .arg(QString::fromLatin1(boxNames[i]), shown(now[i]),
                                 shown(e.texts[i]));
        }
    }

    int checkedRadios = 0;
    for (std::size_t i = 0; i < radioNames.size(); ++i) {
        const bool checked = ui_.button(radioNames[i])->isChecked();
        checkedRadios += checked ? 1 : 0;
        if (checked != (static_cast<int>(i) == e.model.radio)) {
            problems << QStringLiteral("%1 is %2")
                            .arg(QString::fromLatin1(radioNames[i]),
                                 checked ? QStringLiteral("checked") : QStringLiteral("unchecked"));
        }
    }
    if (checkedRadios != 1) {
        problems << QStringLiteral("%1 operation buttons are checked").arg(checkedRadios);
    }

    if (drillState.DogruSayisi != e.model.right || drillState.YanlisSayisi != e.model.wrong) {
        problems << QStringLiteral("the drill state counts %1 right and %2 wrong, expected %3, %4")
                        .arg(drillState.DogruSayisi)
                        .arg(drillState.YanlisSayisi)
                        .arg(e.model.right)
                        .arg(e.model.wrong);
    }
    if (drillState.Islem != e.model.operation || drillState.Sayi1 != e.model.leftOperand ||
        drillState.Sayi2 != e.model.rightOperand) {
        problems << QStringLiteral("the drill state holds operation %1 on %2 and %3, expected %4 "
                                   "on %5 and %6")
                        .arg(int(drillState.Islem))
                        .arg(drillState.Sayi1)
                        .arg(drillState.Sayi2)
                        .arg(e.model.operation)
                        .arg(e.model.leftOperand)
                        .arg(e.model.rightOperand);
    }
    if (drillState.Sonuc != e.model.lastResult) {
        problems << QStringLiteral("the drill state's result is %1, expected %2")
                        .arg(drillState.Sonuc)
                        .arg(e.model.lastResult);
    }

    // The keyboard must stay with the window, or the next keys would go nowhere.
    const QWidget *focus = QApplication::focusWidget();
    if (focus == nullptr || !ui_.form().isAncestorOf(focus)) {
        problems << QStringLiteral("no control of the window has the focus");
    }
    if (QApplication::activeWindow() != &ui_.form()) {
        problems << QStringLiteral("the window is not the active one");
    }
    return problems.join(QStringLiteral("; "));
}

void Monkey::report(int step, const QString &problem) const
{
    qInfo("monkey: seed %llu failed at step %d: %s", seed_, step, qPrintable(problem));
    qInfo("monkey: the last steps, oldest first:");
    for (const QString &line : history_) {
        qInfo("monkey:   %s", qPrintable(line));
    }
    qInfo("monkey: repeat with MONKEY_SEED=%llu", seed_);
}

void Monkey::summary(int steps) const
{
    qInfo("monkey: seed %llu, %d steps, %lld input events, %d checks (%u right, %u wrong, %d "
          "divisions by zero)",
          seed_, steps, inputEvents_, checks_, model_.right, model_.wrong, divisionsByZero_);
    qInfo("monkey: dialogs closed by Enter %d, Esc %d, Space %d, OK clicked %d; the longest said "
          "%lld characters",
          closedBy_[0], closedBy_[1], closedBy_[2], closedBy_[3],
          static_cast<long long>(longestDialogText_));
}

QtMessageHandler previousHandler = nullptr;

// The offscreen platform says this for every dialog; thousands of them would bury the report
// and use up the test's allowance of messages.
void dropPlatformChatter(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message == QLatin1String("This plugin does not support propagateSizeHints()")) {
        return;
    }
    previousHandler(type, context, message);
}

struct ChatterFilter {
    ChatterFilter() { previousHandler = qInstallMessageHandler(dropPlatformChatter); }
    ~ChatterFilter() { qInstallMessageHandler(previousHandler); }
    ChatterFilter(const ChatterFilter &) = delete;
    ChatterFilter &operator=(const ChatterFilter &) = delete;
};

quint64 seedFromEnvironment()
{
    bool ok = false;
    const quint64 seed = qEnvironmentVariable("MONKEY_SEED").toULongLong(&ok, 0);
    // A fixed default keeps a run repeatable; another seed explores further.
    constexpr quint64 defaultSeed = 20261224;
    return ok ? seed : defaultSeed;
}

int stepsFromEnvironment()
{
    constexpr int defaultSteps = 3000;
    bool ok = false;
    const int steps = qEnvironmentVariableIntValue("MONKEY_STEPS", &ok);
    return ok && steps > 0 ? steps : defaultSteps;
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void operandModel_data();
    void operandModel();
    void randomSteps();
};

// The model's own conversion, on the cases that matter most.
void MonkeyTest::operandModel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("decimal") << "12" << 12;
    QTest::newRow("blanks and sign") << "  -12" << -12;
    QTest::newRow("blank after") << "12 " << 0;
    QTest::newRow("largest") << "2147483647" << 2147483647;
    QTest::newRow("past largest") << "2147483648" << 0;
    QTest::newRow("smallest") << "-2147483648" << int(INT32_MIN);
    QTest::newRow("leading zeros") << "000000000000000042" << 42;
    QTest::newRow("dollar") << "$ff" << 255;
    QTest::newRow("pattern") << "$FFFFFFFF" << -1;
    QTest::newRow("negated pattern") << "-$FFFFFFFF" << 1;
    QTest::newRow("x") << "x10" << 16;
    QTest::newRow("0X") << "0X10" << 16;
    QTest::newRow("prefix only") << "0x" << 0;
    QTest::newRow("nine hex digits") << "$100000000" << 0;
    QTest::newRow("hex digits without prefix") << "1f" << 0;
    QTest::newRow("two signs") << "+-1" << 0;
    QTest::newRow("full-width") << "\uFF11" << 0;
    QTest::newRow("empty") << "" << 0;
}

void MonkeyTest::operandModel()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(operandValue(text), value);
}

void MonkeyTest::randomSteps()
{
    const quint64 seed = seedFromEnvironment();
    const int steps = stepsFromEnvironment();
    qInfo("monkey: seed %llu, %d steps (MONKEY_SEED and MONKEY_STEPS change them)", seed, steps);

    const ChatterFilter filter;
    UiFixture ui;
    Monkey monkey(ui, seed);
    QString problem;
    if (!monkey.collectControls(problem)) {
        QFAIL(qPrintable(problem));
    }
    for (int i = 1; i <= steps; ++i) {
        try {
            problem = monkey.step(i);
        } catch (const std::exception &e) {
            problem = QStringLiteral("an exception escaped: %1").arg(QString::fromUtf8(e.what()));
        } catch (...) {
            problem = QStringLiteral("an exception escaped");
        }
        if (problem.isEmpty() && QTest::currentTestFailed()) {
            problem = QStringLiteral("the fixture reported a failure");
        }
        if (!problem.isEmpty()) {
            monkey.report(i, problem);
            QFAIL(qPrintable(QStringLiteral("seed %1, step %2: %3").arg(seed).arg(i).arg(problem)));
        }
    }
    monkey.summary(steps);
}

int main(int argc, char **argv)
{
    prepareUiTestApplication();
    QApplication app(argc, argv);
    MonkeyTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_monkey.moc"
