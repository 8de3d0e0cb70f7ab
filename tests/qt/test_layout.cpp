// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as built from its form definition: the controls, their places and looks, the
// frame, the focus and the keys that move it.

#include "UiFixture.h"

#include "SystemColors.h"

#include "drill/Centring.h"
#include "form/MainFormTable.h"

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <algorithm> // std::max, std::min

namespace {

const char *qtClassOf(form::Kind kind)
{
    switch (kind) {
    case form::Kind::groupBox:
        return "QGroupBox";
    case form::Kind::panel:
        return "TPanel";
    case form::Kind::label:
        return "QLabel";
    case form::Kind::button:
        return "QPushButton";
    case form::Kind::radioButton:
        return "TRadioButton";
    case form::Kind::edit:
        return "QLineEdit";
    }
    return "";
}

QString nameOf(std::string_view name)
{
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

QString parentNameOf(const form::Control &control)
{
    return control.parent == form::formName ? QStringLiteral("TMForm") : nameOf(control.parent);
}

QRect geometryOf(const form::Control &control)
{
    return {control.left, control.top, control.width, control.height};
}

QString captionOfRow(const form::Control &control)
{
    return QString::fromUtf16(control.caption.data(), qsizetype(control.caption.size()));
}

// The Qt class each promoted class stands on.
const char *qtBaseOf(form::Kind kind)
{
    switch (kind) {
    case form::Kind::panel:
        return "QFrame";
    case form::Kind::radioButton:
        return "QRadioButton";
    default:
        return qtClassOf(kind);
    }
}

// How far a label of that height may reach to the right before it meets a sibling on its row
// or the inside edge of its parent, from the table's places.
int roomRightOf(const form::Control &label, int height, int parentInsideRight)
{
    int room = parentInsideRight + 1 - label.left;
    for (const form::Control &other : form::controls) {
        const bool sibling = other.parent == label.parent && other.name != label.name;
        const bool sameRow = other.top < label.top + height && other.top + other.height > label.top;
        if (sibling && sameRow && other.left >= label.left) {
            room = std::min(room, other.left - label.left);
        }
    }
    return room;
}

QString captionOf(const QWidget *w)
{
    if (const auto *b = qobject_cast<const QAbstractButton *>(w)) {
        return b->text();
    }
    if (const auto *g = qobject_cast<const QGroupBox *>(w)) {
        return g->title();
    }
    if (const auto *l = qobject_cast<const QLabel *>(w)) {
        return l->text();
    }
    if (const auto *e = qobject_cast<const QLineEdit *>(w)) {
        return e->text();
    }
    return QString();
}

QAccessible::Role accessibleRoleOf(form::Kind kind)
{
    switch (kind) {
    case form::Kind::groupBox:
    case form::Kind::panel:
        return QAccessible::Grouping;
    case form::Kind::label:
        return QAccessible::StaticText;
    case form::Kind::button:
        return QAccessible::Button;
    case form::Kind::radioButton:
        return QAccessible::RadioButton;
    case form::Kind::edit:
        return QAccessible::EditableText;
    }
    return QAccessible::NoRole;
}

// What a screen reader should say for a control: its caption; for an edit box its label's; for
// the captionless panel the name it is given.
QString spokenNameOf(const form::Control &row)
{
    if (row.kind == form::Kind::panel) {
        return QString::fromStdU16String(std::u16string(form::panelSpokenName));
    }
    for (const form::LabelFor &pair : form::editLabels) {
        if (pair.edit == row.name) {
            return captionOfRow(*form::find(pair.label));
        }
    }
    return captionOfRow(row);
}

QStringList startingTabCycle()
{
    QStringList names;
    for (std::string_view name : form::startingTabCycle) {
        names << nameOf(name);
    }
    return names;
}

QString focusName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "(none)";
}

QStringList tabCycle(Qt::KeyboardModifiers modifiers, int steps)
{
    QStringList seen;
    for (int i = 0; i < steps; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        seen << focusName();
    }
    return seen;
}

QColor windowColour(const QWidget *w)
{
    return w->palette().color(QPalette::Window);
}

} // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void everyControlHasItsNameClassParentPlaceAndCaption();
    void controlsAreCreatedInTheirOrder();
    void windowIsFixedWithCloseButtonOnly();
    void startsEmptyWithAdditionAndFocusOnFirstKey();
    void coloursAndFonts();
    void editBoxesAreRightAlignedAndUnlimited();
    void tabCyclesThroughTheWholeWindow();
    void tabVisitsOnlyTheSelectedOperation();
    void arrowKeysMoveAmongSiblingsAndWrap_data();
    void arrowKeysMoveAmongSiblingsAndWrap();
    void arrowKeyOnOperationSelectsIt();
    void clickingTheSelectedOperationKeepsIt();
    void clickOnTheBlankPartOfAnOperationSelectsIt_data();
    void clickOnTheBlankPartOfAnOperationSelectsIt();
    void everyControlHasASpokenName();
    void firstShowCentresAndLaterShowsDoNot();
};

