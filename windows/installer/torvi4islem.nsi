# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows installer: per machine, in Turkish and English, one for 32-bit and 64-bit Windows.
# make-packages.sh runs
#   makensis -INPUTCHARSET UTF8 -WX -DEXE64=... -DEXE32=... -DICON=... -DLICENSE=...
#            -DVERSION_NSH=... -DOUTFILE=... [-DSIGN_UNINSTALLER=sign.sh]
# where VERSION_NSH holds the executable's own version record, read from its resource script,
# so that the two never differ, and SIGN_UNINSTALLER the script that signs the uninstaller.
#
# Silent use, as administrators expect:
#   torvi4islem-1.0.0.0-setup.exe /S [/DESKTOP] [/D=C:\folder]   (/D= last, no quotes)
#   "C:\Program Files\Torvi 4 İşlem Alıştırması\uninstall.exe" /S
# A silent install makes no desktop shortcut unless /DESKTOP asks for one.

Unicode true
# A 32-bit installer starts on every Windows; on 64-bit Windows it installs the 64-bit program,
# where a 64-bit one is at home: the 64-bit Program Files and the 64-bit view of the registry.
Target x86-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
# Its window crisp at the screen's resolution, not stretched as a bitmap, as the program's own.
ManifestDPIAware true

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include x64.nsh
!include Sections.nsh

!define PRODUCT "Torvi 4 İşlem Alıştırması"
!define EXE_NAME "torvi4islem.exe"
!define UNINSTALLER "uninstall.exe"
!define SHORTCUT "${PRODUCT}.lnk"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\torvi4islem"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
!ifdef SIGN_UNINSTALLER
    # Signed when made, before it goes into the installer; makensis stops if it fails.
    !uninstfinalize 'bash "${SIGN_UNINSTALLER}" "%1"' = 0
!endif
# No InstallDir: InstallDirRegKey would read the key before .onInit could choose the 64-bit
# view, and an empty $INSTDIR there tells that /D= was not given.
ShowInstDetails show
ShowUninstDetails show

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

# The language the installer spoke is the uninstaller's too; the value goes with the key.
!define MUI_LANGDLL_REGISTRY_ROOT HKLM
!define MUI_LANGDLL_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MUI_LANGDLL_REGISTRY_VALUENAME "Installer Language"
# Asked before a language is chosen, so in both.
!define MUI_LANGDLL_WINDOWTITLE "Kurulum dili / Installer language"
!define MUI_LANGDLL_INFO "Lütfen bir dil seçin. / Please select a language."

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\${EXE_NAME}"
# The finish page's second check box asks for the desktop shortcut; unchecked, none is made.
!define MUI_FINISHPAGE_SHOWREADME ""
!define MUI_FINISHPAGE_SHOWREADME_TEXT "$(DesktopShortcutText)"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!define MUI_FINISHPAGE_SHOWREADME_FUNCTION CreateDesktopShortcut
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

# The first language is the one chosen when the system's is neither.
!insertmacro MUI_LANGUAGE "Turkish"
!insertmacro MUI_LANGUAGE "English"

# The version record names its language, so it comes after the languages.
!include "${VERSION_NSH}"
BrandingText "${PRODUCT} ${PRODUCT_VERSION}"

LangString DesktopShortcutText ${LANG_TURKISH} "Masaüstüne kısayol koy"
LangString DesktopShortcutText ${LANG_ENGLISH} "Put a shortcut on the desktop"

!insertmacro MUI_RESERVEFILE_LANGDLL

# The registry's view of the program installed: the 64-bit one on 64-bit Windows.
!macro UseNativeView
    ${If} ${RunningX64}
        SetRegView 64
    ${EndIf}
!macroend

Function .onInit
    SetShellVarContext all
    !insertmacro UseNativeView
    # An install over an earlier one goes where that one is.
    ${If} $INSTDIR == ""
        ReadRegStr $INSTDIR HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${EndIf}
    ${If} $INSTDIR == ""
        ${If} ${RunningX64}
            StrCpy $INSTDIR "$PROGRAMFILES64\${PRODUCT}"
        ${Else}
            StrCpy $INSTDIR "$PROGRAMFILES\${PRODUCT}"
        ${EndIf}
    ${EndIf}
    Call SelectProgram
    # Preselects the system's language; silent installs skip the question.
    !insertmacro MUI_LANGDLL_DISPLAY
FunctionEnd

Function un.onInit
    SetShellVarContext all
    !insertmacro UseNativeView
    !insertmacro MUI_UNGETLANGUAGE
FunctionEnd

Function CreateDesktopShortcut
    CreateShortcut "$DESKTOP\${SHORTCUT}" "$INSTDIR\${EXE_NAME}"
FunctionEnd

Section "-Earlier installation"
    # An earlier installation in another folder is replaced, not left beside this one.
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
    ${AndIf} $0 != $INSTDIR
        Delete "$0\${EXE_NAME}"
        Delete "$0\LICENSE.txt"
        Delete "$0\${UNINSTALLER}"
        RMDir "$0"
    ${EndIf}
SectionEnd

# The two programs in sections of their own, of which SelectProgram keeps the one of this
# Windows, so that the space asked for is that program's alone.
Section "-Program64" secProgram64
    SetOutPath "$INSTDIR"
    File "/oname=${EXE_NAME}" "${EXE64}"
SectionEnd

Section "-Program32" secProgram32
    SetOutPath "$INSTDIR"
    File "/oname=${EXE_NAME}" "${EXE32}"
SectionEnd

Function SelectProgram
    ${If} ${RunningX64}
        !insertmacro UnselectSection ${secProgram32}
    ${Else}
        !insertmacro UnselectSection ${secProgram64}
    ${EndIf}
FunctionEnd

Section "-Program"
    SetOutPath "$INSTDIR"
    File "/oname=LICENSE.txt" "${LICENSE}"
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"

    CreateShortcut "$SMPROGRAMS\${SHORTCUT}" "$INSTDIR\${EXE_NAME}"
    # A desktop shortcut that an earlier installation made keeps pointing at the program.
    ${GetParameters} $1
    ClearErrors
    ${GetOptions} $1 "/DESKTOP" $2
    ${IfNot} ${Errors}
    ${OrIf} ${FileExists} "$DESKTOP\${SHORTCUT}"
        Call CreateDesktopShortcut
    ${EndIf}

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${PRODUCT_VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${EXE_NAME},0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    # In KiB, as Windows reads it.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
    WriteRegStr HKLM "${UNINSTALL_KEY}" "${MUI_LANGDLL_REGISTRY_VALUENAME}" $LANGUAGE
SectionEnd

# Exactly what the installer made; a folder that holds anything else stays, with it.
Section "Uninstall"
    Delete "$INSTDIR\${EXE_NAME}"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\${UNINSTALLER}"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\${SHORTCUT}"
    Delete "$DESKTOP\${SHORTCUT}"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
