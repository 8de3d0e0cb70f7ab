// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MessageTextAccessible.h"

#include "MessageTextView.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <algorithm>

namespace {

class MessageTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit MessageTextAccessible(MessageTextView *view)
        : QAccessibleWidget(view, QAccessible::StaticText)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            return view()->text();
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface *>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // Nothing of it is selected, and nothing can be: the text is read, not edited.
    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}

    QString text(int startOffset, int endOffset) const override
    {
        const QString &all = view()->text();
        const int start = std::clamp(startOffset, 0, int(all.size()));
        const int end =
            endOffset < 0 ? int(all.size()) : std::clamp(endOffset, start, int(all.size()));
        return all.mid(start, end - start);
    }

    int characterCount() const override { return int(view()->text().size()); }

    QRect characterRect(int offset) const override
    {
        const QRect inView = view()->characterRect(offset);
        if (inView.isEmpty()) {
            return {};
        }
        return QRect(view()->viewport()->mapToGlobal(inView.topLeft()), inView.size());
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        return view()->offsetAt(view()->viewport()->mapFromGlobal(point));
    }

    void scrollToSubstring(int startIndex, int) override { view()->scrollToOffset(startIndex); }

    // One run of the view's one font.
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    MessageTextView *view() const { return static_cast<MessageTextView *>(widget()); }
};

QAccessibleInterface *messageTextFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("MessageTextView") && object != nullptr &&
        object->isWidgetType()) {
        return new MessageTextAccessible(static_cast<MessageTextView *>(object));
    }
    return nullptr;
}

} // namespace

void installMessageTextAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(messageTextFactory);
        return true;
    }();
    (void)installed;
}
