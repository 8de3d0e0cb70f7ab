// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told of the window through the system's accessibility (oleacc): each
// edit box named by its label, which stands just before it in z-order, and the keypads' group
// boxes and the panel as groupings with their names.

#include "WindowFixture.h"

#include "WindowsText.h"

#include "form/MainFormTable.h"

#include <oleacc.h>

#include <string>
#include <vector>

namespace {

// Defined here: MinGW's import library does not resolve its own symbol reliably.
constexpr IID accessibleIid = {
    0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

// What the accessibility object of a window's client area says of itself.
struct Heard {
    bool found = false;
    std::u16string name;
    long role = 0;
};

Heard hearObject(IAccessible *object)
{
    Heard heard;
    if (!object) {
        return heard;
    }
    heard.found = true;
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    if (object->get_accName(self, &name) == S_OK && name) {
        heard.name.assign(reinterpret_cast<const char16_t *>(name), SysStringLen(name));
        SysFreeString(name);
    }
    VARIANT role{};
    if (SUCCEEDED(object->get_accRole(self, &role)) && role.vt == VT_I4) {
        heard.role = role.lVal;
    }
    VariantClear(&role);
    return heard;
}

IAccessible *objectOf(HWND window, LONG id)
{
    IAccessible *object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, DWORD(id), accessibleIid,
                                          reinterpret_cast<void **>(&object)))) {
        return nullptr;
    }
    return object;
}

Heard hear(HWND window)
{
    IAccessible *object = objectOf(window, OBJID_CLIENT);
    const Heard heard = hearObject(object);
    if (object) {
        object->Release();
    }
    return heard;
}

class AccessibilityTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        createForm();
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        CoUninitialize();
    }
};

TEST_F(AccessibilityTest, EachEditBoxComesJustAfterItsLabel)
{
    for (const form::LabelFor &pair : form::editLabels) {
        SCOPED_TRACE(std::string(pair.edit));
        EXPECT_EQ(GetWindow(control(pair.edit), GW_HWNDPREV), control(pair.label));
        EXPECT_EQ(GetWindow(control(pair.label), GW_HWNDNEXT), control(pair.edit));
    }
}

TEST_F(AccessibilityTest, EachEditBoxIsNamedByItsLabel)
{
    for (const form::LabelFor &pair : form::editLabels) {
        SCOPED_TRACE(std::string(pair.edit));
        const Heard heard = hear(control(pair.edit));
        ASSERT_TRUE(heard.found);
        EXPECT_EQ(heard.name, form::find(pair.label)->caption);
        EXPECT_EQ(heard.role, ROLE_SYSTEM_TEXT);
    }
}

struct GroupingRow {
    const char *name;
    std::u16string_view spoken;
};
constexpr GroupingRow groupingRows[] = {
    {"grpSayilar", u"[ SAYILAR ]"}, {"GroupBox2", u"[ SAYI 1 ]"},
    {"GroupBox3", u"[ SAYI 2 ]"},   {"GroupBox1", u"[ \u0130\u015ELEM ]"},
    {"PP", form::panelSpokenName},
};

TEST_F(AccessibilityTest, ContainersAreGroupingsWithTheirNames)
{
    for (const GroupingRow &row : groupingRows) {
        SCOPED_TRACE(row.name);
        const HWND window = control(row.name);
        const Heard heard = hear(window);
        ASSERT_TRUE(heard.found);
        EXPECT_EQ(heard.name, row.spoken);
        EXPECT_EQ(heard.role, ROLE_SYSTEM_GROUPING);
        // Only the client area is ours to answer.
        EXPECT_EQ(SendMessageW(window, WM_GETOBJECT, 0, LPARAM(DWORD(OBJID_WINDOW))), 0);
    }
    // The children of a grouping are the controls in it, as the system's own object counts them.
    for (const GroupingRow &row : groupingRows) {
        SCOPED_TRACE(row.name);
        long expected = 0;
        for (const form::Control &entry : form::controls) {
            expected += entry.parent == row.name ? 1 : 0;
        }
        IAccessible *object = objectOf(control(row.name), OBJID_CLIENT);
        ASSERT_NE(object, nullptr);
        long count = -1;
        EXPECT_EQ(object->get_accChildCount(&count), S_OK);
        EXPECT_EQ(count, expected);
        object->Release();
    }
    // The panel's name is spoken only: it shows no caption.
    EXPECT_EQ(textOf(control("PP")), u"");
}

// The description changes the window tells the screen readers of, as a screen reader's hook
// hears them.
struct DescriptionChange {
    HWND window;
    LONG object;
    LONG child;
    bool operator==(const DescriptionChange &) const = default;
};
std::vector<DescriptionChange> heardChanges;

void CALLBACK hearDescriptionChange(HWINEVENTHOOK, DWORD event, HWND window, LONG object,
                                    LONG child, DWORD, DWORD)
{
    if (event == EVENT_OBJECT_DESCRIPTIONCHANGE) {
        heardChanges.push_back({window, object, child});
    }
}

struct PressRow {
    const char *button;
    const char *box;
    std::u16string_view textAfter;
    bool told; // a keypad key or a "C" button tells of its box's new text
};
constexpr PressRow pressRows[] = {
    {"b1", "eSayi1", u"1", true},       {"b2", "eSayi1", u"12", true},
    {"Button3", "eSayi2", u"3", true},  {"Button11", "eSayi2", u"30", true},
    {"ts1", "eSayi1", u"", true},       {"ts1", "eSayi1", u"", true},
    {"rCikar", "eSayi2", u"30", false},
};

TEST_F(AccessibilityTest, KeypadAndClearPressesTellOfADescriptionChangeWithoutMovingFocus)
{
    // Asked for as a screen reader asks for the window's groups.
    ASSERT_TRUE(hear(control("GroupBox2")).found);
    heardChanges.clear();
    const HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_OBJECT_DESCRIPTIONCHANGE, EVENT_OBJECT_DESCRIPTIONCHANGE, nullptr,
                        hearDescriptionChange, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    for (const PressRow &row : pressRows) {
        SCOPED_TRACE(row.button);
        const HWND button = control(row.button);
        SetFocus(button);
        heardChanges.clear();
        SendMessageW(button, BM_CLICK, 0, 0);
        if (row.told) {
            EXPECT_TRUE(pumpUntil([] { return !heardChanges.empty(); }, 5000));
        }
        // Anything more would come within this while.
        pumpUntil([] { return false; }, 200);
        const std::vector<DescriptionChange> expected =
            row.told ? std::vector<DescriptionChange>{{button, OBJID_CLIENT, CHILDID_SELF}}
                     : std::vector<DescriptionChange>{};
        EXPECT_EQ(heardChanges, expected);
        EXPECT_EQ(textOf(control(row.box)), row.textAfter);
        EXPECT_EQ(GetFocus(), button);
    }
    UnhookWinEvent(hook);
}

} // namespace
