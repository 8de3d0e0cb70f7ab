// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the install checks need to ask Windows itself, run under Wine in the test's prefix:
//   install_probe version A.exe B.exe   the two version records, key by key; 0 if they agree
//   install_probe field A.exe KEY       prints one string of the version record
//   install_probe icons A.exe B.exe     the images of each file's first icon group; 0 if equal
//   install_probe shortcut LINK.lnk     prints the shortcut's target and its working folder
//   install_probe run "COMMAND LINE"    runs the command line as it stands, as a management tool
//                                       runs an uninstall string; its exit code
//   install_probe close PREFIX          posts WM_CLOSE to the visible top-level windows whose
//                                       caption starts with PREFIX; 0 if there was one
// Output is UTF-8, written as bytes, so that Turkish paths reach the script unchanged.

#include <windows.h>

#include <shlobj.h>
#include <shobjidl.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

void write(std::wstring_view text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size,
                        nullptr, nullptr);
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), static_cast<DWORD>(bytes.size()),
              &written, nullptr);
}

void writeLine(std::wstring_view text)
{
    write(text);
    write(L"\n");
}

// The file's version record, or nothing when it has none.
std::optional<std::vector<std::byte>> versionRecord(const std::wstring &path)
{
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    if (size == 0) {
        return std::nullopt;
    }
    std::vector<std::byte> data(size);
    if (!GetFileVersionInfoW(path.c_str(), 0, size, data.data())) {
        return std::nullopt;
    }
    return data;
}

std::wstring hex4(unsigned value)
{
    std::array<wchar_t, 8> text{};
    wsprintfW(text.data(), L"%04X", value);
    return text.data();
}

std::wstring dotted(DWORD high, DWORD low)
{
    std::array<wchar_t, 48> text{};
    wsprintfW(text.data(), L"%u.%u.%u.%u", HIWORD(high), LOWORD(high), HIWORD(low), LOWORD(low));
    return text.data();
}

struct VersionFacts {
    std::wstring fileVersion;
    std::wstring productVersion;
    unsigned language = 0;
    unsigned codePage = 0;
    std::vector<std::pair<std::wstring, std::optional<std::wstring>>> strings;
};

constexpr std::array<const wchar_t *, 12> versionKeys{
    L"CompanyName",    L"FileDescription", L"FileVersion",      L"InternalName",
    L"LegalCopyright", L"LegalTrademarks", L"OriginalFilename", L"ProductName",
    L"ProductVersion", L"Comments",        L"PrivateBuild",     L"SpecialBuild"};

std::optional<VersionFacts> versionFacts(const std::wstring &path)
{
    auto record = versionRecord(path);
    if (!record) {
        return std::nullopt;
    }
    VersionFacts facts;
    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(record->data(), L"\\", reinterpret_cast<void **>(&fixed), &length) ||
        fixed == nullptr) {
        return std::nullopt;
    }
    facts.fileVersion = dotted(fixed->dwFileVersionMS, fixed->dwFileVersionLS);
    facts.productVersion = dotted(fixed->dwProductVersionMS, fixed->dwProductVersionLS);
    WORD *translation = nullptr;
    if (!VerQueryValueW(record->data(), L"\\VarFileInfo\\Translation",
                        reinterpret_cast<void **>(&translation), &length) ||
        length < 4) {
        return std::nullopt;
    }
    facts.language = translation[0];
    facts.codePage = translation[1];
    const std::wstring block =
        L"\\StringFileInfo\\" + hex4(facts.language) + hex4(facts.codePage) + L"\\";
    for (const wchar_t *key : versionKeys) {
        wchar_t *value = nullptr;
        if (VerQueryValueW(record->data(), (block + key).c_str(), reinterpret_cast<void **>(&value),
                           &length) &&
            value != nullptr) {
            // The length counts the terminating zero, when there is one.
            std::wstring text(value, length);
            while (!text.empty() && text.back() == L'\0') {
                text.pop_back();
            }
            facts.strings.emplace_back(key, text);
        } else {
            facts.strings.emplace_back(key, std::nullopt);
        }
    }
    return facts;
}

int showField(const std::wstring &path, const std::wstring &key)
{
    const auto facts = versionFacts(path);
    if (!facts) {
        return 1;
    }
    for (const auto &[name, value] : facts->strings) {
        if (name == key && value) {
            writeLine(*value);
            return 0;
        }
    }
    return 1;
}

int compareVersions(const std::wstring &first, const std::wstring &second)
{
    const auto a = versionFacts(first);
    const auto b = versionFacts(second);
    if (!a || !b) {
        writeLine(L"no version record in " + (a ? second : first));
        return 1;
    }
    int differences = 0;
    auto row = [&](const std::wstring &name, const std::wstring &x, const std::wstring &y) {
        writeLine((x == y ? L"same " : L"DIFFERENT ") + name + L": \"" + x + L"\" / \"" + y +
                  L"\"");
        differences += x == y ? 0 : 1;
    };
    row(L"file version", a->fileVersion, b->fileVersion);
    row(L"product version", a->productVersion, b->productVersion);
    // The code page of the strings' block is the tool's choice (the resource compiler's or
    // makensis'); the language is the record's.
    row(L"language", hex4(a->language), hex4(b->language));
    for (size_t i = 0; i < a->strings.size(); ++i) {
        const auto &[key, x] = a->strings[i];
        const auto &y = b->strings[i].second;
        row(key, x.value_or(L"(none)"), y.value_or(L"(none)"));
    }
    return differences == 0 ? 0 : 1;
}