void WindowLayoutTest::everyControlHasItsNameClassParentPlaceAndCaption()
{
    UiFixture ui;
    for (const form::Control &row : form::controls) {
        const QString name = nameOf(row.name);
        const auto *w = ui.control<QWidget>(qPrintable(name));
        QVERIFY2(w != nullptr, qPrintable(name));
        QCOMPARE(w->metaObject()->className(), qtClassOf(row.kind));
        QVERIFY2(w->inherits(qtBaseOf(row.kind)), qPrintable(name));
        QCOMPARE(w->parentWidget()->objectName(), parentNameOf(row));
        QCOMPARE(captionOf(w), captionOfRow(row));
        if (qobject_cast<const QLabel *>(w) != nullptr) {
            // Labels size themselves to their caption and its ink in whatever font stands in, up
            // to the control beside them.
            QCOMPARE(w->pos(), geometryOf(row).topLeft());
            QCOMPARE(w->height(), w->sizeHint().height());
            const int room =
                roomRightOf(row, w->height(), w->parentWidget()->contentsRect().right());
            const int ink = w->fontMetrics().boundingRect(captionOfRow(row)).right() + 1;
            QCOMPARE(w->width(), std::min(std::max(w->sizeHint().width(), ink), room));
        } else {
            QCOMPARE(w->geometry(), geometryOf(row));
        }
    }
    QCOMPARE(ui.form().findChildren<QWidget *>().size(), qsizetype(form::controls.size()));
}

void WindowLayoutTest::controlsAreCreatedInTheirOrder()
{
    UiFixture ui;
    // Each container's children in creation order, which also decides the painting order.
    const QMap<QString, QStringList> expected = {
        {"TMForm", {"grpSayilar", "GroupBox1", "PP"}},
        {"grpSayilar", {"GroupBox2", "GroupBox3"}},
        {"GroupBox2", {"b1", "b2", "b3", "b4", "B5", "B6", "B7", "B8", "B9", "Button10"}},
        {"GroupBox1", {"rTopla", "rCikar", "rCarp", "rBol"}},
        {"PP",
         {"Label1", "Label3", "Label2", "Label4", "Label5", "Label6", "eSayi1", "eSayi2", "eSonuc",
          "bDogruMu", "eDogru", "eYanlis", "eCevap", "ts1", "ts2"}},
    };
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        const QWidget *parent =
            it.key() == "TMForm" ? &ui.form() : ui.control<QWidget>(qPrintable(it.key()));
        QStringList names;
        for (const QObject *child : parent->children()) {
            if (child->isWidgetType()) {
                names << child->objectName();
            }
        }
        QCOMPARE(names, it.value());
    }
}

