// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows window as a user and an inspector of windows see it: the tree of the 44 controls
// against the shared table, the frame, the place of the first showing, the colours the system
// gives, the fonts, and the large boxes' fitting font.

#include "WindowFixture.h"

#include "WindowsText.h"

#include "drill/Errors.h"
#include "drill/FittingFont.h"
#include "form/MainFormTable.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using form::Kind;

std::u16string classOf(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    std::u16string text(reinterpret_cast<const char16_t *>(name));
    for (char16_t &unit : text) {
        if (unit >= u'a' && unit <= u'z') {
            unit = char16_t(unit - u'a' + u'A');
        }
    }
    return text;
}

std::u16string expectedClass(Kind kind)
{
    switch (kind) {
    case Kind::groupBox:
        return u"TGROUPBOX";
    case Kind::panel:
        return u"TPANEL";
    case Kind::label:
        return u"STATIC";
    case Kind::button:
    case Kind::radioButton:
        return u"BUTTON";
    case Kind::edit:
        return u"EDIT";
    }
    return u"";
}

COLORREF expectedColour(form::Colour colour)
{
    const int index = form::systemColourIndex(colour);
    if (index >= 0) {
        return GetSysColor(index);
    }
    const std::uint32_t rgb = form::classicRgb(colour);
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

form::Colour backgroundOf(const form::Control &control)
{
    const form::Control *row = &control;
    while (row && row->colour == form::Colour::parent) {
        row = form::find(row->parent);
    }
    return row ? row->colour : form::formColour;
}

int textWidth(HWND edit)
{
    const std::u16string text = textOf(edit);
    WindowDC dc(edit);
    SelectedObject selected(dc.get(),
                            reinterpret_cast<HGDIOBJ>(SendMessageW(edit, WM_GETFONT, 0, 0)));
    SIZE extent{};
    GetTextExtentPoint32W(dc.get(), wide(text), int(text.size()), &extent);
    return extent.cx;
}

int textAreaWidth(HWND edit)
{
    RECT area{};
    SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
    return area.right - area.left;
}

// The pixel a user sees at a point of a window's client area.
COLORREF pixelAt(HWND window, int x, int y)
{
    UpdateWindow(GetAncestor(window, GA_ROOT));
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    WindowDC dc(window);
    return GetPixel(dc.get(), x, y) & 0xFFFFFF;
}

class LayoutTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        createForm();
    }
};

TEST_F(LayoutTest, TreeOfControlsIsTheTable)
{
    // Children in creation order, each container before its own.
    std::vector<HWND> created;
    const std::function<void(HWND)> walk = [&](HWND parent) {
        for (HWND child = GetWindow(parent, GW_CHILD); child;
             child = GetWindow(child, GW_HWNDNEXT)) {
            created.push_back(child);
        }
    };
    walk(form->Handle());
    ASSERT_EQ(created.size(), 3u); // grpSayilar, GroupBox1, PP
    int index = 0;
    for (const form::Control &entry : form::controls) {
        SCOPED_TRACE(std::string(entry.name));
        const HWND window = control(entry.name);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(GetDlgCtrlID(window), firstControlId + index);
        EXPECT_EQ(classOf(window), expectedClass(entry.kind));
        const HWND parent =
            entry.parent == form::formName ? form->Handle() : this->control(entry.parent);
        EXPECT_EQ(GetParent(window), parent);
        EXPECT_EQ(textOf(window), entry.caption);
        const RECT place = placeInParent(window);
        EXPECT_EQ(place.left, entry.left);
        EXPECT_EQ(place.top, entry.top);
        if (entry.kind == Kind::label) {
            // A label is as large as its caption in its font: the table's size with Windows'
            // Tahoma, a little wider with Wine's.
            WindowDC dc(window);
            SelectedObject font(dc.get(),
                                reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)));
            SIZE extent{};
            GetTextExtentPoint32W(dc.get(), wide(entry.caption), int(entry.caption.size()),
                                  &extent);
            EXPECT_EQ(place.right - place.left, extent.cx);
            EXPECT_EQ(place.bottom - place.top, entry.height);
            EXPECT_NEAR(place.right - place.left, entry.width, 8);
        } else {
            EXPECT_EQ(place.right - place.left, entry.width);
            EXPECT_EQ(place.bottom - place.top, entry.height);
        }
        const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
        EXPECT_EQ((style & WS_TABSTOP) != 0, entry.tabStop);
        if (entry.kind == Kind::button) {
            EXPECT_EQ(style & BS_TYPEMASK, BS_PUSHBUTTON);
        }
        if (entry.kind == Kind::radioButton) {
            EXPECT_EQ(style & BS_TYPEMASK, BS_RADIOBUTTON);
            EXPECT_EQ(isChecked(window), entry.checked);
        }
        if (entry.kind == Kind::edit) {
            EXPECT_TRUE(style & ES_RIGHT);
            EXPECT_TRUE(style & ES_AUTOHSCROLL);
            EXPECT_FALSE(style & ES_READONLY);
            EXPECT_TRUE(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
            EXPECT_GE(SendMessageW(window, EM_GETLIMITTEXT, 0, 0), 0x7FFFFFFE);
        }
        ++index;
    }
    // Siblings in creation order, but each edit box that a label names right after its label.
    for (const form::Control &container : form::controls) {
        if (!form::isContainer(container.kind) && container.name != form::formName) {
            continue;
        }
        std::vector<std::string_view> expected;
        for (const form::Control &entry : form::controls) {
            const bool named =
                std::any_of(form::editLabels.begin(), form::editLabels.end(),
                            [&](const form::LabelFor &pair) { return pair.edit == entry.name; });
            if (entry.parent == container.name && !named) {
                expected.push_back(entry.name);
            }
            for (const form::LabelFor &pair : form::editLabels) {
                if (pair.label == entry.name && entry.parent == container.name) {
                    expected.push_back(pair.edit);
                }
            }
        }
        std::vector<std::string_view> actual;
        for (HWND child = GetWindow(control(container.name), GW_CHILD); child;
             child = GetWindow(child, GW_HWNDNEXT)) {
            for (const form::Control &entry : form::controls) {
                if (control(entry.name) == child) {
                    actual.push_back(entry.name);
                }
            }
        }
        EXPECT_EQ(actual, expected) << container.name;
    }
    EXPECT_EQ(GetWindow(form->Label6, GW_HWNDNEXT), form->eSonuc);
    EXPECT_EQ(GetWindow(form->eSonuc, GW_HWNDNEXT), form->bDogruMu);
}

