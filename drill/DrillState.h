// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace drill {

// The state that outlives a click. Results and counts are wider than the operands so that no
// true result and no reachable count wraps.
struct DrillState {
    std::uint8_t Islem = 0; // operation code of the last computation, see Operation
    std::int32_t Sayi1 = 0;
    std::int32_t Sayi2 = 0;
    std::int64_t Sonuc = 0; // result of the last computation that completed
    std::uint32_t DogruSayisi = 0;
    std::uint32_t YanlisSayisi = 0;
};

} // namespace drill
