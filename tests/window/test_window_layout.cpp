// The window as built from its form definition: the controls, their places and looks, the
// frame, the focus and the keys that move it.

#include "UiFixture.h"

#include "SystemColors.h"
#include "TForm.h"

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

struct ControlRow {
    const char *name;
    const char *className;
    const char *parent;
    QRect geometry;
    QString caption;
};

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

const QList<ControlRow> &controlTable()
{
    static const QList<ControlRow> rows = {
        {"grpSayilar", "QGroupBox", "TMForm", {8, 8, 306, 161}, "[ SAYILAR ]"},
        {"GroupBox2", "QGroupBox", "grpSayilar", {11, 20, 286, 63}, "[ SAYI 1 ]"},
        {"b1", "QPushButton", "GroupBox2", {11, 21, 22, 25}, "1"},
        {"b2", "QPushButton", "GroupBox2", {39, 21, 22, 25}, "2"},
        {"b3", "QPushButton", "GroupBox2", {67, 21, 22, 25}, "3"},
        {"b4", "QPushButton", "GroupBox2", {95, 21, 22, 25}, "4"},
        {"B5", "QPushButton", "GroupBox2", {123, 21, 22, 25}, "5"},
        {"B6", "QPushButton", "GroupBox2", {151, 21, 22, 25}, "6"},
        {"B7", "QPushButton", "GroupBox2", {179, 21, 22, 25}, "7"},
        {"B8", "QPushButton", "GroupBox2", {207, 21, 22, 25}, "8"},
        {"B9", "QPushButton", "GroupBox2", {234, 21, 22, 25}, "9"},
        {"Button10", "QPushButton", "GroupBox2", {260, 21, 23, 25}, "0"},
        {"GroupBox3", "QGroupBox", "grpSayilar", {11, 89, 286, 63}, "[ SAYI 2 ]"},
        {"Button1", "QPushButton", "GroupBox3", {11, 21, 22, 25}, "1"},
        {"Button2", "QPushButton", "GroupBox3", {39, 21, 22, 25}, "2"},
        {"Button3", "QPushButton", "GroupBox3", {67, 21, 22, 25}, "3"},
        {"Button4", "QPushButton", "GroupBox3", {95, 21, 22, 25}, "4"},
        {"Button5", "QPushButton", "GroupBox3", {123, 21, 22, 25}, "5"},
        {"Button6", "QPushButton", "GroupBox3", {151, 21, 22, 25}, "6"},
        {"Button7", "QPushButton", "GroupBox3", {179, 21, 22, 25}, "7"},
        {"Button8", "QPushButton", "GroupBox3", {207, 21, 22, 25}, "8"},
        {"Button9", "QPushButton", "GroupBox3", {235, 21, 22, 25}, "9"},
        {"Button11", "QPushButton", "GroupBox3", {261, 21, 22, 25}, "0"},
        {"GroupBox1", "QGroupBox", "TMForm", {320, 8, 97, 161}, "[ İŞLEM ]"},
        {"rTopla", "QRadioButton", "GroupBox1", {16, 20, 113, 17}, "+ TOPLA"},
        {"rCikar", "QRadioButton", "GroupBox1", {16, 43, 113, 17}, "- ÇIKAR"},
        {"rCarp", "QRadioButton", "GroupBox1", {16, 66, 113, 17}, "x ÇARP"},
        {"rBol", "QRadioButton", "GroupBox1", {16, 89, 113, 17}, "/ BÖL"},
        {"PP", "QFrame", "TMForm", {8, 176, 409, 121}, ""},
        {"Label1", "QLabel", "PP", {11, 8, 29, 13}, "SAYI1"},
        {"Label3", "QLabel", "PP", {190, 64, 43, 13}, "CEVABIN"},
        {"Label2", "QLabel", "PP", {11, 40, 29, 13}, "SAYI2"},
        {"Label4", "QLabel", "PP", {322, 14, 29, 13}, "Doğru"},
        {"Label5", "QLabel", "PP", {322, 41, 27, 13}, "Yanlış"},
        {"Label6", "QLabel", "PP", {256, 64, 71, 13}, "DOĞRU CEVAP"},
        {"eSayi1", "QLineEdit", "PP", {50, 8, 89, 21}, ""},
        {"eSayi2", "QLineEdit", "PP", {50, 35, 89, 21}, ""},
        {"eSonuc", "QLineEdit", "PP", {256, 8, 60, 50}, ""},
        {"bDogruMu", "QPushButton", "PP", {11, 83, 382, 25}, "DOĞRU MU?"},
        {"eDogru", "QLineEdit", "PP", {355, 6, 38, 21}, ""},
        {"eYanlis", "QLineEdit", "PP", {355, 33, 38, 21}, ""},
        {"eCevap", "QLineEdit", "PP", {190, 8, 60, 50}, ""},
        {"ts1", "QPushButton", "PP", {145, 4, 25, 25}, "C"},
        {"ts2", "QPushButton", "PP", {145, 33, 25, 25}, "C"},
    };
    return rows;
}

