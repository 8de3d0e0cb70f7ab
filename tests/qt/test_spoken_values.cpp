// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told of the edit boxes and of a keypad press, through the real
// window's accessibility interfaces: each box's text as one run of attributes, its name, value,
// caret, selection and editing; and after a keypad key or a "C" button, a notification with
// the box's name and new text while the focus stays where it was.

#include "BoxValueAnnouncer.h"
#include "UiFixture.h"

#include "form/MainFormTable.h"
#include "form/SpokenBoxValue.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QStringList allEdits = {"eSayi1", "eSayi2", "eSonuc", "eDogru", "eYanlis", "eCevap"};

QString labelCaptionOf(const QString &edit)
{
    return QString::fromStdU16String(std::u16string(form::spokenBoxName(edit.toStdString())));
}

QAccessibleInterface *accessibleOf(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    if (iface == nullptr) {
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    }
    return iface;
}

QString announced(UiFixture &ui)
{
    const auto *announcer = ui.form().findChild<BoxValueAnnouncer *>();
    return announcer == nullptr ? QStringLiteral("(no announcer)") : announcer->spoken();
}

} // namespace

class SpokenValuesTest : public QObject {
    Q_OBJECT

private slots:
    void eachBoxAnswersOneAttributeRunOverItsWholeText_data();
    void eachBoxAnswersOneAttributeRunOverItsWholeText();
    void eachBoxKeepsItsNameRoleAndStates();
    void caretSelectionAndEditingGoThroughTheBox();
    void keypadAndClearButtonsAnnounceTheBoxWithoutMovingFocus_data();
    void keypadAndClearButtonsAnnounceTheBoxWithoutMovingFocus();
    void theAnnouncementIsANotificationOutsideTheWindowsChildren();
};

void SpokenValuesTest::eachBoxAnswersOneAttributeRunOverItsWholeText_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    const QStringList texts = {"12",         "15", "0", "-5", QString::fromUtf8("ışiğüöçIİ"),
                               "9999800001", ""};
    for (const QString &edit : allEdits) {
        for (const QString &text : texts) {
            QTest::addRow("%s '%s'", qPrintable(edit), qPrintable(text)) << edit << text;
        }
    }
}

void SpokenValuesTest::eachBoxAnswersOneAttributeRunOverItsWholeText()
{
    QFETCH(QString, edit);
    QFETCH(QString, text);
    UiFixture ui;
    ui.setText(qPrintable(edit), text);
    QAccessibleTextInterface *textFace =
        accessibleOf(ui.control<QLineEdit>(qPrintable(edit)))->textInterface();
    QVERIFY(textFace != nullptr);
    const int length = int(text.size());
    QCOMPARE(textFace->characterCount(), length);
    QCOMPARE(textFace->text(0, length), text);
    for (int offset = 0; offset <= length; ++offset) {
        int start = -2;
        int end = -2;
        QCOMPARE(textFace->attributes(offset, &start, &end), QString());
        QCOMPARE(start, 0);
        QCOMPARE(end, length);
    }
    // Past either end there is no run at all.
    for (const int outside : {-1, length + 1}) {
        int start = -2;
        int end = -2;
        textFace->attributes(outside, &start, &end);
        QCOMPARE(start, -1);
        QCOMPARE(end, -1);
    }
}

void SpokenValuesTest::eachBoxKeepsItsNameRoleAndStates()
{
    UiFixture ui;
    for (const QString &edit : allEdits) {
        auto *box = ui.control<QLineEdit>(qPrintable(edit));
        box->setText("12");
        QAccessibleInterface *iface = accessibleOf(box);
        QCOMPARE(iface->role(), QAccessible::EditableText);
        QCOMPARE(iface->text(QAccessible::Name), labelCaptionOf(edit));
        QCOMPARE(iface->text(QAccessible::Value), QString("12"));
        const QAccessible::State state = iface->state();
        QVERIFY(state.editable);
        QVERIFY(!state.readOnly);
        QVERIFY(state.focusable);
        QVERIFY(state.selectableText);
        QVERIFY(iface->editableTextInterface() != nullptr);
        // The label names the box, as a relation too.
        const auto labels = iface->relations(QAccessible::Label);
        QCOMPARE(labels.size(), qsizetype(1));
        QCOMPARE(labels.first().first->text(QAccessible::Name), labelCaptionOf(edit));
    }
}