TEST_F(LayoutTest, FieldsAreTheControlsOfTheirNames)
{
    EXPECT_EQ(form->b1, control("b1"));
    EXPECT_EQ(form->Button10, control("Button10"));
    EXPECT_EQ(form->eCevap, control("eCevap"));
    EXPECT_EQ(form->ts2, control("ts2"));
    EXPECT_EQ(form->grpSayilar, control("grpSayilar"));
    EXPECT_EQ(textOf(form->Button10), u"0");
    EXPECT_EQ(textOf(form->bDogruMu), u"DO\u011ERU MU?");
}

TEST_F(LayoutTest, FrameIsAFixedToolWindowOnTheTaskbar)
{
    const HWND window = form->Handle();
    EXPECT_EQ(textOf(window), form::formCaption);
    EXPECT_EQ(classOf(window), u"TMFORM");
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, form::clientWidth);
    EXPECT_EQ(client.bottom, form::clientHeight);
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_FALSE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_TRUE(exStyle & WS_EX_TOOLWINDOW);
    EXPECT_TRUE(exStyle & WS_EX_APPWINDOW);
    EXPECT_NE(GetClassLongPtrW(window, GCLP_HICON), 0);
    POINT closeBox{};
    EXPECT_TRUE(findHitPoint(window, HTCLOSE, closeBox));
    POINT sizing{};
    EXPECT_FALSE(findHitPoint(window, HTMAXBUTTON, sizing));
    EXPECT_FALSE(findHitPoint(window, HTMINBUTTON, sizing));
}

TEST_F(LayoutTest, FirstShowingIsCentredOnTheVirtualDesktop)
{
    RECT frame{};
    GetWindowRect(form->Handle(), &frame);
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    EXPECT_EQ(frame.left,
              std::max(left, GetSystemMetrics(SM_CXVIRTUALSCREEN) / 2 + left - width / 2));
    EXPECT_EQ(frame.top,
              std::max(top, GetSystemMetrics(SM_CYVIRTUALSCREEN) / 2 + top - height / 2));
    // Moved, hidden and shown again, it stays where the user put it.
    SetWindowPos(form->Handle(), nullptr, 10, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ShowWindow(form->Handle(), SW_HIDE);
    ShowWindow(form->Handle(), SW_SHOW);
    Application.ProcessMessages();
    GetWindowRect(form->Handle(), &frame);
    EXPECT_EQ(frame.left, 10);
    EXPECT_EQ(frame.top, 20);
}

TEST_F(LayoutTest, ColoursAreTheSystemsAndTheFixedOnes)
{
    for (const form::Control &entry : form::controls) {
        SCOPED_TRACE(std::string(entry.name));
        const HWND window = control(entry.name);
        const UINT message = entry.kind == Kind::edit     ? WM_CTLCOLOREDIT
                             : entry.kind == Kind::button ? WM_CTLCOLORBTN
                                                          : WM_CTLCOLORSTATIC;
        if (entry.kind == Kind::button) {
            continue; // push buttons paint the system's button face themselves
        }
        WindowDC dc(window);
        const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(window), message,
                                                                 reinterpret_cast<WPARAM>(dc.get()),
                                                                 reinterpret_cast<LPARAM>(window)));
        ASSERT_NE(brush, nullptr);
        LOGBRUSH fill{};
        GetObjectW(brush, sizeof fill, &fill);
        EXPECT_EQ(fill.lbColor, expectedColour(backgroundOf(entry)));
        EXPECT_EQ(GetBkColor(dc.get()), expectedColour(backgroundOf(entry)));
        EXPECT_EQ(GetTextColor(dc.get()), expectedColour(entry.font.colour));
    }
}

