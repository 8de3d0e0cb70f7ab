// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a form asks of the application object above it, as on every front-end
// (form/ApplicationServices.h), for the forms of this one.

#include "form/ApplicationServices.h"

class TForm;

using ApplicationServices = form::ApplicationServices<TForm>;
