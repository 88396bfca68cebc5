; The Windows installer of the desktop program, made by scripts/release.sh:
;   makensis -DVERSION=3.7.0 -DCOPYRIGHT=... -DPROGRAM_FOLDER=STAGED-FOLDER
;            -DICON=marrowvane.ico -DOUTFILE=SETUP.EXE windows-installer.nsi
; It installs for the current user, without administrator rights, into
; %LOCALAPPDATA%\Programs\Marrowvane; the data files live beside the program
; there, as in the portable folder, and an upgrade leaves them as they are.
; Switches: /S silent; /D=FOLDER the folder (last, unquoted); /SIGNIN with /S
; starts Marrowvane at sign-in. The uninstaller's /S keeps the data files
; unless /REMOVEDATA is given too.
; Reproducible: no file times are stored, and nothing of the build machine
; or the build's time goes in.

Unicode true
Target amd64-unicode
RequestExecutionLevel user
ManifestDPIAware true
SetCompressor /SOLID lzma
SetDateSave off

!include MUI2.nsh
!include nsDialogs.nsh
!include LogicLib.nsh
!include FileFunc.nsh

!define PUBLISHER "the Marrowvane developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Marrowvane"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"

Name "Marrowvane"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Marrowvane"
; An upgrade goes where the last installation went.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Marrowvane ${VERSION}"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "Marrowvane"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "Marrowvane ${VERSION} Setup"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (c) ${COPYRIGHT}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!define MUI_LICENSEPAGE_TEXT_TOP "Marrowvane is free software under the MIT License."
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Click I Agree to go on."
!insertmacro MUI_PAGE_LICENSE "${PROGRAM_FOLDER}/LICENSE.txt"
!define MUI_DIRECTORYPAGE_TEXT_TOP "Marrowvane goes into this folder, and keeps your passphrases and settings there beside the program. To install it somewhere else, choose another folder."
!insertmacro MUI_PAGE_DIRECTORY
Page custom SignInPage SignInPageLeave
!insertmacro MUI_PAGE_INSTFILES

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

; The files of the program, which an upgrade replaces and the uninstaller
; removes. The list is checked against the portable folder by the release test.
!macro ForEachProgramFile ACTION
  !insertmacro ${ACTION} "marrowvane.exe"
  !insertmacro ${ACTION} "HOOKDLL.DLL"
  !insertmacro ${ACTION} "marrowvane-cli.exe"
  !insertmacro ${ACTION} "LICENSE.txt"
!macroend

; The user's data files: a new installation gets the empty ones of the
; portable folder, an upgrade keeps what is there, and the uninstaller asks.
!macro ForEachDataFile ACTION
  !insertmacro ${ACTION} "sgnypt.mvd"
  !insertmacro ${ACTION} "prefs.mvd"
  !insertmacro ${ACTION} "regwins.mvd"
!macroend

; What the program itself leaves in the folder and no one needs kept: the
; data folder's lock, and the working files of older versions.
!macro ForEachWorkingFile ACTION
  !insertmacro ${ACTION} "marrowvane.lock"
  !insertmacro ${ACTION} "source.mvd"
  !insertmacro ${ACTION} "encrypted.mvd"
!macroend

!macro InstallFile NAME
  File "${PROGRAM_FOLDER}/${NAME}"
!macroend
!macro RemoveFile NAME
  Delete "$INSTDIR\${NAME}"
!macroend
!macro NoteDataFile NAME
  IfFileExists "$INSTDIR\${NAME}" 0 +2
  StrCpy $0 1
!macroend

Var StartAtSignIn
Var SignInBox

; A running program holds marrowvane.exe open: Windows refuses to open it for
; writing, and the folder's files could not all be replaced or removed.
!macro DefineRefuseWhileRunning PREFIX
  Function ${PREFIX}RefuseWhileRunning
    retry:
    IfFileExists "$INSTDIR\marrowvane.exe" 0 free
    ClearErrors
    FileOpen $0 "$INSTDIR\marrowvane.exe" a
    IfErrors running
    FileClose $0
    Goto free
    running:
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Marrowvane is running. Quit it with its Quit button, then click Retry." /SD IDCANCEL IDRETRY retry
    SetErrorLevel 3
    Quit
    free:
  FunctionEnd