// Points of each container's own area, where no child and no frame lies.
struct ContainerPoint {
    const char *name;
    int x, y;
};
constexpr ContainerPoint containerPoints[] = {
    {"grpSayilar", 5, 86}, {"GroupBox2", 5, 55}, {"GroupBox3", 5, 55},
    {"GroupBox1", 5, 150}, {"PP", 5, 115},
};

TEST_F(LayoutTest, ContainersPaintTheirColour)
{
    for (const ContainerPoint &point : containerPoints) {
        SCOPED_TRACE(point.name);
        EXPECT_EQ(pixelAt(control(point.name), point.x, point.y),
                  expectedColour(form::find(point.name)->colour));
    }
    RECT client{};
    GetClientRect(form->Handle(), &client);
    EXPECT_EQ(pixelAt(form->Handle(), 3, client.bottom - 3), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(pixelAt(form->eSonuc, 3, 3), GetSysColor(COLOR_GRADIENTACTIVECAPTION));
    EXPECT_EQ(pixelAt(form->eCevap, 3, 3), GetSysColor(COLOR_INFOBK));
}

TEST_F(LayoutTest, ColoursFollowTheSystemsWhenTheyChange)
{
    // Light, so that the window's text still reads on it: on a dark one the shared colour rule
    // gives the form the theme's colours instead (test_high_contrast).
    const COLORREF before = GetSysColor(COLOR_INFOBK);
    const COLORREF changed = before == RGB(250, 236, 200) ? RGB(200, 236, 250) : RGB(250, 236, 200);
    const int element = COLOR_INFOBK;
    ASSERT_TRUE(SetSysColors(1, &element, &changed));
    const bool followed =
        pumpUntil([&] { return pixelAt(form->GroupBox1, 5, 150) == changed; }, 5000);
    const COLORREF editBackground = pixelAt(form->eCevap, 3, 3);
    SetSysColors(1, &element, &before);
    EXPECT_TRUE(followed);
    EXPECT_EQ(editBackground, changed);
    EXPECT_TRUE(pumpUntil([&] { return pixelAt(form->GroupBox1, 5, 150) == before; }, 5000));
}

TEST_F(LayoutTest, FontsAreTahomaOfTheTablesHeights)
{
    for (const form::Control &entry : form::controls) {
        SCOPED_TRACE(std::string(entry.name));
        const auto font =
            reinterpret_cast<HFONT>(SendMessageW(control(entry.name), WM_GETFONT, 0, 0));
        ASSERT_NE(font, nullptr);
        LOGFONTW logFont{};
        GetObjectW(font, sizeof logFont, &logFont);
        EXPECT_EQ(logFont.lfHeight, -entry.font.pixelHeight);
        EXPECT_EQ(logFont.lfWeight, FW_NORMAL);
        EXPECT_FALSE(logFont.lfItalic);
        EXPECT_EQ(logFont.lfCharSet, DEFAULT_CHARSET);
        // The face that was really chosen, not only asked for.
        EXPECT_EQ(faceOf(font), u"Tahoma");
    }
}

struct FitRow {
    const char *name;
    std::u16string_view text;
    bool fitsAt35;
};
constexpr FitRow fitRows[] = {
    {"short result keeps 35", u"15", true},
    {"one digit keeps 35", u"7", true},
    {"ten digits at 35 would not fit", u"1234567890", false},
    {"exact product shrinks", u"9999800001", false},
    {"largest 64-bit result", u"-9223372036854775808", false},
};

TEST_F(LayoutTest, LargeBoxesFitTheirTextWithin35To8Pixels)
{
    for (const HWND box : {form->eCevap, form->eSonuc}) {
        for (const FitRow &row : fitRows) {
            SCOPED_TRACE(row.name);
            setText(box, row.text);
            Application.ProcessMessages();
            const int pixels = form->largeFontPixels(box);
            if (row.fitsAt35) {
                EXPECT_EQ(pixels, drill::largestFontPixels);
            } else {
                EXPECT_LT(pixels, drill::largestFontPixels);
                EXPECT_GE(pixels, drill::smallestFontPixels);
            }
            LOGFONTW logFont{};
            GetObjectW(reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0)), sizeof logFont,
                       &logFont);
            EXPECT_EQ(logFont.lfHeight, -pixels);
            if (pixels > drill::smallestFontPixels) {
                // All of it in view: as wide as the text area at most, its first character
                // inside it.
                EXPECT_LE(textWidth(box), textAreaWidth(box));
                RECT area{};
                SendMessageW(box, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
                const LRESULT first = SendMessageW(box, EM_POSFROMCHAR, 0, 0);
                EXPECT_GE(short(LOWORD(first)), area.left);
            }
        }
    }
    // 10 characters fit at the smallest size at least.
    setText(form->eSonuc, u"9999800001");
    EXPECT_LE(textWidth(form->eSonuc), textAreaWidth(form->eSonuc));
    // A text that fits again gets the large font back.
    setText(form->eSonuc, u"7");
    EXPECT_EQ(form->largeFontPixels(form->eSonuc), drill::largestFontPixels);
}

