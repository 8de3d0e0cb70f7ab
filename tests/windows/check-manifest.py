# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The manifest embedded in a Windows executable, read back out of its resources.

    check-manifest.py program EXE     the program's: exactly system DPI awareness, asInvoker and
                                      the Windows versions from 7 on, nothing else
    check-manifest.py installer EXE   the installer's (NSIS writes it): DPI-aware as well
"""
import sys
import xml.etree.ElementTree as ElementTree

import pefile

RT_MANIFEST = 24
ASM_V1 = "{urn:schemas-microsoft-com:asm.v1}"
ASM_V3 = "{urn:schemas-microsoft-com:asm.v3}"
COMPATIBILITY = "{urn:schemas-microsoft-com:compatibility.v1}"
SETTINGS_2005 = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"
SETTINGS_2016 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"

# Every element of the program's manifest in document order: depth, name, attributes, text.
# A dependency (the common controls 6 among them) or any other element makes the list differ.
PROGRAM = [
    (0, ASM_V1 + "assembly", {"manifestVersion": "1.0"}, ""),
    (1, ASM_V3 + "trustInfo", {}, ""),
    (2, ASM_V3 + "security", {}, ""),
    (3, ASM_V3 + "requestedPrivileges", {}, ""),
    (4, ASM_V3 + "requestedExecutionLevel", {"level": "asInvoker", "uiAccess": "false"}, ""),
    (1, COMPATIBILITY + "compatibility", {}, ""),
    (2, COMPATIBILITY + "application", {}, ""),
    (3, COMPATIBILITY + "supportedOS", {"Id": "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"}, ""),
    (3, COMPATIBILITY + "supportedOS", {"Id": "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"}, ""),
    (3, COMPATIBILITY + "supportedOS", {"Id": "{1f676c76-80e1-4239-95bb-83d0f6d0da78}"}, ""),
    (3, COMPATIBILITY + "supportedOS", {"Id": "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}, ""),
    (1, ASM_V3 + "application", {}, ""),
    (2, ASM_V3 + "windowsSettings", {}, ""),
    (3, SETTINGS_2005 + "dpiAware", {}, "true"),
    (3, SETTINGS_2016 + "dpiAwareness", {}, "system"),
]


def manifests(path):
    """Every RT_MANIFEST resource as (id, language, bytes)."""
    pe = pefile.PE(path, fast_load=True)
    pe.parse_data_directories(
        directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_RESOURCE"]])
    found = []
    if not hasattr(pe, "DIRECTORY_ENTRY_RESOURCE"):
        return found
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if kind.id != RT_MANIFEST:
            continue
        for entry in kind.directory.entries:
            for language in entry.directory.entries:
                data = language.data.struct
                found.append((entry.id, language.id,
                              pe.get_data(data.OffsetToData, data.Size)))
    return found


def elements(node, depth=0):
    yield (depth, node.tag, dict(node.attrib), (node.text or "").strip())
    for child in node:
        yield from elements(child, depth + 1)


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("program", "installer"):
        print(__doc__, file=sys.stderr)
        return 2
    kind, path = sys.argv[1:]
    found = manifests(path)
    failures = []
    names = [(id_, language) for id_, language, _ in found]
    # The program's is language-neutral; NSIS gives the installer's the language it builds in.
    if len(found) != 1 or found[0][0] != 1 or (kind == "program" and found[0][1] != 0):
        failures.append("not exactly one manifest, of id 1%s: %s"
                        % (", language-neutral" if kind == "program" else "", names))
    else:
        actual = list(elements(ElementTree.fromstring(found[0][2])))
        for element in actual:
            print(*element)
        if kind == "program":
            if actual != PROGRAM:
                failures.append("the manifest's elements are not exactly the expected ones")
                for index in range(max(len(actual), len(PROGRAM))):
                    got = actual[index] if index < len(actual) else None
                    wanted = PROGRAM[index] if index < len(PROGRAM) else None
                    if got != wanted:
                        failures.append("  element %d: %s, expected %s" % (index, got, wanted))
        else:
            awareness = [text for _, tag, _, text in actual if tag == SETTINGS_2005 + "dpiAware"]
            if awareness != ["true"]:
                failures.append("the installer is not declared DPI-aware: %s" % awareness)
    for failure in failures:
        print("FAIL:", failure)
    if failures:
        return 1
    print("the manifest is as it should be")
    return 0


if __name__ == "__main__":
    sys.exit(main())
