// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on a screen of the resolution its Wine prefix reports (TORVI_EXPECTED_DPI, 96 when
// unset): the table grown by the measured height of "0" in the window's font over 13, computed
// here with the system's own MulDiv, the fonts, nothing cut or overlapping, and the verdict and
// error boxes holding their texts.

#include "WindowFixture.h"

#include "WindowsText.h"

#include "drill/FittingFont.h"
#include "drill/FormScaling.h"
#include "form/MainFormTable.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using form::Kind;

int expectedPixelsPerInch()
{
    const char *value = std::getenv("TORVI_EXPECTED_DPI");
    return value && *value ? std::atoi(value) : 96;
}

// "0" in Wine's Tahoma at the window's font of these resolutions.
struct KnownHeight {
    int pixelsPerInch, textHeight;
};
constexpr KnownHeight knownHeights[] = {{96, 13}, {120, 17}, {144, 21}};

SIZE extentIn(HFONT font, std::u16string_view text)
{
    WindowDC dc(nullptr);
    SelectedObject selected(dc.get(), font);
    SIZE extent{};
    GetTextExtentPoint32W(dc.get(), wide(text), int(text.size()), &extent);
    return extent;
}

int lineHeightOf(HFONT font)
{
    WindowDC dc(nullptr);
    SelectedObject selected(dc.get(), font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc.get(), &metrics);
    return metrics.tmHeight;
}

HFONT fontOf(HWND window)
{
    return reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
}

int fontHeightOf(HWND window)
{
    LOGFONTW logFont{};
    GetObjectW(fontOf(window), sizeof logFont, &logFont);
    return -logFont.lfHeight;
}

class ScalingTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        WindowDC screen(nullptr);
        pixelsPerInch = GetDeviceCaps(screen.get(), LOGPIXELSY);
        windowFont = pixelsPerInch == 96 ? 11 : MulDiv(11, pixelsPerInch, 96);
        UniqueFont font = createTahoma(windowFont);
        textHeight = pixelsPerInch == 96 ? 13 : extentIn(font.get(), u"0").cy;
        createForm();
    }

    int scaled(int value) const { return MulDiv(value, textHeight, 13); }

    int pixelsPerInch = 0;
    int windowFont = 0;
    int textHeight = 0;
};

TEST_F(ScalingTest, TheScreenHasTheResolutionOfThePrefix)
{
    EXPECT_EQ(pixelsPerInch, expectedPixelsPerInch());
    for (const KnownHeight &known : knownHeights) {
        if (known.pixelsPerInch == pixelsPerInch) {
            EXPECT_EQ(textHeight, known.textHeight) << "not Wine's Tahoma?";
        }
    }
    if (pixelsPerInch > 96) {
        EXPECT_GT(textHeight, 13);
    }
    std::printf("%d pixels per inch: window font %d, \"0\" %d high\n", pixelsPerInch, windowFont,
                textHeight);
}

TEST_F(ScalingTest, TheRulesRoundingIsMulDivs)
{
    for (const int number : {0, 1, 6, 8, 11, 13, 17, 21, 35, 50, 83, 113, 161, 307, 409, 429}) {
        for (const int numerator : {10, 13, 14, 17, 21, 26, 27, 120, 144, 192}) {
            for (const int denominator : {13, 96}) {
                EXPECT_EQ(drill::mulDiv(number, numerator, denominator),
                          MulDiv(number, numerator, denominator))
                    << number << " * " << numerator << " / " << denominator;
                EXPECT_EQ(drill::mulDiv(-number, numerator, denominator),
                          MulDiv(-number, numerator, denominator));
            }
        }
    }
}

TEST_F(ScalingTest, ClientAreaGrowsByTheRule)
{
    RECT client{};
    GetClientRect(form->Handle(), &client);
    EXPECT_EQ(client.right, scaled(form::clientWidth));
    EXPECT_EQ(client.bottom, scaled(form::clientHeight));
}