TEST_F(LayoutTest, TypedTextFitsToo)
{
    mouseClick(form->eCevap);
    type(u"123456789");
    EXPECT_EQ(textOf(form->eCevap), u"123456789");
    EXPECT_LT(form->largeFontPixels(form->eCevap), drill::largestFontPixels);
    EXPECT_LE(textWidth(form->eCevap), textAreaWidth(form->eCevap));
    // The other boxes keep their fonts.
    EXPECT_EQ(form->largeFontPixels(form->eSonuc), drill::largestFontPixels);
    EXPECT_EQ(form->largeFontPixels(form->eSayi1), form::windowFont.pixelHeight);
}

// Typed one key at a time, the text of a large box is in view whole after every key: its first
// character inside the text area and its last one at the right edge, however the font shrank.
constexpr std::u16string_view typedTexts[] = {
    u"1234567890",
    u"\u0131\u015Fi\u011F\u00FC\u00F6\u00E7I\u0130", // ışiğüöçIİ
};

TEST_F(LayoutTest, TextTypedKeyByKeyStaysWholeInView)
{
    for (const HWND box : {form->eCevap, form->eSonuc}) {
        for (const std::u16string_view text : typedTexts) {
            SCOPED_TRACE(drill::toUtf8(text));
            setText(box, u"");
            mouseClick(box);
            for (std::size_t typed = 1; typed <= text.size(); ++typed) {
                SCOPED_TRACE(typed);
                type(text.substr(typed - 1, 1));
                ASSERT_EQ(textOf(box), text.substr(0, typed));
                RECT area{};
                SendMessageW(box, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
                const LRESULT first = SendMessageW(box, EM_POSFROMCHAR, 0, 0);
                EXPECT_GE(short(LOWORD(first)), area.left);
                const LRESULT last = SendMessageW(box, EM_POSFROMCHAR, WPARAM(typed - 1), 0);
                WindowDC dc(box);
                SelectedObject font(dc.get(),
                                    reinterpret_cast<HGDIOBJ>(SendMessageW(box, WM_GETFONT, 0, 0)));
                SIZE lastWidth{};
                GetTextExtentPoint32W(dc.get(), wide(text.substr(typed - 1, 1)), 1, &lastWidth);
                EXPECT_NEAR(short(LOWORD(last)) + lastWidth.cx, area.right, 1);
            }
        }
    }
}

struct ShowRow {
    const char *name;
    int nCmdShow;
    bool maximised;
    bool minimised;
};
constexpr ShowRow showRows[] = {
    {"maximised", SW_SHOWMAXIMIZED, true, false},
    {"minimised without activation", SW_SHOWMINNOACTIVE, false, true},
    {"normal", SW_SHOWNORMAL, false, false},
    {"default", SW_SHOWDEFAULT, false, false},
    {"minimised with activation opens normal", SW_SHOWMINIMIZED, false, false},
};

class ShowRequestTest : public WindowTest {};

TEST_F(ShowRequestTest, FirstShowingHonoursTheStartUpRequest)
{
    for (const ShowRow &row : showRows) {
        SCOPED_TRACE(row.name);
        createForm(row.nCmdShow);
        const HWND window = form->Handle();
        EXPECT_TRUE(IsWindowVisible(window));
        EXPECT_EQ(IsZoomed(window) != FALSE, row.maximised);
        EXPECT_EQ(IsIconic(window) != FALSE, row.minimised);
        if (row.minimised) {
            EXPECT_NE(GetForegroundWindow(), window);
        }
        Application.shutdown();
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        }
    }
}

} // namespace
