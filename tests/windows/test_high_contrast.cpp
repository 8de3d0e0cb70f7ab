// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a low-vision pupil sees of the window, read off the screen: in a high-contrast scheme
// (TORVI_COLOUR_SCHEME black or white, written to the prefix's system colours by
// run-high-contrast.sh) every text at 4.5:1 or better against the background behind it and
// every edge at 3:1 or better against its surroundings, each figure printed; on the prefix's own
// colours (classic) the table's look, the high-contrast flag that a test answers in the system's
// stead, and a scheme changed while the window is open, followed at once and without a leaked
// GDI handle.

#include "WindowFixture.h"

#include "SystemScheme.h"
#include "WindowsText.h"

#include "form/ColourScheme.h"
#include "form/MainFormTable.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

using form::Kind;

std::string schemeName()
{
    const char *value = std::getenv("TORVI_COLOUR_SCHEME");
    return value && *value ? value : "classic";
}

std::uint32_t rgbOf(COLORREF colour)
{
    return std::uint32_t(GetRValue(colour)) << 16 | std::uint32_t(GetGValue(colour)) << 8 |
           GetBValue(colour);
}

// A part of the screen as it is shown, 0xRRGGBB by screen point.
class Shot {
public:
    explicit Shot(const RECT &area) : area_(area)
    {
        const int width = area.right - area.left;
        const int height = area.bottom - area.top;
        pixels_.resize(std::size_t(width) * std::size_t(height));
        WindowDC screen(nullptr);
        const HDC memory = CreateCompatibleDC(screen.get());
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void *bits = nullptr;
        const HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (bitmap && bits) {
            SelectedObject selected(memory, bitmap);
            BitBlt(memory, 0, 0, width, height, screen.get(), area.left, area.top, SRCCOPY);
            GdiFlush();
            const auto *source = static_cast<const std::uint32_t *>(bits);
            for (std::size_t i = 0; i < pixels_.size(); ++i) {
                pixels_[i] = source[i] & 0xFFFFFF;
            }
        }
        if (bitmap) {
            DeleteObject(bitmap);
        }
        DeleteDC(memory);
    }

    bool contains(int x, int y) const
    {
        return x >= area_.left && x < area_.right && y >= area_.top && y < area_.bottom;
    }
    std::uint32_t at(int x, int y) const
    {
        return pixels_[std::size_t(y - area_.top) * std::size_t(area_.right - area_.left) +
                       std::size_t(x - area_.left)];
    }
    // The pixels of a rectangle of the screen, as far as the shot holds them.
    std::vector<std::uint32_t> in(const RECT &rect) const
    {
        std::vector<std::uint32_t> found;
        for (int y = rect.top; y < rect.bottom; ++y) {
            for (int x = rect.left; x < rect.right; ++x) {
                if (contains(x, y)) {
                    found.push_back(at(x, y));
                }
            }
        }
        return found;
    }

private:
    RECT area_;
    std::vector<std::uint32_t> pixels_;
};

std::uint32_t commonest(const std::vector<std::uint32_t> &pixels)
{
    std::map<std::uint32_t, int> counts;
    for (const std::uint32_t pixel : pixels) {
        ++counts[pixel];
    }
    std::uint32_t found = 0;
    int most = 0;
    for (const auto &[pixel, count] : counts) {
        if (count > most) {
            found = pixel;
            most = count;
        }
    }
    return found;
}

// The colour of a set of pixels that stands out most against the given one.
std::uint32_t strongestAgainst(const std::vector<std::uint32_t> &pixels, std::uint32_t against)
{
    std::uint32_t found = against;
    for (const std::uint32_t pixel : pixels) {
        if (form::contrastRatio(pixel, against) > form::contrastRatio(found, against)) {
            found = pixel;
        }
    }
    return found;
}

enum class What { text, edge };

struct Reading {
    What what;
    std::string name;
    std::uint32_t mark; // the text's ink or the edge's line
    std::uint32_t behind;
    double ratio;
};