TEST_F(ScalingTest, EveryControlIsTheTableGrownByTheRule)
{
    for (const form::Control &entry : form::controls) {
        SCOPED_TRACE(std::string(entry.name));
        const HWND window = control(entry.name);
        const RECT place = placeInParent(window);
        EXPECT_EQ(place.left, scaled(entry.left));
        EXPECT_EQ(place.top, scaled(entry.top));
        const int width = place.right - place.left;
        const int height = place.bottom - place.top;
        switch (entry.kind) {
        case Kind::label: {
            // Sized to its caption in the window's font.
            const SIZE extent = extentIn(fontOf(window), entry.caption);
            EXPECT_EQ(width, extent.cx);
            EXPECT_EQ(height, extent.cy);
            break;
        }
        case Kind::edit:
            EXPECT_EQ(width, scaled(entry.width));
            if (pixelsPerInch == 96) {
                EXPECT_EQ(height, entry.height);
                // The table's heights are that automatic height too: the rule above is theirs.
                EXPECT_EQ(entry.height, lineHeightOf(fontOf(window)) + 8);
            } else {
                // The automatic height: a line of its font and the border.
                EXPECT_EQ(height, lineHeightOf(fontOf(window)) + 8);
            }
            break;
        default:
            EXPECT_EQ(width, scaled(entry.width));
            EXPECT_EQ(height, scaled(entry.height));
            break;
        }
    }
}

TEST_F(ScalingTest, FontsAreTheWindowsAtTheResolutionOrTheirOwnGrown)
{
    for (const form::Control &entry : form::controls) {
        SCOPED_TRACE(std::string(entry.name));
        const HWND window = control(entry.name);
        EXPECT_EQ(fontHeightOf(window),
                  form::hasOwnFont(entry) ? scaled(entry.font.pixelHeight) : windowFont);
        EXPECT_EQ(faceOf(fontOf(window)), u"Tahoma");
        EXPECT_EQ(form->largeFontPixels(window), fontHeightOf(window));
    }
}

TEST_F(ScalingTest, NothingOverlapsASiblingOrLeavesItsParent)
{
    for (std::size_t i = 0; i < form::controls.size(); ++i) {
        const form::Control &entry = form::controls[i];
        SCOPED_TRACE(std::string(entry.name));
        const HWND window = control(entry.name);
        const RECT place = placeInParent(window);
        RECT parent{};
        GetClientRect(GetParent(window), &parent);
        EXPECT_GE(place.left, 0);
        EXPECT_GE(place.top, 0);
        EXPECT_LE(place.bottom, parent.bottom);
        // The table makes the radio buttons wider than their group box, at every resolution;
        // their captions end well inside it.
        if (entry.kind == Kind::radioButton) {
            EXPECT_LT(place.left + extentIn(fontOf(window), entry.caption).cx, parent.right);
        } else {
            EXPECT_LE(place.right, parent.right);
        }
        for (std::size_t j = i + 1; j < form::controls.size(); ++j) {
            if (form::controls[j].parent != entry.parent) {
                continue;
            }
            const RECT other = placeInParent(control(form::controls[j].name));
            RECT common{};
            EXPECT_FALSE(IntersectRect(&common, &place, &other)) << form::controls[j].name;
        }
    }
}

