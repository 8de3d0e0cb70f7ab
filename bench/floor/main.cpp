// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// One fixed-size window with one push button, in the program's Qt style and size. Clicks
// alternate between the two kinds the benchmark times: the odd ones change the button's
// caption (as a keypad press changes an edit box), the even ones open a message box (as the
// verdict does).

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleFactory>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));

    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor - Qt Widgets"));
    window.setFixedSize(429, 307);

    QPushButton button(QStringLiteral("OK"), &window);
    button.setGeometry(19, 259, 382, 25);

    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        if (clicks++ % 2 == 0) {
            button.setText(button.text() + QLatin1Char('1'));
            return;
        }
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Floor dialog"), QStringLiteral("OK"),
                        QMessageBox::Ok, &window);
        box.exec();
    });

    window.show();
    return QApplication::exec();
}
