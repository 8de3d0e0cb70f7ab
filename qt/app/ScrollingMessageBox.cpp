// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScrollingMessageBox.h"

#include "CopiedBoxText.h"
#include "MessageTextAccessible.h"
#include "MessageTextView.h"
#include "WindowFrame.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// As wide as a message box grows for a long message, where the screen allows.
constexpr int widestBox = 1000;

} // namespace

ScrollingMessageBox::ScrollingMessageBox(const QString &caption, const QString &text,
                                         QWidget *parent)
    : QDialog(parent), text_(text)
{
    setWindowTitle(caption);
    // The message box's own frame: a caption and a close button, no resizing grip.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);

    installMessageTextAccessibility();
    view_ = new MessageTextView(text, this);

    auto *buttons = new QDialogButtonBox(this);
    // The class library's own dialog says "OK" in every language.
    ok_ = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok_->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(view_);
    layout->addWidget(buttons);
}

void ScrollingMessageBox::fitToWorkArea()
{
    const QRect area = screen()->availableGeometry();
    const QMargins frame =
        windowFrameOf(parentWidget() != nullptr ? parentWidget()->window() : nullptr);
    const QMargins margins = layout()->contentsMargins();
    const int width = std::min(area.width(), widestBox) - frame.left() - frame.right();
    const int chrome = margins.top() + margins.bottom() + layout()->spacing() +
                       ok_->parentWidget()->sizeHint().height();
    const int tallestView = area.height() - frame.top() - frame.bottom() - chrome;
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view_);
    const int textWidth =
        width - margins.left() - margins.right() - 2 * view_->margin() - scrollBar;
    const int wholeHeight = view_->breakLines(textWidth) + 2 * view_->margin();
    const int viewHeight = std::min(wholeHeight, tallestView);
    setFixedSize(width, std::max(viewHeight, 0) + chrome);
}

void ScrollingMessageBox::showEvent(QShowEvent *event)
{
    fitToWorkArea();
    QDialog::showEvent(event);
    // Centred in the work area, its frame included.
    QRect frame = frameGeometry();
    frame.moveCenter(screen()->availableGeometry().center());
    move(frame.topLeft());
    ok_->setFocus();
    // Without a window manager nothing else would give it the keyboard.
    activateWindow();
}

void ScrollingMessageBox::keyPressEvent(QKeyEvent *event)
{
    // Ctrl+C copies the box, as the system's message boxes do everywhere.
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(copiedBoxText(windowTitle(), text_, {ok_->text()}));
        return;
    }
    QDialog::keyPressEvent(event);
}
