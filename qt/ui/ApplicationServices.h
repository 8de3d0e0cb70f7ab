// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;

// What the window asks of the application object, which lives in the shell above it: the
// modal verdict message and the display of an error that escaped a handler.
class ApplicationServices {
public:
    virtual ~ApplicationServices() = default;

    // Shows the text in a modal message and returns once the user has closed it.
    virtual void ShowMessage(const QString &text) = 0;

    // Shows an error that a handler raised; the event loop goes on afterwards.
    virtual void ShowException(const QString &message) = 0;
};
