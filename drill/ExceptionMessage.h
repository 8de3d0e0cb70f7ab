// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace drill {

// The message an error box shows for an error that escaped a handler: a drill::Exception's own
// text; a C++ error's what(), which the run-time library and the toolkits write in UTF-8, decoded
// so (each ill-formed sequence a U+FFFD); "Unknown error" for anything else that was thrown.
std::u16string exceptionMessage(std::exception_ptr error);

inline constexpr std::u16string_view unknownErrorMessage = u"Unknown error";

} // namespace drill
