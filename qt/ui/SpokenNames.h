// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

// The panel has no caption, but a screen reader announces the group it forms: "exercise", for
// the numbers, the answer, the result, the counts and the check button in it.
inline constexpr std::u16string_view panelSpokenName = u"Al\u0131\u015Ft\u0131rma";
