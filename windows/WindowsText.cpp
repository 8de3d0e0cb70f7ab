// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowsText.h"

std::u16string windowText(HWND window)
{
    // The length may be an overestimate; the copy says how much there really is.
    std::u16string text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, u'\0');
    const int copied =
        GetWindowTextW(window, reinterpret_cast<wchar_t *>(text.data()), int(text.size()));
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

void setWindowTextIfChanged(HWND window, std::u16string_view text)
{
    if (windowText(window) != text) {
        const std::u16string terminated(text);
        SetWindowTextW(window, wide(terminated));
    }
}

std::u16string clipboardText(HWND owner)
{
    std::u16string text;
    if (!OpenClipboard(owner)) {
        return text;
    }
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto *units = static_cast<const char16_t *>(GlobalLock(data))) {
            // No further than the memory holds, whether or not it ends in a null.
            const std::size_t most = GlobalSize(data) / sizeof(char16_t);
            std::size_t length = 0;
            while (length < most && units[length] != u'\0') {
                ++length;
            }
            text.assign(units, length);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}
