// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MessageDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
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
        const QString rule = QStringLiteral("---------------------------\n");
        QStringList buttonTexts;
        for (const QAbstractButton *b : buttons()) {
            buttonTexts << b->text();
        }
        return rule + windowTitle() + u'\n' + rule + text() + u'\n' + rule +
               buttonTexts.join(QStringLiteral("   ")) + u'\n' + rule;
    }

    bool centreOnScreen_;
};

// The one button is both the default and the cancel button; modal to the whole program.
void runWithOneButton(QMessageBox &box, QPushButton *ok)
{
    // Plain text: an answer is the user's own and must show as typed, markup and all.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.setWindowModality(Qt::ApplicationModal);
    const QPointer<QWidget> previouslyActive = QApplication::activeWindow();
    box.exec();
    // The window that was active before is active again, its focus where it was; without a
    // window manager nothing else would see to it.
    if (previouslyActive != nullptr) {
        previouslyActive->activateWindow();
    }
}

} // namespace

void showMessageDialog(const QString &caption, const QString &text)
{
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
