// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What every window test shares: the real window and application object, and a way through the
// modal dialogs it opens. A dialog that opens while none is expected fails the test and is
// closed, so that no test can hang on one.

#include "TApplication.h"
#include "UnitMain.h"

#include <QAbstractButton>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

// What a modal message box showed, or the scrolling box of a message too long for one.
struct SeenDialog {
    QString className;
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    bool defaultIsOnlyButton = false;
    bool escapeIsOnlyButton = false;
};

// How an expected dialog is closed.
enum class CloseBy { enter, escape, clickOk, space };

class UiFixture {
public:
    UiFixture();
    ~UiFixture();

    TMForm &form() { return *form_; }
    TApplication &application() { return application_; }

    template <typename T> T *control(const char *name) const
    {
        return form_->findChild<T *>(QString::fromLatin1(name));
    }
    QAbstractButton *button(const char *name) const { return control<QAbstractButton>(name); }
    QString text(const char *editName) const;
    void setText(const char *editName, const QString &text);

    // Runs the action, which must open exactly one modal message box; records what it showed
    // and closes it as asked. Returns the dialogs seen (empty when none opened).
    QList<SeenDialog> expectDialog(const std::function<void()> &action, CloseBy closeBy);

    // Runs the action, which must open no dialog at all.
    void expectNoDialog(const std::function<void()> &action);

    // Runs the action while the test itself reads and closes the dialogs it opens.
    void withDialogHandledByTheTest(const std::function<void()> &action);

    // Any warning that starts with this fails the running test.
    static constexpr const char *failurePrefix = "UiFixture:";

    void click(const char *buttonName);
    // Types text, Turkish letters included, into the focused control of the window.
    void type(const QString &text);

private:
    void closeUnexpectedDialog();

    TApplication application_;
    TMForm *form_ = nullptr;
    bool expecting_ = false;
    QTimer *watchdog_ = nullptr;
};

// For the test main, before the application: the offscreen platform unless the environment names
// another, none of a desktop's scaling, theme or style for Qt nor its session bus, the classic
// style and palette, a pinned locale, and loud failures for a misspelt binding.
void prepareUiTestApplication();
