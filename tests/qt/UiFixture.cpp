// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UiFixture.h"

#include "SystemColors.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {

// The buttons a dialog shows, in their order.
QList<QAbstractButton *> buttonsOf(QDialog *box)
{
    if (auto *messageBox = qobject_cast<QMessageBox *>(box)) {
        return messageBox->buttons();
    }
    return box->findChildren<QAbstractButton *>();
}

// A message box, or the scrolling box of a message too long for one.
SeenDialog describe(QDialog *box)
{
    SeenDialog seen;
    seen.className = QString::fromLatin1(box->metaObject()->className());
    seen.caption = box->windowTitle();
    seen.text = box->property("text").toString();
    const QList<QAbstractButton *> buttons = buttonsOf(box);
    for (QAbstractButton *b : buttons) {
        seen.buttons << b->text();
    }
    auto *messageBox = qobject_cast<QMessageBox *>(box);
    seen.icon = messageBox != nullptr ? messageBox->icon() : QMessageBox::NoIcon;
    if (buttons.size() == 1) {
        const auto *only = qobject_cast<QPushButton *>(buttons.front());
        seen.defaultIsOnlyButton = only != nullptr && only->isDefault();
        // A plain dialog's Esc rejects it, which its one button's click would do too.
        seen.escapeIsOnlyButton =
            messageBox != nullptr ? messageBox->escapeButton() == buttons.front() : true;
    }
    return seen;
}

void closeDialog(QDialog *box, CloseBy closeBy)
{
    switch (closeBy) {
    case CloseBy::enter:
        QTest::keyClick(box, Qt::Key_Return);
        break;
    case CloseBy::escape:
        QTest::keyClick(box, Qt::Key_Escape);
        break;
    case CloseBy::space:
        if (QAbstractButton *focused = qobject_cast<QAbstractButton *>(box->focusWidget())) {
            QTest::keyClick(focused, Qt::Key_Space);
        }
        break;
    case CloseBy::clickOk:
        if (!buttonsOf(box).isEmpty()) {
            QTest::mouseClick(buttonsOf(box).front(), Qt::LeftButton);
        }
        break;
    }
    // A box that did not close would hang the test; fail loudly instead.
    if (box->isVisible()) {
        box->done(0);
        QFAIL("the dialog did not close as asked");
    }
}

} // namespace

void prepareUiTestApplication()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The window is measured at the size it has on a fresh machine, whatever a desktop session
    // set for Qt's scaling, theme or style (QT_SCALE_FACTOR=1.5 cuts the large boxes).
    for (const char *desktopSetting :
         {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
          "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_FONT_DPI",
          "QT_USE_PHYSICAL_DPI", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE"}) {
        qunsetenv(desktopSetting);
    }
    // Nor the desktop's session bus, over which GNOME's high-contrast setting would reach the
    // window; a test of that setting gives a bus of its own afterwards.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    QLocale::setDefault(QLocale::c());
}

UiFixture::UiFixture()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("QObject::connect")));
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^UiFixture:")));
    useClassicLook();
    // Each test starts from a new run's state: zeroed storage, then the module's initialisation.
    drillState = {};
    initializeUnitMain();
    application_.Title = QStringLiteral("Torvi 4 İşlem Alıştırması");
    application_.CreateForm(MForm);
    form_ = MForm;
    form_->show();
    form_->activateWindow();
    if (!QTest::qWaitForWindowActive(form_)) {
        qWarning("UiFixture: the main window did not become active");
    }
    watchdog_ = new QTimer(form_);
    QObject::connect(watchdog_, &QTimer::timeout, form_, [this] { closeUnexpectedDialog(); });
    watchdog_->start(50);
}

UiFixture::~UiFixture()
{
    watchdog_->stop();
    MForm = nullptr;
}

void UiFixture::closeUnexpectedDialog()
{
    if (expecting_) {
        return;
    }
    if (QWidget *modal = QApplication::activeModalWidget()) {
        const auto *box = qobject_cast<QMessageBox *>(modal);
        qWarning("UiFixture: an unexpected dialog opened: %s",
                 box != nullptr ? qPrintable(box->text()) : qPrintable(modal->windowTitle()));
        modal->close();
    }
}

QString UiFixture::text(const char *editName) const
{
    return control<QLineEdit>(editName)->text();
}

void UiFixture::setText(const char *editName, const QString &text)
{
    control<QLineEdit>(editName)->setText(text);
}

namespace {

// Outlives the call that arms it, since a timer may still be pending when the call returns.
struct DialogWatch {
    QList<SeenDialog> seen;
    bool polling = true;
    CloseBy closeBy = CloseBy::enter;
};

void pollForDialog(const std::shared_ptr<DialogWatch> &watch)
{
    if (!watch->polling) {
        return;
    }
    if (auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
        if (box->isVisible()) {
            watch->seen << describe(box);
            closeDialog(box, watch->closeBy);
        }
    }
    QTimer::singleShot(5, [watch] { pollForDialog(watch); });
}

} // namespace

QList<SeenDialog> UiFixture::expectDialog(const std::function<void()> &action, CloseBy closeBy)
{
    auto watch = std::make_shared<DialogWatch>();
    watch->closeBy = closeBy;
    expecting_ = true;
    // Armed before the action: the dialog's own event loop runs the timer.
    QTimer::singleShot(0, [watch] { pollForDialog(watch); });
    action();
    // Let a stray second dialog show itself too, then stop looking.
    QTest::qWait(20);
    watch->polling = false;
    expecting_ = false;
    if (watch->seen.size() != 1) {
        qWarning("UiFixture: expected one dialog, saw %d", static_cast<int>(watch->seen.size()));
    }
    return watch->seen;
}

void UiFixture::expectNoDialog(const std::function<void()> &action)
{
    action();
    QTest::qWait(10);
    closeUnexpectedDialog();
}

void UiFixture::withDialogHandledByTheTest(const std::function<void()> &action)
{
    expecting_ = true;
    action();
    expecting_ = false;
}

void UiFixture::click(const char *buttonName)
{
    QAbstractButton *b = button(buttonName);
    // A radio button is clicked on its circle, where any radio button takes a click; the rest of
    // its rectangle has a test of its own.
    const QPoint where = qobject_cast<QRadioButton *>(b) != nullptr ? QPoint(6, b->height() / 2)
                                                                    : b->rect().center();
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, where);
}

void UiFixture::type(const QString &text)
{
    QWidget *target = QApplication::focusWidget();
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80) {
            QTest::keyClicks(target, QString(ch));
        } else {
            // Qt's key mapping asserts on non-ASCII text in keyClicks.
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
}
