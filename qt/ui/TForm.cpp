// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TForm.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm> // std::max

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
        const QPoint target =
            desktopCentrePosition(screen->virtualGeometry(), frameGeometry().size());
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
        return moveFocusAmongSiblings(button, false);
    case Qt::Key_Right:
    case Qt::Key_Down:
        return moveFocusAmongSiblings(button, true);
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

bool TForm::moveFocusAmongSiblings(QWidget *from, bool forward)
{
    // The focus chain is the tab order; keep the controls that share the parent and can focus.
    QList<QWidget *> siblings;
    for (QWidget *w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
        if (w->parentWidget() == from->parentWidget() && w->focusPolicy() != Qt::NoFocus &&
            w->isEnabled() && w->isVisibleTo(this)) {
            siblings.append(w);
        }
    }
    const qsizetype index = siblings.indexOf(from);
    if (index < 0 || siblings.size() < 2) {
        return true;
    }
    const qsizetype count = siblings.size();
    QWidget *target = siblings.at((index + (forward ? 1 : count - 1)) % count);
    target->setFocus(Qt::TabFocusReason);
    if (auto *radio = qobject_cast<QRadioButton *>(target)) {
        radio->setChecked(true);
    }
    return true;
}

QPoint desktopCentrePosition(const QRect &desktop, const QSize &outerSize)
{
    const int x = desktop.width() / 2 + desktop.left() - outerSize.width() / 2;
    const int y = desktop.height() / 2 + desktop.top() - outerSize.height() / 2;
    return QPoint(std::max(x, desktop.left()), std::max(y, desktop.top()));
}