// The images of a module's first icon group, each as its bytes.
std::optional<std::vector<std::vector<std::byte>>> iconImages(const std::wstring &path)
{
    HMODULE module = LoadLibraryExW(path.c_str(), nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (module == nullptr) {
        return std::nullopt;
    }
    struct FirstGroup {
        bool found = false;
        WORD id = 0;
        std::wstring name;
    } first;
    EnumResourceNamesW(
        module, RT_GROUP_ICON,
        [](HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found) CALLBACK -> BOOL {
            auto *group = reinterpret_cast<FirstGroup *>(found);
            group->found = true;
            if (IS_INTRESOURCE(name)) {
                group->id = LOWORD(reinterpret_cast<ULONG_PTR>(name));
            } else {
                group->name = name;
            }
            return FALSE;
        },
        reinterpret_cast<LONG_PTR>(&first));
    std::vector<std::vector<std::byte>> images;
    const LPCWSTR groupName = first.name.empty() ? MAKEINTRESOURCEW(first.id) : first.name.c_str();
    HRSRC group = first.found ? FindResourceW(module, groupName, RT_GROUP_ICON) : nullptr;
    const auto *directory =
        group ? static_cast<const BYTE *>(LockResource(LoadResource(module, group))) : nullptr;
    if (directory != nullptr) {
        // GRPICONDIR: reserved, type, count; then 14-byte entries ending in a 16-bit id.
        const WORD count = *reinterpret_cast<const WORD *>(directory + 4);
        for (WORD i = 0; i < count; ++i) {
            const BYTE *entry = directory + 6 + 14 * i;
            const WORD id = *reinterpret_cast<const WORD *>(entry + 12);
            HRSRC icon = FindResourceW(module, MAKEINTRESOURCEW(id), RT_ICON);
            if (icon == nullptr) {
                continue;
            }
            const auto *bytes =
                static_cast<const std::byte *>(LockResource(LoadResource(module, icon)));
            images.emplace_back(bytes, bytes + SizeofResource(module, icon));
        }
    }
    FreeLibrary(module);
    if (images.empty()) {
        return std::nullopt;
    }
    return images;
}

int compareIcons(const std::wstring &first, const std::wstring &second)
{
    const auto a = iconImages(first);
    const auto b = iconImages(second);
    if (!a || !b) {
        writeLine(L"no icon group in " + (a ? second : first));
        return 1;
    }
    writeLine(L"images: " + std::to_wstring(a->size()) + L" / " + std::to_wstring(b->size()));
    // The same images, in any order.
    const bool same =
        a->size() == b->size() && std::all_of(a->begin(), a->end(), [&](const auto &image) {
            return std::count(a->begin(), a->end(), image) ==
                   std::count(b->begin(), b->end(), image);
        });
    return same ? 0 : 1;
}

int showShortcut(const std::wstring &path)
{
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
        return 1;
    }
    int result = 1;
    IShellLinkW *link = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void **>(&link)))) {
        IPersistFile *file = nullptr;
        if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void **>(&file)))) {
            // The target as the item list names it, which is what the shell follows; the
            // plain path beside it is kept in the ANSI code page by some writers.
            std::array<wchar_t, MAX_PATH> target{};
            std::array<wchar_t, MAX_PATH> folder{};
            PIDLIST_ABSOLUTE item = nullptr;
            if (SUCCEEDED(file->Load(path.c_str(), STGM_READ)) &&
                SUCCEEDED(link->GetIDList(&item)) && item != nullptr &&
                SHGetPathFromIDListW(item, target.data()) &&
                SUCCEEDED(link->GetWorkingDirectory(folder.data(), MAX_PATH))) {
                writeLine(L"target=" + std::wstring(target.data()));
                writeLine(L"folder=" + std::wstring(folder.data()));
                result = 0;
            }
            CoTaskMemFree(item);
            file->Release();
        }
        link->Release();
    }
    CoUninitialize();
    return result;
}

int runCommandLine(std::wstring commandLine)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        writeLine(L"cannot run: " + commandLine + L" (error " + std::to_wstring(GetLastError()) +
                  L")");
        return 127;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 1;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(exitCode);
}

int closeWindows(const std::wstring &prefix)
{
    struct Search {
        std::wstring prefix;
        int closed = 0;
    } search{prefix};
    EnumWindows(
        [](HWND window, LPARAM found) CALLBACK -> BOOL {
            auto *s = reinterpret_cast<Search *>(found);
            std::array<wchar_t, 512> caption{};
            GetWindowTextW(window, caption.data(), static_cast<int>(caption.size()));
            if (IsWindowVisible(window) &&
                std::wstring_view(caption.data()).starts_with(s->prefix)) {
                PostMessageW(window, WM_CLOSE, 0, 0);
                ++s->closed;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.closed > 0 ? 0 : 1;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    const std::wstring command = argc > 1 ? argv[1] : L"";
    if (command == L"version" && argc == 4) {
        return compareVersions(argv[2], argv[3]);
    }
    if (command == L"field" && argc == 4) {
        return showField(argv[2], argv[3]);
    }
    if (command == L"icons" && argc == 4) {
        return compareIcons(argv[2], argv[3]);
    }
    if (command == L"shortcut" && argc == 3) {
        return showShortcut(argv[2]);
    }
    if (command == L"run" && argc == 3) {
        return runCommandLine(argv[2]);
    }
    if (command == L"close" && argc == 3) {
        return closeWindows(argv[2]);
    }
    writeLine(L"usage: install_probe version|icons A B | field A KEY | shortcut LINK | run LINE | "
              L"close PREFIX");
    return 2;
}
