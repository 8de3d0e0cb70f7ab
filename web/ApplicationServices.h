// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a form asks of the application object above it, as on every front-end
// (form/ApplicationServices.h), for the forms of this one. An error that escapes an entry from
// the page reaches ShowException through the application's guard, since no form knows the
// application object.

#include "form/ApplicationServices.h"

class TTableForm;

using ApplicationServices = form::ApplicationServices<TTableForm>;
