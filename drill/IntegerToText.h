// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

namespace drill {

// Plain decimal, the same on every locale: a hyphen-minus for negatives, no leading zeros,
// no plus sign, no blanks, no grouping.
std::u16string intToStr(std::int64_t value);

} // namespace drill
