// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The ids of the page's own elements beside the form's controls, which the page's build writes
// into its markup (through the form table's JSON) and the front-end finds them by.

#include <string_view>

namespace page {

// The polite live region, out of sight, that a screen reader speaks as its text changes.
inline constexpr std::string_view liveRegionId = "spoken";

} // namespace page
