// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScrollingMessageBox.h"

#include "CopiedBoxText.h"
#include "WindowFrame.h"
#include "WrappedText.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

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

    view_ = new QPlainTextEdit(this);
    view_->setReadOnly(true);
    view_->setFrameShape(QFrame::NoFrame);
    // The text on the box's own background, as a message box shows its text.
    view_->viewport()->setBackgroundRole(QPalette::Window);
    view_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    view_->setWordWrapMode(QTextOption::WordWrap);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setPlainText(text);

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
    // The text's own height at the view's width, laid out no further than the view can show.
    // Lines break between words; only a text with a word wider than the view is broken
    // anywhere, since breaking at a word where there is one makes a long word cost the square of
    // its length.
    const int documentMargins = 2 * int(view_->document()->documentMargin());
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view_);
    const int textWidth = width - margins.left() - margins.right() - documentMargins - scrollBar -
                          2 * view_->frameWidth();
    WrappedText wrapped = wrapText(text_, view_->font(), textWidth, std::numeric_limits<int>::max(),
                                   QTextOption::WordWrap);
    if (wrapped.overflows) {
        view_->setWordWrapMode(QTextOption::WrapAnywhere);
        wrapped = wrapText(text_, view_->font(), textWidth, tallestView, QTextOption::WrapAnywhere);
    }
    // The view counts its last line as shown only with a pixel to spare below it.
    const int wholeHeight = wrapped.height + documentMargins + 1 + 2 * view_->frameWidth();
    const int viewHeight = wrapped.taller ? tallestView : std::min(wholeHeight, tallestView);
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
