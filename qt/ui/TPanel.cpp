// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TPanel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLatin1StringView>

namespace {

QAccessibleInterface *panelAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1StringView("TPanel") && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Grouping);
    }
    return nullptr;
}

} // namespace

TPanel::TPanel(QWidget *parent) : QFrame(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(panelAccessible);
        return true;
    }();
    (void)factoryInstalled;
}
