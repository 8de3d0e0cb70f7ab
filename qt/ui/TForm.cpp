// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TForm.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "drill/Centring.h"

TForm::TForm(QWidget *parent) : QWidget(parent) {}

void TForm::setVisible(bool visible)
{
    const bool firstShowing = visible && centreOnFirstShow_ && isWindow() && !isVisible();
    if (firstShowing) {
        centreOnFirstShow_ = false;
        centreOnDesktop();
    }
    QWidget::setVisible(visible);
    // Some platforms know the frame only once the window exists; place it again by its size.
    if (firstShowing) {
        centreOnDesktop();
    }
}

void TForm::centreOnDesktop()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->virtualGeometry();
        const QSize outer = frameGeometry().size();
        const drill::Point centred = drill::centredPosition(
            {desktop.left(), desktop.top(), desktop.width(), desktop.height()}, outer.width(),
            outer.height());
        const QPoint target(centred.x, centred.y);
        if (frameGeometry().topLeft() != target) {
            move(target);
        }
    }
}

void TForm::watchControlKeys()
{
    const QList<QAbstractButton *> buttons = findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        button->installEventFilter(this);
    }
}

bool TForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(watched, event);
    }
    auto *button = qobject_cast<QAbstractButton *>(watched);
    const auto *keyEvent = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers modifiers = keyEvent->modifiers() & ~Qt::KeypadModifier;
    if (button == nullptr || modifiers.testFlag(Qt::AltModifier)) {
        return QWidget::eventFilter(watched, event);
    }

    // The arrows move the focus whatever Shift or Ctrl say; only Alt makes them something else.
    switch (keyEvent->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        return moveFocusAmongSiblings(button, false) || QWidget::eventFilter(watched, event);
    case Qt::Key_Right:
    case Qt::Key_Down:
        return moveFocusAmongSiblings(button, true) || QWidget::eventFilter(watched, event);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (modifiers != Qt::NoModifier) {
            return QWidget::eventFilter(watched, event);
        }
        if (auto *pushButton = qobject_cast<QPushButton *>(button)) {
            pushButton->click();
        }
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

QWidget *TForm::siblingAfter(QWidget * /*from*/, bool /*forward*/)
{
    return nullptr;
}

bool TForm::moveFocusAmongSiblings(QWidget *from, bool forward)
{
    QWidget *target = siblingAfter(from, forward);
    if (target == nullptr) {
        return false;
    }
    if (target != from) {
        target->setFocus(Qt::TabFocusReason);
        if (auto *radio = qobject_cast<QRadioButton *>(target)) {
            radio->setChecked(true);
        }
    }
    return true;
}