!macroend
!insertmacro DefineRefuseWhileRunning ""
!insertmacro DefineRefuseWhileRunning "un."

Function .onInit
  ; The option keeps the choice of the installation being upgraded.
  ReadRegStr $0 HKCU "${RUN_KEY}" "Marrowvane"
  ${If} $0 != ""
    StrCpy $StartAtSignIn ${BST_CHECKED}
  ${Else}
    StrCpy $StartAtSignIn ${BST_UNCHECKED}
  ${EndIf}
  ${GetParameters} $1
  ClearErrors
  ${GetOptions} $1 "/SIGNIN" $2
  ${IfNot} ${Errors}
    StrCpy $StartAtSignIn ${BST_CHECKED}
  ${EndIf}
  Call RefuseWhileRunning
FunctionEnd

Function SignInPage
  !insertmacro MUI_HEADER_TEXT "Starting Marrowvane" "Choose whether Marrowvane starts by itself."
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateLabel} 0 0 100% 36u "Marrowvane can start each time you sign in to Windows, so that its small window is ready when you write or read a message. You can change this later by installing again."
  Pop $0
  ${NSD_CreateCheckbox} 0 44u 100% 12u "Start Marrowvane when I sign in"
  Pop $SignInBox
  ${NSD_SetState} $SignInBox $StartAtSignIn
  nsDialogs::Show
FunctionEnd

Function SignInPageLeave
  ${NSD_GetState} $SignInBox $StartAtSignIn
FunctionEnd

Section "Marrowvane"
  ; The folder may have been chosen after the first look.
  Call RefuseWhileRunning
  SetOutPath "$INSTDIR"
  SetOverwrite on
  !insertmacro ForEachProgramFile InstallFile
  SetOverwrite off
  !insertmacro ForEachDataFile InstallFile
  File "${PROGRAM_FOLDER}/marrowvane.lock"
  SetOverwrite on
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortCut "$SMPROGRAMS\Marrowvane.lnk" "$INSTDIR\marrowvane.exe"
  ${If} $StartAtSignIn == ${BST_CHECKED}
    WriteRegStr HKCU "${RUN_KEY}" "Marrowvane" '"$INSTDIR\marrowvane.exe"'
  ${Else}
    DeleteRegValue HKCU "${RUN_KEY}" "Marrowvane"
  ${EndIf}

  ; The entry of the user's installed programs.
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Marrowvane"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\marrowvane.exe",0'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  SectionGetSize 0 $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  Call un.RefuseWhileRunning
  !insertmacro ForEachProgramFile RemoveFile
  !insertmacro ForEachWorkingFile RemoveFile
  Delete "$INSTDIR\uninstall.exe"

  StrCpy $0 0
  !insertmacro ForEachDataFile NoteDataFile
  ${If} $0 == 1
    ${If} ${Silent}
      ${GetParameters} $1
      ClearErrors
      ${GetOptions} $1 "/REMOVEDATA" $2
      ${If} ${Errors}
        Goto keepData
      ${EndIf}
    ${Else}
      MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 "Remove your passphrases, preferences and registered windows too?$\r$\n$\r$\nNo keeps them in $INSTDIR, where Marrowvane finds them again when you install it there." IDNO keepData
    ${EndIf}
    !insertmacro ForEachDataFile RemoveFile
    keepData:
  ${EndIf}
  ; Only when empty: the folder may hold the kept data or files of the user's.
  RMDir "$INSTDIR"

  Delete "$SMPROGRAMS\Marrowvane.lnk"
  DeleteRegValue HKCU "${RUN_KEY}" "Marrowvane"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