void WindowLayoutTest::windowIsFixedWithCloseButtonOnly()
{
    UiFixture ui;
    TMForm &form = ui.form();
    QVERIFY(form.windowTitle().startsWith("Pelmo - "));
    QVERIFY(form.windowTitle().size() > QString("Pelmo - ").size());
    QCOMPARE(form.size(), QSize(429, 307));
    QCOMPARE(form.minimumSize(), QSize(429, 307));
    QCOMPARE(form.maximumSize(), QSize(429, 307));
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    // A tool window would leave the taskbar on X11; the window keeps its own button there.
    QCOMPARE(form.windowType(), Qt::Window);
}

void WindowLayoutTest::startsEmptyWithAdditionAndFocusOnFirstKey()
{
    UiFixture ui;
    for (const char *edit : {"eSayi1", "eSayi2", "eSonuc", "eDogru", "eYanlis", "eCevap"}) {
        QVERIFY2(ui.text(edit).isEmpty(), edit);
    }
    QVERIFY(ui.control<QRadioButton>("rTopla")->isChecked());
    for (const char *radio : {"rCikar", "rCarp", "rBol"}) {
        QVERIFY2(!ui.control<QRadioButton>(radio)->isChecked(), radio);
    }
    QCOMPARE(focusName(), QString("b1"));
    QCOMPARE(drillState.DogruSayisi, 0u);
    QCOMPARE(drillState.YanlisSayisi, 0u);
}

void WindowLayoutTest::coloursAndFonts()
{
    UiFixture ui;
    QCOMPARE(windowColour(&ui.form()), QColor(0xF0, 0xF0, 0xF0));
    const QList<QPair<const char *, QColor>> backgrounds = {
        {"grpSayilar", QColor(192, 220, 192)},   {"GroupBox2", QColor(0xBF, 0xCD, 0xDB)},
        {"GroupBox3", QColor(0xD7, 0xE4, 0xF2)}, {"GroupBox1", QColor(0xFF, 0xFF, 0xE1)},
        {"PP", QColor(166, 202, 240)},
    };
    for (const auto &[name, colour] : backgrounds) {
        const auto *w = ui.control<QWidget>(name);
        QCOMPARE(windowColour(w), colour);
        QVERIFY2(w->autoFillBackground(), name);
    }
    const QList<std::tuple<const char *, QColor, QColor, int>> edits = {
        {"eSayi1", QColor(0xFF, 0xFF, 0xFF), QColor(0, 0, 0), 11},
        {"eSayi2", QColor(0xFF, 0xFF, 0xFF), QColor(0, 0, 0), 11},
        {"eSonuc", QColor(0xB9, 0xD1, 0xEA), QColor(0, 0, 0), 35},
        {"eCevap", QColor(0xFF, 0xFF, 0xE1), QColor(0, 0, 0), 35},
        {"eDogru", QColor(0xF0, 0xF0, 0xF0), QColor(0, 0, 255), 11},
        {"eYanlis", QColor(0xF0, 0xF0, 0xF0), QColor(255, 0, 0), 11},
    };
    for (const auto &[name, base, text, pixels] : edits) {
        const auto *edit = ui.control<QLineEdit>(name);
        QCOMPARE(edit->palette().color(QPalette::Base), base);
        QCOMPARE(edit->palette().color(QPalette::Text), text);
        QCOMPARE(edit->font().pixelSize(), pixels);
        QCOMPARE(edit->font().family(), QString("Tahoma"));
    }
    QCOMPARE(ui.form().font().pixelSize(), 11);
    QCOMPARE(ui.control<QLabel>("Label6")->font().pixelSize(), 11);
    QCOMPARE(ui.button("bDogruMu")->font().pixelSize(), 11);
    const auto *panel = ui.control<QFrame>("PP");
    QCOMPARE(panel->frameShape(), QFrame::Panel);
    QCOMPARE(panel->frameShadow(), QFrame::Raised);
    QCOMPARE(panel->lineWidth(), 1);
}

