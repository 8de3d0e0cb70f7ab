// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// No exception may cross into Windows, so every window procedure of ours catches what its work
// throws and hands it here. The application object, which lives above every window, installs
// its error box as the handler when it is made; the procedures need not know it.

#include <exception>

using ExceptionHandler = void (*)(void *context, std::exception_ptr error) noexcept;

// Replaces the handler; `context` is passed back to it.
void setExceptionHandler(ExceptionHandler handler, void *context) noexcept;

// Hands an error that escaped a window procedure to the handler; without one it is dropped.
void handleException(std::exception_ptr error) noexcept;