// A text: the background behind it is the commonest colour of its area, its ink the colour that
// stands out most from that.
Reading readText(const Shot &shot, const std::string &name, const RECT &area)
{
    const std::vector<std::uint32_t> pixels = shot.in(area);
    const std::uint32_t behind = commonest(pixels);
    const std::uint32_t ink = strongestAgainst(pixels, behind);
    return {What::text, name, ink, behind, form::contrastRatio(ink, behind)};
}

// An edge: along each side, at every point across the band, the pixel that stands out most
// against the surroundings of that side; the weakest point of the weakest side is the edge's
// figure, so that an edge broken anywhere fails.
struct Side {
    RECT band;
    std::uint32_t surroundings;
};

Reading readEdge(const Shot &shot, const std::string &name, const std::vector<Side> &sides)
{
    Reading weakest{What::edge, name, 0, 0, 100.0};
    for (const Side &side : sides) {
        const RECT &band = side.band;
        const bool across = band.right - band.left > band.bottom - band.top;
        const int from = across ? band.left : band.top;
        const int to = across ? band.right : band.bottom;
        for (int along = from; along < to; ++along) {
            const RECT point = across ? RECT{along, band.top, along + 1, band.bottom}
                                      : RECT{band.left, along, band.right, along + 1};
            const std::vector<std::uint32_t> pixels = shot.in(point);
            if (pixels.empty()) {
                continue;
            }
            const std::uint32_t line = strongestAgainst(pixels, side.surroundings);
            const double ratio = form::contrastRatio(line, side.surroundings);
            if (ratio < weakest.ratio) {
                weakest = {What::edge, name, line, side.surroundings, ratio};
            }
        }
    }
    return weakest;
}

RECT screenRect(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

RECT clientOnScreen(HWND window, RECT rect)
{
    MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT *>(&rect), 2);
    return rect;
}

RECT clientRectOnScreen(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    return clientOnScreen(window, client);
}

RECT grown(RECT rect, int by)
{
    InflateRect(&rect, by, by);
    return rect;
}

// The four sides of a rectangle's outline, `thickness` pixels wide inwards.
std::array<RECT, 4> bands(const RECT &outer, int thickness)
{
    return {{
        {outer.left, outer.top, outer.right, outer.top + thickness},
        {outer.left, outer.bottom - thickness, outer.right, outer.bottom},
        {outer.left, outer.top, outer.left + thickness, outer.bottom},
        {outer.right - thickness, outer.top, outer.right, outer.bottom},
    }};
}

// A control's edge against what lies around it, its container's colour (the commonest of the
// container's area): the control's outermost pixels and the one outside.
Reading readControlEdge(const Shot &shot, const std::string &name, HWND control)
{
    const std::uint32_t around = commonest(shot.in(clientRectOnScreen(GetParent(control))));
    std::vector<Side> sides;
    for (const RECT &band : bands(grown(screenRect(control), 1), 2)) {
        sides.push_back({band, around});
    }
    return readEdge(shot, name, sides);
}

SIZE captionExtent(HWND window)
{
    const std::u16string caption = textOf(window);
    WindowDC dc(window);
    SelectedObject selected(dc.get(),
                            reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)));
    SIZE extent{};
    GetTextExtentPoint32W(dc.get(), wide(caption), int(caption.size()), &extent);
    if (caption.empty()) {
        GetTextExtentPoint32W(dc.get(), L"0", 1, &extent);
        extent.cx = 0;
    }
    return extent;
}

// A container's frame against its own colour: a group box's from half its caption's height
// down, beside its caption; the panel's all round its edge. Each side against the commonest
// colour of the line four pixels inside it.
Reading readFrame(const Shot &shot, const std::string &name, HWND container, bool groupBox)
{
    RECT outer = clientRectOnScreen(container);
    const SIZE caption = captionExtent(container);
    if (groupBox) {
        outer.top += caption.cy / 2 - 1;
    }
    const std::array<RECT, 4> edge = bands(outer, 2);
    const std::array<RECT, 4> inside = bands(grown(outer, -4), 1);
    std::vector<Side> sides;
    for (std::size_t side = 0; side < 4; ++side) {
        RECT band = edge[side];
        RECT within = inside[side];
        if (groupBox && side == 0) {
            // Beside the caption, which covers the frame.
            band.left = outer.left + 8 + caption.cx + 2;
            within.left = band.left;
        }
        sides.push_back({band, commonest(shot.in(within))});
    }
    return readEdge(shot, name, sides);
}

