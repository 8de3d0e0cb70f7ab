// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageText.h"

#include "ExceptionHandler.h"
#include "GdiHandles.h"
#include "WindowClass.h"
#include "WindowsError.h"
#include "WindowsText.h"

#include "drill/LineBreaking.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct MessageText {
    std::u16string text;
    HFONT font = nullptr;
    std::vector<drill::TextLine> lines;
    int lineHeight = 1;
    int top = 0; // the first line in view
};

// How many code units from the start of a paragraph's rest fit in a width, measured a stretch at a
// time, starting from a little more than the last line took, so that a line costs about its own
// length and not the rest of its paragraph's.
class LineMeasure {
public:
    explicit LineMeasure(HDC dc) : dc_(dc) {}

    std::size_t operator()(std::u16string_view piece, int width)
    {
        std::size_t stretch = std::max<std::size_t>(lastFit_ + lastFit_ / 4, 32);
        for (;;) {
            const std::size_t available = std::min(stretch, piece.size());
            int fit = 0;
            SIZE extent{};
            GetTextExtentExPointW(dc_, wide(piece), int(available), width, &fit, nullptr, &extent);
            if (std::size_t(fit) < available || available == piece.size()) {
                lastFit_ = std::size_t(std::max(fit, 0));
                return lastFit_;
            }
            stretch *= 2;
        }
    }

private:
    HDC dc_;
    std::size_t lastFit_ = 0;
};

MessageText *stateOf(HWND view)
{
    return reinterpret_cast<MessageText *>(GetWindowLongPtrW(view, GWLP_USERDATA));
}

int linesInView(HWND view, const MessageText &state)
{
    RECT client{};
    GetClientRect(view, &client);
    return std::max(1, int(client.bottom - client.top) / state.lineHeight);
}

void scrollTo(HWND view, MessageText &state, int line)
{
    const int last = std::max(0, int(state.lines.size()) - linesInView(view, state));
    line = std::clamp(line, 0, last);
    if (line == state.top) {
        return;
    }
    state.top = line;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS;
    info.nPos = line;
    SetScrollInfo(view, SB_VERT, &info, TRUE);
    InvalidateRect(view, nullptr, TRUE);
}

void onPaint(HWND view, const MessageText &state)
{
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(view, &paint);
    SelectedObject font(dc, state.font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    const int first = state.top + int(paint.rcPaint.top) / state.lineHeight;
    const int end =
        state.top + (int(paint.rcPaint.bottom) + state.lineHeight - 1) / state.lineHeight;
    for (int line = first; line < std::min(end, int(state.lines.size())); ++line) {
        const drill::TextLine &shown = state.lines[std::size_t(line)];
        TextOutW(dc, 0, (line - state.top) * state.lineHeight, wide(state.text) + shown.start,
                 int(shown.length));
    }
    EndPaint(view, &paint);
}

void onVScroll(HWND view, MessageText &state, int how)
{
    const int page = linesInView(view, state);
    switch (how) {
    case SB_LINEUP:
        scrollTo(view, state, state.top - 1);
        break;
    case SB_LINEDOWN:
        scrollTo(view, state, state.top + 1);
        break;
    case SB_PAGEUP:
        scrollTo(view, state, state.top - page);
        break;
    case SB_PAGEDOWN:
        scrollTo(view, state, state.top + page);
        break;
    case SB_TOP:
        scrollTo(view, state, 0);
        break;
    case SB_BOTTOM:
        scrollTo(view, state, int(state.lines.size()));
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_TRACKPOS;
        GetScrollInfo(view, SB_VERT, &info);
        scrollTo(view, state, info.nTrackPos);
        break;
    }
    default:
        break;
    }
}

LRESULT CALLBACK messageTextProc(HWND view, UINT message, WPARAM wParam, LPARAM lParam)
{
    try {
        MessageText *state = stateOf(view);
        switch (message) {
        case WM_NCDESTROY:
            SetWindowLongPtrW(view, GWLP_USERDATA, 0);
            delete state;
            break;
        case WM_PAINT:
            if (state) {
                onPaint(view, *state);
                return 0;
            }
            break;
        case WM_VSCROLL:
            if (state) {
                onVScroll(view, *state, LOWORD(wParam));
                return 0;
            }
            break;
        case WM_MOUSEWHEEL:
            if (state) {
                scrollTo(view, *state,
                         state->top - 3 * GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA);
                return 0;
            }
            break;
        default:
            break;
        }
        return DefWindowProcW(view, message, wParam, lParam);
    } catch (...) {
        handleException(std::current_exception());
        return 0;
    }
}

} // namespace

HWND createMessageText(HWND parent, int id, const RECT &place, std::u16string_view text, HFONT font)
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    registerWindowClass(instance, messageTextClass, messageTextProc,
                        {reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)}, u"The message text");
    auto state = std::make_unique<MessageText>();
    state->text.assign(text);
    state->font = font;
    const HWND view = CreateWindowExW(
        0, messageTextClass, wide(state->text), WS_CHILD | WS_VISIBLE | WS_VSCROLL, place.left,
        place.top, place.right - place.left, place.bottom - place.top, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    if (!view) {
        throw EOSError(u"The message text could not be created");
    }
    RECT client{};
    GetClientRect(view, &client);
    {
        WindowDC dc(view);
        SelectedObject selected(dc.get(), font);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc.get(), &metrics);
        state->lineHeight = std::max<int>(metrics.tmHeight, 1);
        state->lines = messageLines(dc.get(), state->text, int(client.right - client.left));
    }
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = std::max(0, int(state->lines.size()) - 1);
    info.nPage = UINT(linesInView(view, *state));
    info.nPos = 0;
    SetScrollInfo(view, SB_VERT, &info, FALSE);
    SetWindowLongPtrW(view, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state.release()));
    return view;
}

std::vector<drill::TextLine> messageLines(HDC dc, std::u16string_view text, int width,
                                          std::size_t mostLines)
{
    LineMeasure measure(dc);
    return drill::breakIntoLines(text, width, measure, mostLines);
}

void scrollMessageText(HWND view, int how)
{
    if (MessageText *state = stateOf(view)) {
        onVScroll(view, *state, how);
    }
}
