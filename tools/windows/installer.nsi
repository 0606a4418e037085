; The Windows installer: the zip's folder in Program Files, a Start-menu
; entry with the game's icon, and an uninstaller that removes the program
; and leaves the player's saves and settings in %APPDATA%\morvane.
; makensis -DVERSION=1.0.0 -DSTAGE=<the zip's folder> -DOUT=<setup.exe>
; A 64-bit installer for a 64-bit game: it needs no 32-bit Windows layer.
Target amd64-unicode
SetCompressor /SOLID lzma

!define KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\MORVANE"

Name "MORVANE ${VERSION}"
OutFile "${OUT}"
Icon "${STAGE}\..\..\morvane.ico"
UninstallIcon "${STAGE}\..\..\morvane.ico"
InstallDir "$PROGRAMFILES64\MORVANE"
RequestExecutionLevel admin
ShowInstDetails show

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Function .onInit
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetShellVarContext all
FunctionEnd

Section
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\MORVANE.lnk" "$INSTDIR\morvane.exe" "" "$INSTDIR\morvane.exe" 0
  WriteRegStr HKLM "${KEY}" "DisplayName" "MORVANE"
  WriteRegStr HKLM "${KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${KEY}" "Publisher" "MORVANE developers"
  WriteRegStr HKLM "${KEY}" "DisplayIcon" "$INSTDIR\morvane.exe"
  WriteRegStr HKLM "${KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${KEY}" "NoRepair" 1
SectionEnd

; Only what the installer put there goes: a folder the player chose may hold
; more. The saves live in %APPDATA%, outside it.
Section "Uninstall"
  Delete "$SMPROGRAMS\MORVANE.lnk"
  Delete "$INSTDIR\morvane.exe"
  Delete "$INSTDIR\SDL2.dll"
  Delete "$INSTDIR\SDL2_mixer.dll"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  RMDir /r "$INSTDIR\data"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${KEY}"
SectionEnd
