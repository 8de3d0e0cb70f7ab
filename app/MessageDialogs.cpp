#include "MessageDialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

namespace {

// A message box that opens at the centre of its screen's work area instead of over its owner.
class ScreenCentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        if (const QScreen *target = screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(target->availableGeometry().center());
            move(frame.topLeft());
        }
    }
};

// One "OK" button that is both the default and the cancel button; modal to the whole program.
void runWithOneOkButton(QMessageBox &box)
{
    // Plain text: an answer is the user's own and must show as typed, markup and all.
    box.setTextFormat(Qt::PlainText);
    QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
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
    ScreenCentredMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::NoButton,
                                QApplication::activeWindow());
    runWithOneOkButton(box);
}

void showErrorBox(const QString &caption, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    runWithOneOkButton(box);
}
