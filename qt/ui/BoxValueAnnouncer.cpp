// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoxValueAnnouncer.h"

#include "form/MainFormTable.h"
#include "form/SpokenBoxValue.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QLatin1StringView>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace {

QString nameOf(std::string_view name)
{
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

// The announcer as the accessibility tree sees it: a notification named by what it says,
// whose parent is the window but which the window does not list among its children.
class AccessibleNotification : public QAccessibleObject {
public:
    explicit AccessibleNotification(BoxValueAnnouncer *announcer) : QAccessibleObject(announcer) {}

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int /*index*/) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface * /*child*/) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<BoxValueAnnouncer *>(object())->spoken()
                                      : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
};

QAccessibleInterface *notificationAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1StringView("BoxValueAnnouncer")) {
        return new AccessibleNotification(static_cast<BoxValueAnnouncer *>(object));
    }
    return nullptr;
}

} // namespace

BoxValueAnnouncer::BoxValueAnnouncer(QWidget *form) : QObject(form)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(notificationAccessible);
        return true;
    }();
    (void)factoryInstalled;

    for (const form::Control &control : form::controls) {
        const std::string_view boxName = form::boxWrittenBy(control.onClick);
        if (boxName.empty()) {
            continue;
        }
        const auto *button = form->findChild<QPushButton *>(nameOf(control.name));
        const auto *box = form->findChild<QLineEdit *>(nameOf(boxName));
        connect(button, &QPushButton::clicked, this, [this, box] { announce(box); });
    }
}

QString BoxValueAnnouncer::spoken() const
{
    return spoken_;
}

void BoxValueAnnouncer::announce(const QLineEdit *box)
{
    spoken_ = QString::fromStdU16String(
        form::spokenBoxValue(box->objectName().toStdString(), box->text().toStdU16String()));
    // A notification is spoken as it shows.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
