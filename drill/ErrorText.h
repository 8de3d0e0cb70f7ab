// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace drill {

// The text an error box shows for an error's message: one "." is appended when the message
// ends in a code unit above "." (a letter, a digit, ":" or "?"), so that it reads as a sentence.
std::u16string errorBoxText(std::u16string_view message);

} // namespace drill