std::string hex(std::uint32_t rgb)
{
    char text[8];
    std::snprintf(text, sizeof text, "%06X", unsigned(rgb & 0xFFFFFF));
    return text;
}

void print(const Reading &reading)
{
    std::printf("%-4s %-34s %s on %s %5.2f:1\n", reading.what == What::text ? "text" : "edge",
                reading.name.c_str(), hex(reading.mark).c_str(), hex(reading.behind).c_str(),
                reading.ratio);
}

bool isPushButton(HWND window)
{
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE) & BS_TYPEMASK;
    return lstrcmpiW(name, L"Button") == 0 && (style == BS_PUSHBUTTON || style == BS_DEFPUSHBUTTON);
}

// The live GDI objects of this process. Wine reports none through GetGuiResources, but its
// handle table answers a handle given without its generation, so each slot is asked instead.
int liveGdiObjects()
{
    const DWORD reported = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    if (reported > 0) {
        return int(reported);
    }
    int live = 0;
    for (std::uintptr_t slot = 1; slot < 0x10000; ++slot) {
        if (GetObjectType(reinterpret_cast<HGDIOBJ>(slot)) != 0) {
            ++live;
        }
    }
    return live;
}

// The system colours written by the test's own schemes, the same as the .reg files' (by
// GetSysColor index, 0xRRGGBB).
struct SchemeColour {
    int index;
    std::uint32_t black, white;
};
constexpr SchemeColour highContrastSchemes[] = {
    {COLOR_SCROLLBAR, 0x000000, 0xFFFFFF},
    {COLOR_BACKGROUND, 0x000000, 0xFFFFFF},
    {COLOR_ACTIVECAPTION, 0x000000, 0x000000},
    {COLOR_INACTIVECAPTION, 0x000000, 0xFFFFFF},
    {COLOR_MENU, 0x000000, 0xFFFFFF},
    {COLOR_WINDOW, 0x000000, 0xFFFFFF},
    {COLOR_WINDOWFRAME, 0xFFFFFF, 0x000000},
    {COLOR_MENUTEXT, 0xFFFFFF, 0x000000},
    {COLOR_WINDOWTEXT, 0xFFFFFF, 0x000000},
    {COLOR_CAPTIONTEXT, 0xFFFFFF, 0xFFFFFF},
    {COLOR_ACTIVEBORDER, 0x808080, 0x808080},
    {COLOR_INACTIVEBORDER, 0xFFFFFF, 0xC0C0C0},
    {COLOR_APPWORKSPACE, 0x000000, 0x808080},
    {COLOR_HIGHLIGHT, 0x1AEBFF, 0x37006E},
    {COLOR_HIGHLIGHTTEXT, 0x000000, 0xFFFFFF},
    {COLOR_BTNFACE, 0x000000, 0xFFFFFF},
    {COLOR_BTNSHADOW, 0x808080, 0x808080},
    {COLOR_GRAYTEXT, 0x3FF23F, 0x600000},
    {COLOR_BTNTEXT, 0xFFFFFF, 0x000000},
    {COLOR_INACTIVECAPTIONTEXT, 0xFFFFFF, 0x000000},
    {COLOR_BTNHIGHLIGHT, 0xFFFFFF, 0xC0C0C0},
    {COLOR_3DDKSHADOW, 0xFFFFFF, 0x000000},
    {COLOR_3DLIGHT, 0xC0C0C0, 0xFFFFFF},
    {COLOR_INFOTEXT, 0xFFFFFF, 0x000000},
    {COLOR_INFOBK, 0x000000, 0xFFFFFF},
    {COLOR_HOTLIGHT, 0xFFFF00, 0x00009F},
    {COLOR_GRADIENTACTIVECAPTION, 0x000000, 0x000000},
    {COLOR_GRADIENTINACTIVECAPTION, 0x000000, 0xFFFFFF},
    {COLOR_MENUHILIGHT, 0x800080, 0x000000},
    {COLOR_MENUBAR, 0x000000, 0xFFFFFF},
};

