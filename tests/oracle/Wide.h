// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// 128-bit integers hold every operand, product and intermediate value of the oracle exactly, so
// that no step of it can wrap or overflow.

namespace oracle {

__extension__ typedef __int128 Int128;

} // namespace oracle
