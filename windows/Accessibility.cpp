// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Accessibility.h"

#include <oleacc.h>

#include <new>
#include <string>

namespace {

// Defined here: MinGW's import library does not resolve its own symbol reliably.
constexpr IID accessibleIid = {
    0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};
constexpr CLSID propertyServicesClass = {
    0xB5F8350B, 0x0548, 0x48B1, {0xA6, 0xEE, 0x88, 0xBD, 0x00, 0xB4, 0xA5, 0xE7}};
constexpr IID propertyServicesIid = {
    0x6E26E776, 0x04F0, 0x495D, {0x80, 0xE4, 0x33, 0x30, 0x35, 0x2E, 0x31, 0x69}};
constexpr MSAAPROPID descriptionProperty = {
    0x4D48DFE4, 0xBD3F, 0x491F, {0xA6, 0x48, 0x49, 0x2D, 0x6F, 0x20, 0xC5, 0x88}};

using CreateStandardObject = HRESULT(WINAPI *)(HWND, LONG, REFIID, void **);
using ResultFromObject = LRESULT(WINAPI *)(REFIID, WPARAM, LPUNKNOWN);
using AllocateString = BSTR(WINAPI *)(const OLECHAR *, UINT);
using InitializeCom = HRESULT(WINAPI *)(LPVOID, DWORD);
using CreateInstance = HRESULT(WINAPI *)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID *);