void WindowLayoutTest::editBoxesAreRightAlignedAndUnlimited()
{
    UiFixture ui;
    for (const char *name : {"eSayi1", "eSayi2", "eSonuc", "eDogru", "eYanlis", "eCevap"}) {
        const auto *edit = ui.control<QLineEdit>(name);
        QVERIFY2(edit->alignment().testFlag(Qt::AlignRight), name);
        QVERIFY2(!edit->isReadOnly(), name);
        QCOMPARE(edit->echoMode(), QLineEdit::Normal);
    }
    // Qt cuts a text at 32767 characters unless told otherwise.
    const QString longText(40000, QChar(u'7'));
    ui.setText("eCevap", longText);
    QCOMPARE(ui.text("eCevap"), longText);
}

void WindowLayoutTest::tabCyclesThroughTheWholeWindow()
{
    const QStringList cycle = startingTabCycle();
    UiFixture ui;
    QCOMPARE(focusName(), QString("b1"));
    QStringList forward = cycle.mid(1);
    forward << "b1";
    QCOMPARE(tabCycle(Qt::NoModifier, int(cycle.size())), forward);

    QStringList backward;
    for (qsizetype i = cycle.size() - 1; i >= 0; --i) {
        backward << cycle.at(i);
    }
    QCOMPARE(tabCycle(Qt::ShiftModifier, int(cycle.size())), backward);
}

void WindowLayoutTest::tabVisitsOnlyTheSelectedOperation()
{
    UiFixture ui;
    ui.click("rCikar");
    ui.button("Button11")->setFocus(Qt::TabFocusReason);
    QCOMPARE(tabCycle(Qt::NoModifier, 2), QStringList({"rCikar", "eSayi1"}));
}

void WindowLayoutTest::arrowKeysMoveAmongSiblingsAndWrap_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    QTest::newRow("right within the first keypad") << "b1" << int(Qt::Key_Right) << "b2";
    QTest::newRow("left from the first key wraps") << "b1" << int(Qt::Key_Left) << "Button10";
    QTest::newRow("down from the last key wraps") << "Button10" << int(Qt::Key_Down) << "b1";
    QTest::newRow("second keypad stays in its box")
        << "Button11" << int(Qt::Key_Right) << "Button1";
    QTest::newRow("up moves back") << "Button3" << int(Qt::Key_Up) << "Button2";
    QTest::newRow("check button to the right count")
        << "bDogruMu" << int(Qt::Key_Right) << "eDogru";
    QTest::newRow("check button back to the result") << "bDogruMu" << int(Qt::Key_Left) << "eSonuc";
    QTest::newRow("last clear button wraps in the panel")
        << "ts2" << int(Qt::Key_Right) << "eSayi1";
}

void WindowLayoutTest::arrowKeysMoveAmongSiblingsAndWrap()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    UiFixture ui;
    QWidget *start = ui.control<QWidget>(qPrintable(from));
    start->setFocus(Qt::TabFocusReason);
    QTest::keyClick(start, Qt::Key(key & ~Qt::KeyboardModifierMask),
                    Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
    QCOMPARE(focusName(), to);
    // Moving never types or clicks anything.
    QVERIFY(ui.text("eSayi1").isEmpty());
}

void WindowLayoutTest::arrowKeyOnOperationSelectsIt()
{
    UiFixture ui;
    auto *topla = ui.control<QRadioButton>("rTopla");
    topla->setFocus(Qt::TabFocusReason);
    QTest::keyClick(topla, Qt::Key_Down);
    QCOMPARE(focusName(), QString("rCikar"));
    QVERIFY(ui.control<QRadioButton>("rCikar")->isChecked());
    QVERIFY(!topla->isChecked());
    QTest::keyClick(ui.control<QRadioButton>("rCikar"), Qt::Key_Up);
    QTest::keyClick(topla, Qt::Key_Up);
    QCOMPARE(focusName(), QString("rBol"));
    QVERIFY(ui.control<QRadioButton>("rBol")->isChecked());
}

