// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MessageDialogs.h"

#include "CopiedBoxText.h"
#include "ScrollingMessageBox.h"
#include "WindowFrame.h"
#include "WrappedText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStringList>

namespace {

// A message box that takes the input when it opens, as the system's own boxes do (without a
// window manager nothing else would give it the keyboard), optionally at the centre of its
// screen's work area instead of over its owner.
class ActiveMessageBox : public QMessageBox {
public:
    ActiveMessageBox(Icon icon, const QString &caption, const QString &text, bool centreOnScreen)
        : QMessageBox(icon, caption, text, NoButton, QApplication::activeWindow()),
          centreOnScreen_(centreOnScreen)
    {}

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        const QScreen *target = screen();
        if (centreOnScreen_ && target != nullptr) {
            QRect frame = frameGeometry();
            frame.moveCenter(target->availableGeometry().center());
            move(frame.topLeft());
        }
        activateWindow();
    }

    // Ctrl+C copies the box, as the system's message boxes do everywhere.
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->matches(QKeySequence::Copy)) {
            QGuiApplication::clipboard()->setText(copiedText());
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

private:
    QString copiedText() const
    {
        QStringList buttonTexts;
        for (const QAbstractButton *b : buttons()) {
            buttonTexts << b->text();
        }
        return copiedBoxText(windowTitle(), text(), buttonTexts);
    }

    bool centreOnScreen_;
};

// Modal to the whole program; returns once the user has closed it.
void runModal(QDialog &box)
{
    box.setWindowModality(Qt::ApplicationModal);
    const QPointer<QWidget> previouslyActive = QApplication::activeWindow();
    box.exec();
    // The window that was active before is active again, its focus where it was; without a
    // window manager nothing else would see to it.
    if (previouslyActive != nullptr) {
        previouslyActive->activateWindow();
    }
}

// The one button is both the default and the cancel button.
void runWithOneButton(QMessageBox &box, QPushButton *ok)
{
    // Plain text: an answer is the user's own and must show as typed, markup and all.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    runModal(box);
}

// The label that shows a message box's text.
const QLabel *textLabel(const QMessageBox &box)
{
    for (const QLabel *label : box.findChildren<QLabel *>()) {
        if (label->text() == box.text()) {
            return label;
        }
    }
    return nullptr;
}

// Whether the verdict's message box shows the whole message inside the screen's work area. A
// message box lays out all of its text, slowly for a page of it, and cannot scroll: so a text
// that needs more than the work area even in lines as wide as the screen, or has a word wider
// than that, is not given one; for any other the box is sized out of sight and measured, its
// frame taken to be as its owner's.
bool messageBoxShowsWhole(const QString &caption, const QString &text)
{
    QWidget *owner = QApplication::activeWindow();
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::NoButton, owner);
    const QLabel *label = textLabel(box);
    if (label == nullptr) {
        return false;
    }
    const QRect area = box.screen()->availableGeometry();
    const WrappedText wrapped =
        wrapText(text, label->font(), area.width(), area.height(), QTextOption::WordWrap);
    if (wrapped.taller || wrapped.overflows) {
        return false;
    }
    box.setTextFormat(Qt::PlainText);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setAttribute(Qt::WA_DontShowOnScreen);
    box.show();
    const QSize size = box.frameGeometry().size().grownBy(windowFrameOf(owner));
    // A word wider than the label is cut, and so are the lines below its height.
    const QRect inside = label->contentsRect();
    const bool whole =
        size.width() <= area.width() && size.height() <= area.height() &&
        label->minimumSizeHint().width() <= inside.width() &&
        (!label->wordWrap() || label->heightForWidth(inside.width()) <= inside.height());
    box.hide();
    return whole;
}

} // namespace

void showMessageDialog(const QString &caption, const QString &text)
{
    if (!messageBoxShowsWhole(caption, text)) {
        ScrollingMessageBox box(caption, text, QApplication::activeWindow());
        runModal(box);
        return;
    }
    ActiveMessageBox box(QMessageBox::NoIcon, caption, text, true);
    // The class library's own dialog says "OK" in every language.
    runWithOneButton(box, box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
}

void showErrorBox(const QString &caption, const QString &text)
{
    ActiveMessageBox box(QMessageBox::Critical, caption, text, false);
    // The system's box: its OK button in the user's language, where Qt has a translation.
    runWithOneButton(box, box.addButton(QMessageBox::Ok));
}