const QStringList startingTabCycle = {
    "b1",       "b2",       "b3",      "b4",       "B5",      "B6",      "B7",      "B8",
    "B9",       "Button10", "Button1", "Button2",  "Button3", "Button4", "Button5", "Button6",
    "Button7",  "Button8",  "Button9", "Button11", "rTopla",  "eSayi1",  "eSayi2",  "eSonuc",
    "bDogruMu", "eDogru",   "eYanlis", "eCevap",   "ts1",     "ts2",
};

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
    void everyControlHasASpokenName();
    void desktopCentre_data();
    void desktopCentre();
    void firstShowCentresAndLaterShowsDoNot();
};

void WindowLayoutTest::everyControlHasItsNameClassParentPlaceAndCaption()
{
    UiFixture ui;
    for (const ControlRow &row : controlTable()) {
        const auto *w = ui.control<QWidget>(row.name);
        QVERIFY2(w != nullptr, row.name);
        QCOMPARE(w->metaObject()->className(), row.className);
        QCOMPARE(w->parentWidget()->objectName(), QString::fromLatin1(row.parent));
        QCOMPARE(captionOf(w), row.caption);
        if (qobject_cast<const QLabel *>(w) != nullptr) {
            // Labels size themselves to their caption in whatever font stands in.
            QCOMPARE(w->pos(), row.geometry.topLeft());
            QCOMPARE(w->size(), w->sizeHint());
        } else {
            QCOMPARE(w->geometry(), row.geometry);
        }
    }
    QCOMPARE(ui.form().findChildren<QWidget *>().size(), controlTable().size());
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
    UiFixture ui;
    QCOMPARE(focusName(), QString("b1"));
    QStringList forward = startingTabCycle.mid(1);
    forward << "b1";
    QCOMPARE(tabCycle(Qt::NoModifier, int(startingTabCycle.size())), forward);

    QStringList backward;
    for (qsizetype i = startingTabCycle.size() - 1; i >= 0; --i) {
        backward << startingTabCycle.at(i);
    }
    QCOMPARE(tabCycle(Qt::ShiftModifier, int(startingTabCycle.size())), backward);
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

void WindowLayoutTest::everyControlHasASpokenName()
{
    UiFixture ui;
    const QList<QPair<const char *, QString>> editNames = {
        {"eSayi1", "SAYI1"},       {"eSayi2", "SAYI2"}, {"eCevap", "CEVABIN"},
        {"eSonuc", "DOĞRU CEVAP"}, {"eDogru", "Doğru"}, {"eYanlis", "Yanlış"},
    };
    for (const auto &[name, spoken] : editNames) {
        QAccessibleInterface *edit =
            QAccessible::queryAccessibleInterface(ui.control<QWidget>(name));
        QVERIFY2(edit != nullptr, name);
        QCOMPARE(edit->text(QAccessible::Name), spoken);
        QCOMPARE(edit->role(), QAccessible::EditableText);
    }
    for (QAbstractButton *button : ui.form().findChildren<QAbstractButton *>()) {
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(button);
        QVERIFY2(spoken != nullptr, qPrintable(button->objectName()));
        QCOMPARE(spoken->text(QAccessible::Name), button->text());
    }
    QCOMPARE(
        QAccessible::queryAccessibleInterface(ui.button("Button3"))->text(QAccessible::Description),
        QString("[ SAYI 2 ]"));
    QVERIFY(!QAccessible::queryAccessibleInterface(ui.button("ts1"))
                 ->text(QAccessible::Description)
                 .isEmpty());
}

void WindowLayoutTest::desktopCentre_data()
{
    QTest::addColumn<QRect>("desktop");
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("even screen") << QRect(0, 0, 1024, 768) << QSize(429, 307) << QPoint(298, 231);
    QTest::newRow("halves truncate")
        << QRect(0, 0, 1025, 769) << QSize(430, 308) << QPoint(297, 230);
    QTest::newRow("desktop not at origin")
        << QRect(-1280, 0, 2560, 1024) << QSize(429, 307) << QPoint(-214, 359);
    QTest::newRow("window larger than desktop clamps")
        << QRect(10, 20, 300, 200) << QSize(429, 307) << QPoint(10, 20);
}

void WindowLayoutTest::desktopCentre()
{
    QFETCH(QRect, desktop);
    QFETCH(QSize, outer);
    QFETCH(QPoint, expected);
    QCOMPARE(desktopCentrePosition(desktop, outer), expected);
}

void WindowLayoutTest::firstShowCentresAndLaterShowsDoNot()
{
    UiFixture ui;
    TMForm &form = ui.form();
    const QRect desktop = form.screen()->virtualGeometry();
    QCOMPARE(form.frameGeometry().topLeft(),
             desktopCentrePosition(desktop, form.frameGeometry().size()));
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

#include "test_window_layout.moc"