void WindowLayoutTest::clickingTheSelectedOperationKeepsIt()
{
    UiFixture ui;
    ui.click("rCikar");
    QVERIFY(ui.control<QRadioButton>("rCikar")->isChecked());
    QVERIFY(!ui.control<QRadioButton>("rTopla")->isChecked());
    ui.click("rCikar");
    QVERIFY(ui.control<QRadioButton>("rCikar")->isChecked());
    int checked = 0;
    for (const char *name : {"rTopla", "rCikar", "rCarp", "rBol"}) {
        checked += ui.control<QRadioButton>(name)->isChecked() ? 1 : 0;
    }
    QCOMPARE(checked, 1);
}

void WindowLayoutTest::clickOnTheBlankPartOfAnOperationSelectsIt_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("before");
    QTest::newRow("+ TOPLA after - ÇIKAR") << "rTopla"
                                           << "rCikar";
    QTest::newRow("- ÇIKAR") << "rCikar"
                             << "rTopla";
    QTest::newRow("x ÇARP") << "rCarp"
                            << "rTopla";
    QTest::newRow("/ BÖL") << "rBol"
                           << "rTopla";
}

void WindowLayoutTest::clickOnTheBlankPartOfAnOperationSelectsIt()
{
    QFETCH(QString, radio);
    QFETCH(QString, before);
    UiFixture ui;
    ui.click(qPrintable(before));
    auto *target = ui.control<QRadioButton>(qPrintable(radio));
    auto *other = ui.control<QRadioButton>(qPrintable(before));
    QVERIFY(other->isChecked());
    QCOMPARE(target->size(), QSize(113, 17));

    // Right of the caption, a few pixels inside the group box's frame: the part a user sees.
    const QWidget *group = target->parentWidget();
    const int visibleRight = target->mapFrom(group, group->contentsRect().topRight()).x();
    const QPoint blank(visibleRight - 4, target->height() / 2);
    QStyleOptionButton option;
    option.initFrom(target);
    option.text = target->text();
    const QRect circleAndCaption =
        target->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &option, target);
    QVERIFY2(!circleAndCaption.contains(blank), "the point is not blank");
    QVERIFY(group->contentsRect().contains(target->mapTo(group, blank)));

    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, blank);
    QVERIFY(target->isChecked());
    QVERIFY(!other->isChecked());
}

void WindowLayoutTest::everyControlHasASpokenName()
{
    UiFixture ui;
    for (const form::Control &row : form::controls) {
        const QString name = nameOf(row.name);
        QAccessibleInterface *spoken =
            QAccessible::queryAccessibleInterface(ui.control<QWidget>(qPrintable(name)));
        QVERIFY2(spoken != nullptr, qPrintable(name));
        QCOMPARE(spoken->role(), accessibleRoleOf(row.kind));
        QCOMPARE(spoken->text(QAccessible::Name), spokenNameOf(row));
    }
    // The keys and the clear buttons say what they work on.
    QCOMPARE(
        QAccessible::queryAccessibleInterface(ui.button("Button3"))->text(QAccessible::Description),
        QString("[ SAYI 2 ]"));
    QVERIFY(!QAccessible::queryAccessibleInterface(ui.button("ts1"))
                 ->text(QAccessible::Description)
                 .isEmpty());
}

void WindowLayoutTest::firstShowCentresAndLaterShowsDoNot()
{
    UiFixture ui;
    TMForm &form = ui.form();
    const QRect desktop = form.screen()->virtualGeometry();
    const QSize outer = form.frameGeometry().size();
    const drill::Point centred =
        drill::centredPosition({desktop.left(), desktop.top(), desktop.width(), desktop.height()},
                               outer.width(), outer.height());
    QCOMPARE(form.frameGeometry().topLeft(), QPoint(centred.x, centred.y));
    form.hide();
    form.move(5, 6);
    form.show();
    QCOMPARE(form.pos(), QPoint(5, 6));
}

int main(int argc, char **argv)
{
    prepareUiTestApplication();
    QApplication app(argc, argv);
    WindowLayoutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_layout.moc"
