// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drill/Errors.h"

#include <string_view>

// A Windows API call that failed: what we tried, and the system's own words for why.
class EOSError : public drill::Exception {
public:
    explicit EOSError(std::u16string_view what);
};