void SpokenValuesTest::caretSelectionAndEditingGoThroughTheBox()
{
    UiFixture ui;
    auto *box = ui.control<QLineEdit>("eCevap");
    box->setText("1234");
    QAccessibleInterface *iface = accessibleOf(box);
    QAccessibleTextInterface *textFace = iface->textInterface();
    QAccessibleEditableTextInterface *editFace = iface->editableTextInterface();

    textFace->setCursorPosition(2);
    QCOMPARE(box->cursorPosition(), 2);
    QCOMPARE(textFace->cursorPosition(), 2);

    QCOMPARE(textFace->selectionCount(), 0);
    textFace->setSelection(0, 1, 3);
    QCOMPARE(box->selectedText(), QString("23"));
    QCOMPARE(textFace->selectionCount(), 1);
    int start = -1;
    int end = -1;
    textFace->selection(0, &start, &end);
    QCOMPARE(start, 1);
    QCOMPARE(end, 3);
    textFace->removeSelection(0);
    QVERIFY(!box->hasSelectedText());

    editFace->insertText(1, "x");
    QCOMPARE(box->text(), QString("1x234"));
    editFace->deleteText(0, 2);
    QCOMPARE(box->text(), QString("234"));
    editFace->replaceText(1, 3, QString::fromUtf8("İı"));
    QCOMPARE(box->text(), QString::fromUtf8("2İı"));
    // Each edit is one step of the box's own undo.
    box->undo();
    QCOMPARE(box->text(), QString("234"));

    iface->setText(QAccessible::Value, "-5");
    QCOMPARE(box->text(), QString("-5"));

    box->setReadOnly(true);
    editFace->insertText(0, "7");
    QCOMPARE(box->text(), QString("-5"));
    QVERIFY(iface->state().readOnly);
    QVERIFY(!iface->state().editable);
}

void SpokenValuesTest::keypadAndClearButtonsAnnounceTheBoxWithoutMovingFocus_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("first keypad 1") << "b1"
                                    << ""
                                    << "SAYI1 1";
    QTest::newRow("first keypad 2 after 1") << "b2"
                                            << "1"
                                            << "SAYI1 12";
    QTest::newRow("first keypad 0") << "Button10"
                                    << "12"
                                    << "SAYI1 120";
    QTest::newRow("second keypad 3") << "Button3"
                                     << ""
                                     << "SAYI2 3";
    QTest::newRow("second keypad 0") << "Button11"
                                     << "999999999"
                                     << "SAYI2 9999999990";
    QTest::newRow("first C") << "ts1"
                             << "12" << QString::fromUtf8("SAYI1 boş");
    QTest::newRow("second C") << "ts2"
                              << "3" << QString::fromUtf8("SAYI2 boş");
    QTest::newRow("first C on an empty box") << "ts1"
                                             << "" << QString::fromUtf8("SAYI1 boş");
}

void SpokenValuesTest::keypadAndClearButtonsAnnounceTheBoxWithoutMovingFocus()
{
    QFETCH(QString, button);
    QFETCH(QString, before);
    QFETCH(QString, spoken);
    UiFixture ui;
    const std::string box =
        std::string(form::boxWrittenBy(form::find(button.toStdString())->onClick));
    ui.setText(box.c_str(), before);
    ui.form().show();
    QVERIFY(QTest::qWaitForWindowActive(&ui.form()));
    auto *pressed = ui.control<QPushButton>(qPrintable(button));
    pressed->setFocus();
    const QString description = pressed->accessibleDescription();
    const QString name = accessibleOf(pressed)->text(QAccessible::Name);

    QTest::keyClick(pressed, Qt::Key_Space);
    QCOMPARE(announced(ui), spoken);
    QCOMPARE(QApplication::focusWidget(), pressed);
    // The key is still named and described as before.
    QCOMPARE(pressed->accessibleDescription(), description);
    QCOMPARE(accessibleOf(pressed)->text(QAccessible::Name), name);
}

void SpokenValuesTest::theAnnouncementIsANotificationOutsideTheWindowsChildren()
{
    UiFixture ui;
    ui.click("b1");
    auto *announcer = ui.form().findChild<BoxValueAnnouncer *>();
    QVERIFY(announcer != nullptr);
    QAccessibleInterface *iface = accessibleOf(announcer);
    QCOMPARE(iface->role(), QAccessible::Notification);
    QCOMPARE(iface->text(QAccessible::Name), QString("SAYI1 1"));
    QCOMPARE(iface->parent()->object(), &ui.form());
    QAccessibleInterface *window = accessibleOf(&ui.form());
    QCOMPARE(window->indexOfChild(iface), -1);
    for (int i = 0; i < window->childCount(); ++i) {
        QVERIFY(window->child(i)->object() != announcer);
    }
}

int main(int argc, char **argv)
{
    prepareUiTestApplication();
    QApplication app(argc, argv);
    SpokenValuesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_spoken_values.moc"
