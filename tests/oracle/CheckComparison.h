// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ReferenceCheck.h"

#include <string>

namespace oracle {

// Runs the drill's own check on the request, from a state whose operands are stale so that a
// field the check forgets to write shows, and lists each way it differs from the reference
// (texts in hex code units). Empty when the two agree.
std::string disagreementsWithDrill(const CheckRequest &request);

} // namespace oracle
