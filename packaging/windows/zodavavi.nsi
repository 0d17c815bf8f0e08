; SPDX-License-Identifier: MIT
; The per-user installer of VIN Zodavavi for Windows. Built by CMake (target
; zodavavi_setup) with makensis; it passes VERSION, EXE, CLI (zodavavi-decode.exe),
; INI, README, ICON and OUTFILE. Installs without administrator rights into the user's own programs
; folder, so the lookup file beside the program stays editable; adds a Start-menu
; entry and an uninstaller. An upgrade or an uninstall never replaces or removes
; a lookup file the user has edited without asking (silent runs keep it).
Unicode true
!include "MUI2.nsh"
!include "LogicLib.nsh"

!define APP "VIN Zodavavi"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\VinZodavavi"
!define STATE_KEY "Software\VIN Zodavavi"

Name "${APP}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\VIN Zodavavi"
InstallDirRegKey HKCU "${STATE_KEY}" "InstallDir"
SetCompressor /SOLID lzma
ShowInstDetails show

VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
VIAddVersionKey /LANG=1041 "ProductName" "${APP}"
VIAddVersionKey /LANG=1041 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "FileDescription" "${APP} Setup"
VIAddVersionKey /LANG=1041 "LegalCopyright" "MIT License"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\zodavavi.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"
!insertmacro MUI_LANGUAGE "English"

LangString KeepEdited ${LANG_JAPANESE} "辞書ファイル zodavavi.ini はインストール後に編集されています。$\r$\n$\r$\n編集したファイルをそのまま使いますか?$\r$\n$\r$\n「はい」: 編集したファイルを残し、新しい版のファイルを zodavavi.ini.new として横に置きます。$\r$\n「いいえ」: 新しい版に置き換え、編集したファイルを zodavavi.ini.bak として残します。"
LangString KeepEdited ${LANG_ENGLISH} "The lookup file zodavavi.ini has been edited since it was installed.$\r$\n$\r$\nKeep using your edited file?$\r$\n$\r$\nYes: your file stays; the new version's file is put beside it as zodavavi.ini.new.$\r$\nNo: the new version replaces it; your file is kept as zodavavi.ini.bak."
LangString KeptEdited ${LANG_JAPANESE} "編集された zodavavi.ini は削除しません。"
LangString KeptEdited ${LANG_ENGLISH} "The edited zodavavi.ini is not removed."

; $0 = 1 when the lookup file at $INSTDIR differs in time or size from the one
; this installer last wrote there (or when no record of that exists), else 0.
!macro LookupFileEdited prefix
Function ${prefix}LookupFileEdited
    Push $1
    Push $2
    Push $3
    StrCpy $0 1
    ClearErrors
    ReadRegStr $1 HKCU "${STATE_KEY}" "LookupFileStamp"
    ${IfNot} ${Errors}
        Call ${prefix}LookupFileStamp
        ${If} $2 == $1
            StrCpy $0 0
        ${EndIf}
    ${EndIf}
    Pop $3
    Pop $2
    Pop $1
FunctionEnd

; $2 = "time-high:time-low:size" of $INSTDIR\zodavavi.ini
Function ${prefix}LookupFileStamp
    GetFileTime "$INSTDIR\zodavavi.ini" $2 $3
    StrCpy $2 "$2:$3"
    FileOpen $3 "$INSTDIR\zodavavi.ini" r
    FileSeek $3 0 END $4
    FileClose $3
    StrCpy $2 "$2:$4"
FunctionEnd
!macroend
!insertmacro LookupFileEdited ""
!insertmacro LookupFileEdited "un."

Function InstallLookupFile
    ${If} ${FileExists} "$INSTDIR\zodavavi.ini"
        Call LookupFileEdited
        ${If} $0 == 1
            MessageBox MB_YESNO|MB_ICONQUESTION "$(KeepEdited)" /SD IDYES IDNO replace
            File "/oname=zodavavi.ini.new" "${INI}"
            Return
        replace:
            Delete "$INSTDIR\zodavavi.ini.bak"
            Rename "$INSTDIR\zodavavi.ini" "$INSTDIR\zodavavi.ini.bak"
        ${EndIf}
    ${EndIf}
    File "/oname=zodavavi.ini" "${INI}"
    Delete "$INSTDIR\zodavavi.ini.new"
    Call LookupFileStamp
    WriteRegStr HKCU "${STATE_KEY}" "LookupFileStamp" $2
FunctionEnd

Section
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    File "/oname=zodavavi.exe" "${EXE}"
    File "/oname=zodavavi-decode.exe" "${CLI}"
    File "/oname=README.txt" "${README}"
    Call InstallLookupFile
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateDirectory "$SMPROGRAMS\${APP}"
    CreateShortcut "$SMPROGRAMS\${APP}\${APP}.lnk" "$INSTDIR\zodavavi.exe"

    WriteRegStr HKCU "${STATE_KEY}" "InstallDir" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${APP}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${APP}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zodavavi.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Delete "$INSTDIR\zodavavi.exe"
    Delete "$INSTDIR\zodavavi-decode.exe"
    Delete "$INSTDIR\README.txt"
    Delete "$INSTDIR\zodavavi.ini.new"
    Call un.LookupFileEdited
    ${If} $0 == 0
        Delete "$INSTDIR\zodavavi.ini"
    ${ElseIf} ${FileExists} "$INSTDIR\zodavavi.ini"
        DetailPrint "$(KeptEdited)"
    ${EndIf}
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"

    Delete "$SMPROGRAMS\${APP}\${APP}.lnk"
    RMDir "$SMPROGRAMS\${APP}"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    DeleteRegKey HKCU "${STATE_KEY}"
SectionEnd
