// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExceptionHandler.h"

namespace {

// Constant-initialised, so that it is in place before any object's constructor installs one.
constinit ExceptionHandler installedHandler = nullptr;
constinit void *installedContext = nullptr;

} // namespace

void setExceptionHandler(ExceptionHandler handler, void *context) noexcept
{
    installedHandler = handler;
    installedContext = context;
}

void handleException(std::exception_ptr error) noexcept
{
    if (installedHandler) {
        installedHandler(installedContext, error);
    }
}
