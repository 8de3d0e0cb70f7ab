// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowsError.h"

#include <windows.h>

#include <string>

namespace {

std::u16string withSystemReason(std::u16string_view what, DWORD code)
{
    std::u16string text(what);
    wchar_t *reason = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t *>(&reason), 0, nullptr);
    if (length != 0 && reason != nullptr) {
        std::u16string systemText(reinterpret_cast<const char16_t *>(reason), length);
        LocalFree(reason);
        while (!systemText.empty() && (systemText.back() == u'\n' || systemText.back() == u'\r' ||
                                       systemText.back() == u' ' || systemText.back() == u'.')) {
            systemText.pop_back();
        }
        text += u": ";
        text += systemText;
    }
    return text;
}

} // namespace

EOSError::EOSError(std::u16string_view what) : Exception(withSystemReason(what, GetLastError())) {}
