// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Containers.h"

#include "Accessibility.h"
#include "ExceptionHandler.h"
#include "GdiHandles.h"
#include "WindowClass.h"

#include <string>

namespace {

enum class Look { groupBox, panel };

constexpr wchar_t spokenNameProperty[] = L"TorviSpokenName";

std::u16string_view spokenNameOf(HWND container) noexcept
{
    const auto *name =
        static_cast<const std::u16string_view *>(GetPropW(container, spokenNameProperty));
    return name ? *name : std::u16string_view();
}

// The container's background brush, with its text colour set on the device context.
HBRUSH colours(HWND container, HDC dc)
{
    auto brush = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(container), WM_CTLCOLORSTATIC,
                                                       reinterpret_cast<WPARAM>(dc),
                                                       reinterpret_cast<LPARAM>(container)));
    return brush ? brush : GetSysColorBrush(COLOR_BTNFACE);
}

COLORREF outlineColourOf(HWND container)
{
    return COLORREF(SendMessageW(GetParent(container), outlineColourMessage, 0,
                                 reinterpret_cast<LPARAM>(container)));
}

bool isOutlined(HWND child)
{
    wchar_t name[8] = {};
    GetClassNameW(child, name, 8);
    const LONG_PTR type = GetWindowLongPtrW(child, GWL_STYLE) & BS_TYPEMASK;
    return lstrcmpiW(name, L"Edit") == 0 ||
           (lstrcmpiW(name, L"Button") == 0 && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON));
}

// A theme's line one pixel outside each edit box and push button: the system draws their
// bevels in colours that may vanish against the container's.
void outlineChildren(HWND container, HDC dc, HBRUSH outline)
{
    for (HWND child = GetWindow(container, GW_CHILD); child;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child) || !isOutlined(child)) {
            continue;
        }
        RECT rect{};
        GetWindowRect(child, &rect);
        MapWindowPoints(HWND_DESKTOP, container, reinterpret_cast<POINT *>(&rect), 2);
        InflateRect(&rect, 1, 1);
        FrameRect(dc, &rect, outline);
    }
}

HFONT fontOf(HWND container)
{
    return reinterpret_cast<HFONT>(GetWindowLongPtrW(container, GWLP_USERDATA));
}

void paintGroupBox(HWND box, HDC dc, const RECT &client)
{
    const HBRUSH background = colours(box, dc);
    SelectedObject font(dc, fontOf(box) ? static_cast<HGDIOBJ>(fontOf(box))
                                        : GetStockObject(DEFAULT_GUI_FONT));
    SIZE zero{};
    GetTextExtentPoint32W(dc, L"0", 1, &zero);
    // An etched frame from half the caption's height down: shadow, and highlight one pixel in.
    RECT frame{client.left, client.top + zero.cy / 2 - 1, client.right - 1, client.bottom - 1};
    RECT highlight = frame;
    OffsetRect(&highlight, 1, 1);
    const COLORREF outlineColour = outlineColourOf(box);
    if (outlineColour == CLR_INVALID) {
        FrameRect(dc, &highlight, GetSysColorBrush(COLOR_BTNHIGHLIGHT));
        FrameRect(dc, &frame, GetSysColorBrush(COLOR_BTNSHADOW));
    } else {
        const UniqueBrush outline(CreateSolidBrush(outlineColour));
        FrameRect(dc, &highlight, outline.get());
        FrameRect(dc, &frame, outline.get());
        outlineChildren(box, dc, outline.get());
    }

    const int length = GetWindowTextLengthW(box);
    if (length > 0) {
        std::wstring caption(static_cast<std::size_t>(length) + 1, L'\0');
        caption.resize(
            static_cast<std::size_t>(GetWindowTextW(box, caption.data(), int(caption.size()))));
        LOGBRUSH fill{};
        GetObjectW(background, sizeof fill, &fill);
        SetBkColor(dc, fill.lbColor);
        SetBkMode(dc, OPAQUE);
        RECT text{client.left + 8, client.top, client.right, client.top + zero.cy};
        DrawTextW(dc, caption.c_str(), int(caption.size()), &text,
                  DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
    }
}

void paintPanel(HWND panel, HDC dc, const RECT &client)
{
    const HBRUSH background = colours(panel, dc);
    RECT bevel = client;
    const COLORREF outlineColour = outlineColourOf(panel);
    if (outlineColour == CLR_INVALID) {
        DrawEdge(dc, &bevel, BDR_RAISEDINNER, BF_RECT);
    } else {
        const UniqueBrush outline(CreateSolidBrush(outlineColour));
        FrameRect(dc, &bevel, outline.get());
        outlineChildren(panel, dc, outline.get());
    }
    const int length = GetWindowTextLengthW(panel);
    if (length > 0) {
        std::wstring caption(static_cast<std::size_t>(length) + 1, L'\0');
        caption.resize(
            static_cast<std::size_t>(GetWindowTextW(panel, caption.data(), int(caption.size()))));
        SelectedObject font(dc, fontOf(panel) ? static_cast<HGDIOBJ>(fontOf(panel))
                                              : GetStockObject(DEFAULT_GUI_FONT));
        SetBkMode(dc, TRANSPARENT);
        RECT text = client;
        DrawTextW(dc, caption.c_str(), int(caption.size()), &text,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    static_cast<void>(background);
}

LRESULT containerMessage(Look look, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSCROLLBAR:
    case outlineColourMessage:
        return SendMessageW(GetParent(window), message, wParam, lParam);
    case WM_SETFONT:
        SetWindowLongPtrW(window, GWLP_USERDATA, static_cast<LONG_PTR>(wParam));
        if (LOWORD(lParam)) {
            InvalidateRect(window, nullptr, TRUE);
        }
        return 0;
    case WM_GETFONT:
        return GetWindowLongPtrW(window, GWLP_USERDATA);
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(window, &client);
        const auto dc = reinterpret_cast<HDC>(wParam);
        FillRect(dc, &client, colours(window, dc));
        return 1;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(window, &paint);
        RECT client;
        GetClientRect(window, &client);
        if (look == Look::groupBox) {
            paintGroupBox(window, dc, client);
        } else {
            paintPanel(window, dc, client);
        }
        EndPaint(window, &paint);
        return 0;
    }
    case WM_GETOBJECT:
        if (const LRESULT object =
                answerGroupingObject(window, wParam, lParam, spokenNameOf(window))) {
            return object;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_NCDESTROY:
        RemovePropW(window, spokenNameProperty);
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_SETTEXT: {
        const LRESULT result = DefWindowProcW(window, message, wParam, lParam);
        InvalidateRect(window, nullptr, TRUE);
        return result;
    }
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

template <Look look>
LRESULT CALLBACK containerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    try {
        return containerMessage(look, window, message, wParam, lParam);
    } catch (...) {
        handleException(std::current_exception());
        return 0;
    }
}

} // namespace

void registerContainerClasses(HINSTANCE instance)
{
    registerWindowClass(instance, groupBoxClass, containerProc<Look::groupBox>, {}, u"A group box");
    registerWindowClass(instance, panelClass, containerProc<Look::panel>, {}, u"The panel");
}

void setSpokenName(HWND container, const std::u16string_view &name) noexcept
{
    SetPropW(container, spokenNameProperty, const_cast<void *>(static_cast<const void *>(&name)));
}
