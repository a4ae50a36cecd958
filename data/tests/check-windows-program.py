#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the shipped Windows program file back: its version record, the icon
# MAINICON, the application manifest, the language of its resources, and that
# it needs no DLL beside it, only those of Windows itself.
# Usage: check-windows-program.py PROGRAM VERSION DESCRIPTION
import sys
import xml.etree.ElementTree as ElementTree

import pefile

GERMAN = 0x0407
CODE_PAGE = 1252
VFT_APP = 1
RT_MANIFEST = 24
EMPTY_ENTRIES = ("InternalName", "LegalTrademarks", "OriginalFilename", "ProductName", "Comments")
# DLLs that every Windows from 10 on brings; nothing of the compiler's own.
SYSTEM_DLLS = {"advapi32.dll", "comctl32.dll", "comdlg32.dll", "gdi32.dll", "imm32.dll",
               "kernel32.dll", "msvcrt.dll", "ole32.dll", "oleacc.dll", "oleaut32.dll",
               "shell32.dll", "user32.dll", "uxtheme.dll"}

program, version, description = sys.argv[1:]
pe = pefile.PE(program)
failures = []


def expect(condition, failure):
    if not condition:
        failures.append(failure)


def version_words(text):
    major, minor, patch, tweak = (int(part) for part in text.split("."))
    return (major << 16) | minor, (patch << 16) | tweak


def check_version_record():
    if not hasattr(pe, "VS_FIXEDFILEINFO"):
        failures.append("no version record")
        return
    fixed = pe.VS_FIXEDFILEINFO[0]
    words = version_words(version)
    expect((fixed.FileVersionMS, fixed.FileVersionLS) == words, "fixed file version is not " + version)
    expect((fixed.ProductVersionMS, fixed.ProductVersionLS) == words, "fixed product version is not " + version)
    expect(fixed.FileType == VFT_APP, f"file type is {fixed.FileType}, not an application")
    tables = {}
    translations = []
    for info in pe.FileInfo[0]:
        if info.Key == b"StringFileInfo":
            tables = {table.LangID: table.entries for table in info.StringTable}
        elif info.Key == b"VarFileInfo":
            translations = [var.entry.get(b"Translation") for var in info.Var]
    expect(translations == [f"0x{GERMAN:04x} 0x{CODE_PAGE:04x}"],
           f"translation is {translations}, not German (Germany) in code page {CODE_PAGE}")
    block = f"{GERMAN:04X}{CODE_PAGE:04X}".encode()
    expect(list(tables) == [block], f"string blocks are {list(tables)}, not only {block}")
    strings = {key.decode(): value.decode() for key, value in tables.get(block, {}).items()}
    expected = {"FileDescription": description, "FileVersion": version, "ProductVersion": version}
    expected.update({key: "" for key in EMPTY_ENTRIES})
    for key, value in expected.items():
        expect(strings.get(key) == value, f"{key} is {strings.get(key)!r}, not {value!r}")


def resources():
    """(type, name, language, data) of every resource."""
    if not hasattr(pe, "DIRECTORY_ENTRY_RESOURCE"):
        return
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        for name in kind.directory.entries:
            for language in name.directory.entries:
                entry = language.data.struct
                data = pe.get_data(entry.OffsetToData, entry.Size)
                yield kind.id, str(name.name) if name.name else name.id, language.id, data


def check_resources():
    languages = {language for _, _, language, _ in resources()}
    expect(languages == {GERMAN}, f"resource languages are {sorted(map(hex, languages))}, not 0x0407")
    icon_groups = [(name, data) for kind, name, _, data in resources()
                   if kind == pefile.RESOURCE_TYPE["RT_GROUP_ICON"]]
    expect([name for name, _ in icon_groups] == ["MAINICON"],
           f"icon groups are {[name for name, _ in icon_groups]}, not MAINICON alone")
    for _, data in icon_groups:
        # GRPICONDIR: reserved, type, count; then 14 bytes an image, width and height first.
        count = int.from_bytes(data[4:6], "little")
        sizes = [(data[6 + 14 * i] or 256, data[7 + 14 * i] or 256) for i in range(count)]
        expect((32, 32) in sizes, f"MAINICON has the images {sizes}, none of 32 x 32")
    manifests = [(name, data) for kind, name, _, data in resources() if kind == RT_MANIFEST]
    expect([name for name, _ in manifests] == [1], "no application manifest of id 1")
    for _, data in manifests:
        check_manifest(ElementTree.fromstring(data))


def check_manifest(manifest):
    names = [(identity.get("name"), identity.get("version"), identity.get("processorArchitecture"))
             for identity in manifest.iter("{urn:schemas-microsoft-com:asm.v1}assemblyIdentity")]
    expect(("Microsoft.Windows.Common-Controls", "6.0.0.0", "amd64") in names,
           "the manifest does not ask for the common controls 6.0.0.0 for amd64")
    awareness = [element.text for element in manifest.iter()
                 if element.tag.endswith("}dpiAwareness")]
    expect(awareness == ["PerMonitorV2"], f"DPI awareness is {awareness}, not PerMonitorV2")


def check_imports():
    dlls = sorted(entry.dll.decode().lower() for entry in pe.DIRECTORY_ENTRY_IMPORT)
    foreign = [dll for dll in dlls if dll not in SYSTEM_DLLS]
    expect(not foreign, f"the program needs DLLs that Windows does not bring: {foreign}")
    expect(pe.FILE_HEADER.Machine == pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_AMD64"],
           "the program is not for 64-bit Windows")


check_version_record()
check_resources()
check_imports()
if failures:
    sys.exit("The Windows program file is wrong:\n  " + "\n  ".join(failures))
print(f"{program}: version record, icon, manifest and imports as expected")