TEST_F(ScalingTest, TextsAreNotCut)
{
    for (const form::Control &entry : form::controls) {
        SCOPED_TRACE(std::string(entry.name));
        const HWND window = control(entry.name);
        RECT client{};
        GetClientRect(window, &client);
        const HFONT font = fontOf(window);
        switch (entry.kind) {
        case Kind::button: {
            const SIZE extent = extentIn(font, entry.caption);
            EXPECT_LE(extent.cx, client.right);
            EXPECT_LE(extent.cy, client.bottom);
            break;
        }
        case Kind::radioButton:
            // The circle the system draws for the resolution, 13 pixels at 96, and the caption.
            EXPECT_GE(client.bottom, MulDiv(13, pixelsPerInch, 96));
            EXPECT_GE(client.bottom, extentIn(font, entry.caption).cy);
            break;
        case Kind::edit: {
            RECT area{};
            SendMessageW(window, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
            EXPECT_GE(area.bottom - area.top, lineHeightOf(font));
            break;
        }
        case Kind::groupBox:
            EXPECT_LE(8 + extentIn(font, entry.caption).cx, client.right);
            break;
        default:
            break;
        }
    }
}

TEST_F(ScalingTest, LargeBoxesFitFromTheirGrownFont)
{
    const int largest = scaled(drill::largestFontPixels);
    for (const HWND box : {form->eCevap, form->eSonuc}) {
        setText(box, u"7");
        Application.ProcessMessages();
        EXPECT_EQ(form->largeFontPixels(box), largest);
        setText(box, u"9999800001");
        Application.ProcessMessages();
        const int pixels = form->largeFontPixels(box);
        EXPECT_LT(pixels, largest);
        EXPECT_GE(pixels, drill::smallestFontPixels);
        EXPECT_EQ(fontHeightOf(box), pixels);
        RECT area{};
        SendMessageW(box, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
        EXPECT_LE(extentIn(fontOf(box), u"9999800001").cx, area.right - area.left);
        // One pixel larger would not have fitted.
        UniqueFont larger = createTahoma(pixels + 1);
        EXPECT_GT(extentIn(larger.get(), u"9999800001").cx, area.right - area.left);
        setText(box, u"-5");
        Application.ProcessMessages();
        EXPECT_EQ(form->largeFontPixels(box), largest);
    }
}

TEST_F(ScalingTest, TextTypedKeyByKeyStaysWholeInView)
{
    for (const std::u16string_view text :
         {std::u16string_view(u"1234567890"),
          std::u16string_view(u"\u0131\u015Fi\u011F\u00FC\u00F6\u00E7I\u0130")}) {
        setText(form->eCevap, u"");
        mouseClick(form->eCevap);
        for (std::size_t typed = 1; typed <= text.size(); ++typed) {
            SCOPED_TRACE(typed);
            type(text.substr(typed - 1, 1));
            RECT area{};
            SendMessageW(form->eCevap, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
            EXPECT_GE(short(LOWORD(SendMessageW(form->eCevap, EM_POSFROMCHAR, 0, 0))), area.left);
        }
        EXPECT_EQ(textOf(form->eCevap), text);
    }
}

// What a box shows of its texts: each static text and button holds its text in its font.
struct BoxFit {
    int children = 0;
    std::vector<std::string> faults;
};

BoxFit fitOfBox(HWND box)
{
    BoxFit fit;
    RECT client{};
    GetClientRect(box, &client);
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child)) {
            continue;
        }
        ++fit.children;
        RECT place{};
        GetWindowRect(child, &place);
        MapWindowPoints(HWND_DESKTOP, box, reinterpret_cast<POINT *>(&place), 2);
        if (place.left < 0 || place.top < 0 || place.right > client.right ||
            place.bottom > client.bottom) {
            fit.faults.push_back("a control leaves the box");
        }
        const std::u16string text = textOf(child);
        const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
        wchar_t className[32] = {};
        GetClassNameW(child, className, 32);
        const bool isStatic = lstrcmpiW(className, L"Static") == 0;
        if (text.empty() || (isStatic && (style & SS_TYPEMASK) == SS_ICON)) {
            continue;
        }
        const HFONT font =
            fontOf(child) ? fontOf(child) : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
        WindowDC dc(child);
        SelectedObject selected(dc.get(), font);
        RECT inside{};
        GetClientRect(child, &inside);
        RECT needed{0, 0, inside.right, 0};
        DrawTextW(dc.get(), wide(text), int(text.size()), &needed,
                  DT_CALCRECT | DT_NOPREFIX | (isStatic ? DT_WORDBREAK : DT_SINGLELINE));
        if (needed.right > inside.right || needed.bottom > inside.bottom) {
            fit.faults.push_back("a text is cut");
        }
    }
    return fit;
}

TEST_F(ScalingTest, VerdictAndErrorBoxesHoldTheirTexts)
{
    for (const bool error : {false, true}) {
        SCOPED_TRACE(error ? "error box" : "verdict");
        setText(form->eSayi1, u"12");
        setText(form->eSayi2, error ? u"0" : u"3");
        SendMessageW(error ? form->rBol : form->rTopla, BM_CLICK, 0, 0);
        setText(form->eCevap, u"15");
        BoxFit fit;
        const std::vector<SeenDialog> seen = clickExpectingBox(
            form->bDogruMu, CloseBy::enter, [&](HWND box) { fit = fitOfBox(box); });
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_GE(fit.children, 2);
        for (const std::string &fault : fit.faults) {
            ADD_FAILURE() << fault;
        }
    }
}

} // namespace
