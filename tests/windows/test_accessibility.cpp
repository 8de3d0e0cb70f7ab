// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told of the window through the system's accessibility (oleacc): each
// edit box named by its label, which stands just before it in z-order, the keypads' group
// boxes and the panel as groupings with their names, and the descriptions of the keypad keys
// and the "C" buttons, given as soon as a screen reader is there.

#include "WindowFixture.h"

#include "WindowsText.h"

#include "form/MainFormTable.h"
#include "form/SpokenBoxValue.h"

#include <oleacc.h>

#include <functional>
#include <map>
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

// The system's annotation service, played by the test. Wine's keeps no annotation (its
// SetHwndPropStr answers E_NOTIMPL, and accDescription reads nothing back), so the descriptions
// are read where the window hands them to the system: registered in the test's apartment, this
// is what the window's CoCreateInstance of the service makes.
constexpr CLSID annotationServiceClass = {
    0xB5F8350B, 0x0548, 0x48B1, {0xA6, 0xEE, 0x88, 0xBD, 0x00, 0xB4, 0xA5, 0xE7}};
constexpr IID annotationServiceIid = {
    0x6E26E776, 0x04F0, 0x495D, {0x80, 0xE4, 0x33, 0x30, 0x35, 0x2E, 0x31, 0x69}};
constexpr MSAAPROPID descriptionProperty = {
    0x4D48DFE4, 0xBD3F, 0x491F, {0xA6, 0x48, 0x49, 0x2D, 0x6F, 0x20, 0xC5, 0x88}};

struct Annotation {
    HWND window;
    bool ofClientArea; // OBJID_CLIENT and CHILDID_SELF: the control itself
    bool description;
    std::u16string text;
};
std::vector<Annotation> annotations;

class AnnotationService final : public IAccPropServices, public IClassFactory {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **object) override
    {
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, annotationServiceIid)) {
            *object = static_cast<IAccPropServices *>(this);
        } else if (IsEqualIID(iid, IID_IClassFactory)) {
            *object = static_cast<IClassFactory *>(this);
        } else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        return S_OK;
    }
    // One object for the whole test, never freed.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown *outer, REFIID iid, void **object) override
    {
        return outer ? CLASS_E_NOAGGREGATION : QueryInterface(iid, object);
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

    HRESULT STDMETHODCALLTYPE SetHwndPropStr(HWND window, DWORD object, DWORD child,
                                             MSAAPROPID property, LPCWSTR text) override
    {
        annotations.push_back(
            {window, object == DWORD(OBJID_CLIENT) && child == DWORD(CHILDID_SELF),
             IsEqualGUID(property, descriptionProperty) != 0,
             text ? std::u16string(reinterpret_cast<const char16_t *>(text)) : std::u16string()});
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE SetPropValue(const BYTE *, DWORD, MSAAPROPID, VARIANT) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetPropServer(const BYTE *, DWORD, const MSAAPROPID *, int,
                                            IAccPropServer *, AnnoScope) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE ClearProps(const BYTE *, DWORD, const MSAAPROPID *, int) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetHwndProp(HWND, DWORD, DWORD, MSAAPROPID, VARIANT) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetHwndPropServer(HWND, DWORD, DWORD, const MSAAPROPID *, int,
                                                IAccPropServer *, AnnoScope) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE ClearHwndProps(HWND, DWORD, DWORD, const MSAAPROPID *, int) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE ComposeHwndIdentityString(HWND, DWORD, DWORD, BYTE **,
                                                        DWORD *) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE DecomposeHwndIdentityString(const BYTE *, DWORD, HWND *, DWORD *,
                                                          DWORD *) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetHmenuProp(HMENU, DWORD, MSAAPROPID, VARIANT) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetHmenuPropStr(HMENU, DWORD, MSAAPROPID, LPCWSTR) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetHmenuPropServer(HMENU, DWORD, const MSAAPROPID *, int,
                                                 IAccPropServer *, AnnoScope) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE ClearHmenuProps(HMENU, DWORD, const MSAAPROPID *, int) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE ComposeHmenuIdentityString(HMENU, DWORD, BYTE **, DWORD *) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE DecomposeHmenuIdentityString(const BYTE *, DWORD, HMENU *,
                                                           DWORD *) override
    {
        return E_NOTIMPL;
    }
};
AnnotationService annotationService;

// The system's flag that a screen reader runs, set as a screen reader sets it but not written to
// the prefix's registry; Wine announces a change only where it is written, so the test
// announces it as Windows does.
void setScreenReaderFlag(bool runs)
{
    SystemParametersInfoW(SPI_SETSCREENREADER, runs, nullptr, 0);
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, SPI_SETSCREENREADER, 0, SMTO_ABORTIFHUNG,
                        2000, nullptr);
}

// What the buttons that write an operand box are described by: each button's last description.
std::map<HWND, std::u16string> descriptionsGiven()
{
    std::map<HWND, std::u16string> given;
    for (const Annotation &annotation : annotations) {
        EXPECT_TRUE(annotation.ofClientArea && annotation.description);
        given[annotation.window] = annotation.text;
    }
    return given;
}

// What every button that writes `box` is described by while the box's key description is
// `key` and its "C" button's `clear`.
struct BoxDescriptions {
    const char *box;
    std::u16string_view key;
    std::u16string_view clear;
};

class DescriptionTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        ASSERT_EQ(CoRegisterClassObject(annotationServiceClass,
                                        static_cast<IClassFactory *>(&annotationService),
                                        CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie_),
                  S_OK);
        annotations.clear();
    }
    void TearDown() override
    {
        setScreenReaderFlag(false);
        WindowTest::TearDown();
        CoRevokeClassObject(cookie_);
        CoUninitialize();
    }

    // Each button that writes one of the boxes has the description given for its box, and
    // no other control has one.
    void expectDescriptions(std::initializer_list<BoxDescriptions> boxes)
    {
        const std::map<HWND, std::u16string> given = descriptionsGiven();
        std::size_t expected = 0;
        for (const BoxDescriptions &box : boxes) {
            for (const form::Control &entry : form::controls) {
                if (form::boxWrittenBy(entry.onClick) != box.box) {
                    continue;
                }
                SCOPED_TRACE(std::string(entry.name));
                const bool clears = entry.onClick == form::Handler::ts1Click ||
                                    entry.onClick == form::Handler::ts2Click;
                const auto found = given.find(control(entry.name));
                ++expected;
                ASSERT_NE(found, given.end());
                EXPECT_EQ(found->second, clears ? box.clear : box.key);
            }
        }
        EXPECT_EQ(given.size(), expected);
    }

private:
    DWORD cookie_ = 0;
};

const std::u16string_view sayi1Clear = u"SAYI1 kutusunu bo\u015Falt\u0131r, SAYI1 bo\u015F";
const std::u16string_view sayi2Clear = u"SAYI2 kutusunu bo\u015Falt\u0131r, SAYI2 bo\u015F";

// The ways the window learns that a screen reader is there.
struct ArrivalRow {
    const char *name;
    bool flagBeforeWindow; // the screen reader ran before the window was created
    std::function<void(HWND form, HWND group)> arrive;
};
void PrintTo(const ArrivalRow &row, std::ostream *os)
{
    *os << row.name;
}

class ScreenReaderArrival : public DescriptionTest,
                            public ::testing::WithParamInterface<ArrivalRow> {};

TEST_P(ScreenReaderArrival, DescribesEveryKeyAndClearButtonAtOnceAndOnlyThen)
{
    const ArrivalRow &row = GetParam();
    if (row.flagBeforeWindow) {
        setScreenReaderFlag(true);
    }
    createForm();
    if (!row.flagBeforeWindow) {
        // Without a screen reader nothing is described, whatever the pupil does; SAYI2 is
        // left as it was, so that its "C" is described before its box ever changed.
        for (const char *button : {"b1", "b2", "ts1", "b1"}) {
            SendMessageW(control(button), BM_CLICK, 0, 0);
        }
        setText(control("eSayi1"), u"45");
        setText(control("eSayi1"), u"1");
        Application.ProcessMessages();
        EXPECT_EQ(annotations.size(), 0u);
        row.arrive(form->Handle(), control("GroupBox3"));
        expectDescriptions({{"eSayi1", u"SAYI1 1", u"SAYI1 kutusunu bo\u015Falt\u0131r, SAYI1 1"},
                            {"eSayi2", u"SAYI2 bo\u015F", sayi2Clear}});
    } else {
        expectDescriptions(
            {{"eSayi1", u"SAYI1 bo\u015F", sayi1Clear}, {"eSayi2", u"SAYI2 bo\u015F", sayi2Clear}});
    }
    // Once: a screen reader asks for many objects.
    annotations.clear();
    hear(control("GroupBox2"));
    hear(form->Handle());
    EXPECT_EQ(annotations.size(), 0u);
}

const ArrivalRow arrivalRows[] = {
    {"the window's own object asked for", false,
     [](HWND form, HWND) { ASSERT_TRUE(hear(form).found); }},
    {"a keypad's group asked for", false, [](HWND, HWND group) { ASSERT_TRUE(hear(group).found); }},
    {"the system's flag set while the window runs", false,
     [](HWND, HWND) { setScreenReaderFlag(true); }},
    {"the system's flag set before the window was made", true, {}},
};

INSTANTIATE_TEST_SUITE_P(Ways, ScreenReaderArrival, ::testing::ValuesIn(arrivalRows));

// After each press, what every button of the pressed one's box is described by.
struct DescribedPressRow {
    const char *button; // or an operand box, given a text as if typed
    std::u16string_view typed;
    BoxDescriptions described;
};
const DescribedPressRow describedPressRows[] = {
    {"b1", u"", {"eSayi1", u"SAYI1 1", u"SAYI1 kutusunu bo\u015Falt\u0131r, SAYI1 1"}},
    {"b2", u"", {"eSayi1", u"SAYI1 12", u"SAYI1 kutusunu bo\u015Falt\u0131r, SAYI1 12"}},
    {"Button11", u"", {"eSayi2", u"SAYI2 0", u"SAYI2 kutusunu bo\u015Falt\u0131r, SAYI2 0"}},
    {"ts1", u"", {"eSayi1", u"SAYI1 bo\u015F", sayi1Clear}},
    {"eSayi2",
     u"\u22127",
     {"eSayi2", u"SAYI2 \u22127", u"SAYI2 kutusunu bo\u015Falt\u0131r, SAYI2 \u22127"}},
    {"ts2", u"", {"eSayi2", u"SAYI2 bo\u015F", sayi2Clear}},
};

TEST_F(DescriptionTest, EachPressDescribesTheButtonsOfItsBoxAnew)
{
    createForm();
    ASSERT_TRUE(hear(control("GroupBox2")).found);
    for (const DescribedPressRow &row : describedPressRows) {
        SCOPED_TRACE(row.button);
        annotations.clear();
        const HWND pressed = control(row.button);
        if (row.typed.empty()) {
            SendMessageW(pressed, BM_CLICK, 0, 0);
        } else {
            setText(pressed, row.typed);
        }
        Application.ProcessMessages();
        // The other box's buttons keep what they had.
        expectDescriptions({row.described});
    }
}

} // namespace