// A DLL of the system folder by its full path, never one planted beside the program.
HMODULE systemLibrary(const wchar_t *name) noexcept
{
    wchar_t path[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryW(path, MAX_PATH);
    if (length == 0 || length + 1 + lstrlenW(name) >= MAX_PATH) {
        return nullptr;
    }
    path[length] = L'\\';
    lstrcpyW(path + length + 1, name);
    return LoadLibraryW(path);
}

template <typename Function> Function entry(HMODULE library, const char *name) noexcept
{
    // Through the generic function type, which a cast to any other function type allows.
    return library ? reinterpret_cast<Function>(
                         reinterpret_cast<void (*)()>(GetProcAddress(library, name)))
                   : nullptr;
}

// Loaded once, kept for the rest of the process.
struct AccessibilityLibrary {
    CreateStandardObject createStandardObject = nullptr;
    ResultFromObject resultFromObject = nullptr;
    AllocateString allocateString = nullptr;
    CreateInstance createInstance = nullptr;

    void load() noexcept
    {
        // The objects are handed to the screen reader's process through COM, on this (the only
        // user-interface) thread.
        const HMODULE ole32 = systemLibrary(L"ole32.dll");
        const auto initializeCom = entry<InitializeCom>(ole32, "CoInitializeEx");
        if (!initializeCom) {
            return;
        }
        createInstance = entry<CreateInstance>(ole32, "CoCreateInstance");
        initializeCom(nullptr, COINIT_APARTMENTTHREADED);
        const HMODULE oleacc = systemLibrary(L"oleacc.dll");
        createStandardObject = entry<CreateStandardObject>(oleacc, "CreateStdAccessibleObject");
        resultFromObject = entry<ResultFromObject>(oleacc, "LresultFromObject");
        allocateString = entry<AllocateString>(systemLibrary(L"oleaut32.dll"), "SysAllocStringLen");
    }
    bool usable() const noexcept
    {
        return createStandardObject && resultFromObject && allocateString;
    }
};

// Only the windows' own thread asks, so a plain flag does; a guarded static would link in the
// thread library's locks for this alone.
AccessibilityLibrary loadedLibrary;
bool libraryLoaded = false;

const AccessibilityLibrary &library() noexcept
{
    if (!libraryLoaded) {
        loadedLibrary.load();
        libraryLoaded = true;
    }
    return loadedLibrary;
}

bool isSelf(const VARIANT &child) noexcept
{
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The system's standard object of the window's client area (its place, its children, the
// focus among them, its parent), with the role and the name of a group box of its own.
class Grouping final : public IAccessible {
public:
    Grouping(IAccessible *proxy, HWND window, std::u16string_view spokenName)
        : proxy_(proxy), window_(window), spokenName_(spokenName)
    {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **object) override
    {
        if (!object) {
            return E_POINTER;
        }
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) ||
            IsEqualIID(iid, accessibleIid)) {
            *object = static_cast<IAccessible *>(this);
            AddRef();
            return S_OK;
        }
        // The window and the enumeration of the children are the proxy's.
        return proxy_->QueryInterface(iid, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0) {
            delete this;
        }
        return ULONG(left);
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override
    {
        return proxy_->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo **info) override
    {
        return proxy_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR *names, UINT count, LCID locale,
                                            DISPID *ids) override
    {
        return proxy_->GetIDsOfNames(iid, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                     DISPPARAMS *parameters, VARIANT *result, EXCEPINFO *exception,
                                     UINT *argument) override
    {
        return proxy_->Invoke(id, iid, locale, flags, parameters, result, exception, argument);
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch **parent) override
    {
        return proxy_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG *count) override
    {
        return proxy_->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch **object) override
    {
        return proxy_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR *name) override
    {
        if (!isSelf(child)) {
            return proxy_->get_accName(child, name);
        }
        if (!name) {
            return E_POINTER;
        }
        if (!spokenName_.empty()) {
            *name = library().allocateString(reinterpret_cast<const OLECHAR *>(spokenName_.data()),
                                             UINT(spokenName_.size()));
        } else {
            wchar_t caption[256] = {};
            const int length = GetWindowTextW(window_, caption, 256);
            *name = library().allocateString(caption, UINT(length));
        }
        return *name ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR *value) override
    {
        return proxy_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR *description) override
    {
        return proxy_->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT *role) override
    {
        if (!isSelf(child)) {
            return proxy_->get_accRole(child, role);
        }
        if (!role) {
            return E_POINTER;
        }
        role->vt = VT_I4;
        role->lVal = ROLE_SYSTEM_GROUPING;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT *state) override
    {
        return proxy_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR *help) override
    {
        return proxy_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR *file, VARIANT child, LONG *topic) override
    {
        return proxy_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR *shortcut) override
    {
        return proxy_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT *child) override
    {
        return proxy_->get_accFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT *children) override
    {
        return proxy_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR *action) override
    {
        return proxy_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override
    {
        return proxy_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG *left, LONG *top, LONG *width, LONG *height,
                                          VARIANT child) override
    {
        return proxy_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT *end) override
    {
        return proxy_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT *child) override
    {
        return proxy_->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        return proxy_->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override
    {
        return proxy_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return proxy_->put_accValue(child, value);
    }

private:
    ~Grouping() { proxy_->Release(); }

    IAccessible *proxy_;
    HWND window_;
    std::u16string_view spokenName_;
    LONG references_ = 1;
};

} // namespace

LRESULT answerGroupingObject(HWND container, WPARAM wParam, LPARAM lParam,
                             std::u16string_view spokenName) noexcept
{
    // The object's ID is a 32-bit value, whatever the width of lParam.
    if (static_cast<DWORD>(lParam) != static_cast<DWORD>(OBJID_CLIENT)) {
        return 0;
    }
    // The form describes its controls before the screen reader goes on to read them.
    screenReaderPresent(container);
    const AccessibilityLibrary &system = library();
    if (!system.usable()) {
        return 0;
    }
    void *object = nullptr;
    if (FAILED(system.createStandardObject(container, OBJID_CLIENT, accessibleIid, &object)) ||
        !object) {
        return 0;
    }
    auto *proxy = static_cast<IAccessible *>(object);
    IAccessible *answer = new (std::nothrow) Grouping(proxy, container, spokenName);
    if (!answer) {
        proxy->Release();
        return 0;
    }
    // The result holds its own reference; ours goes.
    const LRESULT result = system.resultFromObject(accessibleIid, wParam, answer);
    answer->Release();
    return result;
}

void screenReaderPresent(HWND window) noexcept
{
    library();
    if (const HWND form = GetAncestor(window, GA_ROOT)) {
        SendMessageW(form, screenReaderMessage, 0, 0);
    }
}

bool systemScreenReaderRuns() noexcept
{
    BOOL runs = FALSE;
    return SystemParametersInfoW(SPI_GETSCREENREADER, 0, &runs, 0) && runs;
}

bool describeControl(HWND control, std::u16string_view description) noexcept
{
    if (!libraryLoaded || !loadedLibrary.createInstance) {
        return false;
    }
    IAccPropServices *services = nullptr;
    if (FAILED(loadedLibrary.createInstance(propertyServicesClass, nullptr, CLSCTX_INPROC_SERVER,
                                            propertyServicesIid,
                                            reinterpret_cast<void **>(&services))) ||
        !services) {
        return false;
    }
    // The property wants a string that ends in a NUL.
    std::u16string text;
    try {
        text.assign(description);
    } catch (...) {
        services->Release();
        return false;
    }
    const HRESULT result =
        services->SetHwndPropStr(control, DWORD(OBJID_CLIENT), DWORD(CHILDID_SELF),
                                 descriptionProperty, reinterpret_cast<LPCWSTR>(text.c_str()));
    services->Release();
    return SUCCEEDED(result);
}

void notifyDescriptionChange(HWND control) noexcept
{
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}