// Points of each container's own area, where no child and no frame lies.
struct ContainerPoint {
    std::string_view name;
    int x, y;
};
constexpr ContainerPoint containerPoints[] = {
    {"grpSayilar", 5, 86}, {"GroupBox2", 5, 55}, {"GroupBox3", 5, 55},
    {"GroupBox1", 5, 150}, {"PP", 5, 115},
};

bool answerYes()
{
    return true;
}

class HighContrastTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        createForm();
    }

    void TearDown() override
    {
        setHighContrastQuery(nullptr);
        WindowTest::TearDown();
    }

    // 12 + 3 answered with 15, and the verdict closed: every box holds a text.
    void answerTwelvePlusThree(const std::function<void(HWND)> &whileOpen = {})
    {
        setText(form->eSayi1, u"12");
        setText(form->eSayi2, u"3");
        setText(form->eCevap, u"15");
        clickExpectingBox(form->bDogruMu, CloseBy::enter, whileOpen);
        ASSERT_EQ(textOf(form->eSonuc), u"15");
    }

    // The window as it is on the screen now, painted in full, with no caret or focus rectangle.
    Shot shotOfWindow()
    {
        SetFocus(nullptr);
        RedrawWindow(form->Handle(), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        Application.ProcessMessages();
        return Shot(screenRect(form->Handle()));
    }

    // Every text of the window and every edge of a control, group frame and the window frame,
    // in the table's order.
    std::vector<Reading> readWindow(const Shot &shot, bool windowFrame)
    {
        std::vector<Reading> readings;
        for (const form::Control &entry : form::controls) {
            const HWND window = control(entry.name);
            const std::string name(entry.name);
            switch (entry.kind) {
            case Kind::groupBox: {
                RECT caption{8, 0, 8 + captionExtent(window).cx, captionExtent(window).cy};
                readings.push_back(
                    readText(shot, name + " caption", clientOnScreen(window, caption)));
                readings.push_back(readFrame(shot, name + " frame", window, true));
                break;
            }
            case Kind::panel:
                readings.push_back(readFrame(shot, name + " frame", window, false));
                break;
            case Kind::label:
                readings.push_back(readText(shot, name, clientRectOnScreen(window)));
                break;
            case Kind::radioButton: {
                // Its text, right of the round mark.
                RECT text = clientRectOnScreen(window);
                text.left += 16;
                readings.push_back(readText(shot, name, text));
                break;
            }
            case Kind::button:
                readings.push_back(readText(shot, name, grown(clientRectOnScreen(window), -3)));
                readings.push_back(readControlEdge(shot, name + " edge", window));
                break;
            case Kind::edit: {
                RECT area{};
                SendMessageW(window, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
                readings.push_back(readText(shot, name, clientOnScreen(window, area)));
                readings.push_back(readControlEdge(shot, name + " edge", window));
                break;
            }
            }
        }
        if (windowFrame) {
            // Against the desktop, which is what lies around it.
            const std::uint32_t desktop = rgbOf(GetSysColor(COLOR_BACKGROUND));
            std::vector<Side> sides;
            for (const RECT &band : bands(screenRect(form->Handle()), 2)) {
                sides.push_back({band, desktop});
            }
            readings.push_back(readEdge(shot, "MForm frame", sides));
            // The title, between the frame and the close box.
            const RECT frame = screenRect(form->Handle());
            const RECT client = clientRectOnScreen(form->Handle());
            const RECT title{client.left + 2, frame.top + (client.left - frame.left),
                             client.right - GetSystemMetrics(SM_CXSMSIZE) - 2, client.top - 1};
            readings.push_back(readText(shot, "MForm caption", title));
        }
        return readings;
    }

    static void expectReadable(const std::vector<Reading> &readings)
    {
        for (const Reading &reading : readings) {
            print(reading);
            const double least =
                reading.what == What::text ? form::textContrast : form::edgeContrast;
            EXPECT_GE(reading.ratio, least)
                << reading.name << ": " << hex(reading.mark) << " on " << hex(reading.behind);
        }
    }

    std::uint32_t panelColour()
    {
        UpdateWindow(form->Handle());
        POINT at{5, 115};
        ClientToScreen(form->PP, &at);
        return shotOfWindow().at(at.x, at.y);
    }

    // Whether the panel shows that colour, waited for while the system puts the repainted
    // window on the screen.
    bool panelShows(std::uint32_t colour)
    {
        return pumpUntil([&] { return panelColour() == colour; }, 5000);
    }

    void applyScheme(bool black)
    {
        std::vector<int> indices;
        std::vector<COLORREF> values;
        for (const SchemeColour &colour : highContrastSchemes) {
            indices.push_back(colour.index);
            values.push_back(colourRef(black ? colour.black : colour.white));
        }
        ASSERT_TRUE(SetSysColors(int(indices.size()), indices.data(), values.data()));
    }
};

TEST_F(HighContrastTest, EveryTextAndEdgeReadsInTheScheme)
{
    if (schemeName() == "classic") {
        GTEST_SKIP() << "a high-contrast scheme's test";
    }
    std::printf("== high contrast %s\n", schemeName().c_str());
    std::vector<Reading> verdict;
    answerTwelvePlusThree([&](HWND box) {
        RedrawWindow(box, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        const Shot shot(screenRect(box));
        for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            if (!IsWindowVisible(child) || GetWindowTextLengthW(child) == 0) {
                continue;
            }
            if (isPushButton(child)) {
                // Inside the focus rectangle.
                verdict.push_back(
                    readText(shot, "verdict's button", grown(clientRectOnScreen(child), -5)));
            } else {
                verdict.push_back(readText(shot, "verdict", clientRectOnScreen(child)));
            }
        }
    });
    ASSERT_EQ(verdict.size(), 2u) << "the verdict's text or its button was not found";
    expectReadable(verdict);
    expectReadable(readWindow(shotOfWindow(), true));
}

TEST_F(HighContrastTest, NormalLookIsTheTables)
{
    if (schemeName() != "classic") {
        GTEST_SKIP() << "the prefix's own colours' test";
    }
    answerTwelvePlusThree();
    const Shot shot = shotOfWindow();
    const form::FormColours colours(currentSystemScheme());
    ASSERT_FALSE(colours.themed());
    for (const form::Control &entry : form::controls) {
        SCOPED_TRACE(std::string(entry.name));
        const HWND window = control(entry.name);
        const RECT rect = screenRect(window);
        const std::uint32_t parentColour = colours.background(form::backgroundOf(
            entry.parent == form::formName ? std::string_view(form::formName) : entry.parent));
        if (entry.kind == Kind::edit) {
            RECT area{};
            SendMessageW(window, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
            EXPECT_EQ(commonest(shot.in(clientOnScreen(window, area))),
                      colours.background(entry.colour));
        }
        if (entry.kind == Kind::edit || entry.kind == Kind::button) {
            // No outline around it: the parent's colour right up to it.
            for (const RECT &band : bands(grown(rect, 1), 1)) {
                const std::vector<std::uint32_t> pixels = shot.in(band);
                const auto other = std::find_if(pixels.begin(), pixels.end(),
                                                [&](auto pixel) { return pixel != parentColour; });
                EXPECT_TRUE(other == pixels.end()) << "a pixel of " << hex(*other) << " beside it";
            }
        }
        for (const ContainerPoint &point : containerPoints) {
            if (point.name == entry.name) {
                POINT at{point.x, point.y};
                ClientToScreen(window, &at);
                EXPECT_EQ(shot.at(at.x, at.y), colours.background(entry.colour));
            }
        }
        if (entry.kind == Kind::groupBox) {
            // The etched frame: the shadow with the highlight one pixel in.
            const RECT client = clientRectOnScreen(window);
            const int x = client.left + (client.right - client.left) / 2;
            EXPECT_EQ(shot.at(x, client.bottom - 2), rgbOf(GetSysColor(COLOR_BTNSHADOW)));
            EXPECT_EQ(shot.at(x, client.bottom - 1), rgbOf(GetSysColor(COLOR_BTNHIGHLIGHT)));
        }
    }
    // The counts keep their blue and red, and the result its window text.
    const auto inkOf = [&](HWND edit) {
        RECT area{};
        SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
        return readText(shot, "", clientOnScreen(edit, area)).mark;
    };
    EXPECT_EQ(inkOf(form->eDogru), 0x0000FFu);
    EXPECT_EQ(inkOf(form->eYanlis), 0xFF0000u);
    EXPECT_EQ(inkOf(form->eSonuc), rgbOf(GetSysColor(COLOR_WINDOWTEXT)));
}

TEST_F(HighContrastTest, TheSystemsFlagGivesTheThemesColours)
{
    if (schemeName() != "classic") {
        GTEST_SKIP() << "the prefix's own colours' test";
    }
    answerTwelvePlusThree();
    const std::uint32_t skyBlue = form::classicRgb(form::Colour::skyBlue);
    ASSERT_TRUE(panelShows(skyBlue));

    setHighContrastQuery(answerYes);
    SendMessageW(form->Handle(), WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
    std::printf("== the high-contrast flag on the prefix's own colours\n");
    EXPECT_TRUE(panelShows(rgbOf(GetSysColor(COLOR_BTNFACE))));
    expectReadable(readWindow(shotOfWindow(), false));

    setHighContrastQuery(nullptr);
    SendMessageW(form->Handle(), WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
    EXPECT_TRUE(panelShows(skyBlue));
    EXPECT_EQ(textOf(form->eCevap), u"15");
}

TEST_F(HighContrastTest, SchemeChangedWhileOpenIsFollowedAtOnce)
{
    if (schemeName() != "classic") {
        GTEST_SKIP() << "the prefix's own colours' test";
    }
    answerTwelvePlusThree();
    std::vector<int> indices;
    std::vector<COLORREF> before;
    for (const SchemeColour &colour : highContrastSchemes) {
        indices.push_back(colour.index);
        before.push_back(GetSysColor(colour.index));
    }
    const auto restore = [&] {
        SetSysColors(int(indices.size()), indices.data(), before.data());
        Application.ProcessMessages();
    };

    // SetSysColors tells every window with WM_SYSCOLORCHANGE before it returns.
    applyScheme(true);
    std::printf("== high contrast black, set while the window is open\n");
    EXPECT_TRUE(panelShows(0x000000));
    expectReadable(readWindow(shotOfWindow(), true));
    applyScheme(false);
    std::printf("== high contrast white, set while the window is open\n");
    EXPECT_TRUE(panelShows(0xFFFFFF));
    expectReadable(readWindow(shotOfWindow(), true));
    restore();
    EXPECT_TRUE(panelShows(form::classicRgb(form::Colour::skyBlue)));

    // Nothing typed is lost, and the changes leave no GDI object behind.
    EXPECT_EQ(textOf(form->eSayi1), u"12");
    EXPECT_EQ(textOf(form->eSayi2), u"3");
    EXPECT_EQ(textOf(form->eCevap), u"15");
    EXPECT_EQ(textOf(form->eSonuc), u"15");
    const int live = liveGdiObjects();
    for (int change = 0; change < 10; ++change) {
        applyScheme(change % 2 == 0);
        shotOfWindow();
        restore();
        shotOfWindow();
    }
    restore();
    EXPECT_EQ(liveGdiObjects(), live);
}

} // namespace
