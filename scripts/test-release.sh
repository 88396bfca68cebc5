#!/usr/bin/env bash
# Tests the release archives of scripts/release.sh:
# - a second run gives the same bytes;
# - the Linux archive holds the tool, which runs and names the version, its
#   manual page, its bash completion and the licence;
# - the Debian package passes scripts/test-deb-package.sh: lintian, then
#   installed, used and purged on this machine;
# - the Windows zip, unpacked into a fresh Wine prefix, starts: the program's
#   main window appears, and marrowvane.exe carries the version resource;
# - the Windows installer, in the same prefix: a silent install puts the
#   program folder, the Start-menu shortcut and the keys in place, and the
#   program starts there; a running program stops the installer, which says
#   why; an upgrade replaces the program and keeps the data files byte for
#   byte; the uninstaller asks before it removes the data files, and No
#   keeps them; the silent uninstall removes program, shortcut and keys and
#   keeps the data files, unless told to remove them too; /D= chooses the
#   folder.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
export LC_ALL=C.UTF-8

first=$(scripts/release.sh | tail -n 4)
second=$(scripts/release.sh | tail -n 4)
[ "$first" = "$second" ] || fail "a second run gave other archives: $first / $second"
echo "$first"

source scripts/release-common.sh

# The window probe of the program tests, from the Windows test build.
build_preset windows --target window_probe
probe_exe=$PWD/build/windows/tests/program/window_probe.exe

source scripts/wine-env.sh
source scripts/program-folder.sh
work=$(mktemp -d)
program_pid=
cleanup() {
  # The program may have ended already; the prefix and the display go all the same.
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
  stop_wine_desktop
  rm -rf "$work"
}
trap cleanup EXIT

mkdir "$work/linux"
tar -C "$work/linux" -xzf "$tar_file"
linux=$work/linux/marrowvane-$version
[ "$("$linux/bin/marrowvane" --version)" = "marrowvane $version" ] || fail "the tool does not name version $version"
man_warnings=$(groff -man -Tutf8 -ww "$linux/share/man/man1/marrowvane.1" 2>&1 >/dev/null)
[ -z "$man_warnings" ] || fail "the manual page: $man_warnings"
[ -f "$linux/share/bash-completion/completions/marrowvane" ] || fail "no bash completion in the Linux archive"
grep -q "MIT License" "$linux/LICENSE" || fail "no licence in the Linux archive"

scripts/test-deb-package.sh "$deb_file"

start_wine_desktop "$work"

# program_starts FOLDER: its marrowvane.exe shows the main window; the program
# is left running, its process in program_pid, until stop_program.
program_starts() {
  (cd "$1" && exec wine marrowvane.exe >/dev/null 2>&1) &
  program_pid=$!
  wait_until 60 "the main window of $1 appears" main_window_shown
  [ "$(wine "$probe_exe" text TForm1)" = Marrowvane ] || fail "the main window's caption is not Marrowvane"
}
stop_program() {
  kill "$program_pid"
  wait "$program_pid" || true
  program_pid=
}

portable=$WINEPREFIX/drive_c/marrowvane-$version
unzip -q "$zip_file" -d "$WINEPREFIX/drive_c"
grep -q "MIT License" "$portable/LICENSE.txt" || fail "no licence in the zip"
[ -f "$portable/README.txt" ] || fail "no README.txt in the zip"
strings -e l "$portable/marrowvane.exe" | grep -qx "$version" || fail "marrowvane.exe has no version resource $version"
program_starts "$portable"
stop_program
echo "The zip starts in a fresh Wine prefix: the main window appears."

# The installer, in the same prefix.
strings -e l "$setup_file" | grep -qx "$version" || fail "the installer has no version resource $version"
unix_path() { winepath -u "$(wine cmd /c echo "$1" | tr -d '\r')"; }
installed=$(unix_path '%LOCALAPPDATA%')/Programs/Marrowvane
shortcut=$(unix_path '%APPDATA%')'/Microsoft/Windows/Start Menu/Programs/Marrowvane.lnk'
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Marrowvane'
run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
# registry_value KEY NAME: the value's data; fails when there is none.
registry_value() {
  local answer
  answer=$(wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r') || return 1
  sed -n "s/^ *$2 *REG_[A-Z_]* *//p" <<<"$answer"
}
files_of() { (cd "$1" && find . -type f | sed 's|^\./||' | LC_ALL=C sort); }
data_files=(sgnypt.mvd prefs.mvd regwins.mvd)

wine "$setup_file" /S /SIGNIN || fail "the silent install failed"
# The portable folder's files, but README.txt (which tells how to unpack it), and the uninstaller.
expected_files=$( (files_of "$portable" | grep -vx README.txt; echo uninstall.exe) | LC_ALL=C sort)
[ "$(files_of "$installed")" = "$expected_files" ] ||
  fail "the installed folder holds other files than the zip's program:" $(diff <(echo "$expected_files") <(files_of "$installed"))
cmp -s "$portable/marrowvane.exe" "$installed/marrowvane.exe" || fail "the installed marrowvane.exe is not the zip's"
installed_windows=$(wine cmd /c echo '%LOCALAPPDATA%\Programs\Marrowvane' | tr -d '\r')
[ -f "$shortcut" ] || fail "no Start-menu shortcut"
strings "$shortcut" | grep -qxF "$installed_windows\marrowvane.exe" || fail "the shortcut does not start the installed program"
for entry in "DisplayName=Marrowvane" "DisplayVersion=$version" "Publisher=the Marrowvane developers" \
             "InstallLocation=$installed_windows" "UninstallString=\"$installed_windows\\uninstall.exe\"" \
             "QuietUninstallString=\"$installed_windows\\uninstall.exe\" /S" \
             "DisplayIcon=\"$installed_windows\\marrowvane.exe\",0"; do
  [ "$(registry_value "$uninstall_key" "${entry%%=*}")" = "${entry#*=}" ] || fail "the installed programs' entry has no $entry"
done
registry_value "$uninstall_key" EstimatedSize | grep -q '^0x[1-9a-f]' || fail "the installed programs' entry has no size"
[ "$(registry_value "$run_key" Marrowvane)" = "\"$installed_windows\\marrowvane.exe\"" ] ||
  fail "/SIGNIN did not make Marrowvane start at sign-in"
echo "The silent install puts the program, the shortcut and the keys in place."

program_starts "$installed"
echo "The installed program starts: the main window appears."
setup_status=0
wine "$setup_file" /S || setup_status=$?
[ "$setup_status" -eq 3 ] || fail "the silent installer ended with $setup_status, not 3, while the program runs"
wine "$setup_file" >/dev/null 2>&1 &
setup_pid=$!
message=$(wine "$probe_exe" message) || fail "the installer said nothing while the program runs"
[ "$message" = "Marrowvane is running. Quit it with its Quit button, then click Retry." ] ||
  fail "the installer's message while the program runs: $message"
wine "$probe_exe" close '#32770'
setup_status=0
wait "$setup_pid" || setup_status=$?
[ "$setup_status" -ne 0 ] || fail "the installer cancelled while the program runs reports success"
stop_program
echo "A running program stops the installer with its message."

# The upgrade: a store with an identification of the user's, and a damaged program file.
printf 'passphrase of Alice' >"$work/passphrase"
wine "$installed/marrowvane-cli.exe" ids add Alice --data-dir "$(windows_path "$installed")" \
  --passphrase-file "$(windows_path "$work/passphrase")" >/dev/null
cp "$installed/sgnypt.mvd" "$work/changed-store"
cmp -s "$installed/sgnypt.mvd" "$portable/sgnypt.mvd" && fail "ids add left the store as it came"
echo damaged >>"$installed/LICENSE.txt"
wine "$setup_file" /S || fail "the silent upgrade failed"
cmp -s "$installed/sgnypt.mvd" "$work/changed-store" || fail "the upgrade changed the user's sgnypt.mvd"
cmp -s "$installed/LICENSE.txt" "$portable/LICENSE.txt" || fail "the upgrade did not replace the program's files"
registry_value "$run_key" Marrowvane >/dev/null || fail "the upgrade dropped the start at sign-in"
echo "The upgrade replaces the program and keeps the changed sgnypt.mvd byte for byte."

# uninstalls SWITCH...: runs the uninstaller silently. It hands over to a copy
# of itself outside the folder and returns at once: wait for the copy's last
# step, the removal of the installed programs' entry.
uninstalls() {
  wine "$installed/uninstall.exe" /S "$@" || fail "the silent uninstall failed"
  wait_until 30 "the uninstaller removes the installed programs' entry" \
    eval '! wine reg query "$uninstall_key" >/dev/null 2>&1'
}
uninstalls
[ "$(files_of "$installed")" = "$(printf '%s\n' "${data_files[@]}" | LC_ALL=C sort)" ] ||
  fail "the uninstall left other files than just the data files:" $(files_of "$installed")
cmp -s "$installed/sgnypt.mvd" "$work/changed-store" || fail "the uninstall changed the user's sgnypt.mvd"
[ ! -e "$shortcut" ] || fail "the uninstall left the shortcut"
! registry_value "$run_key" Marrowvane >/dev/null || fail "the uninstall left the start at sign-in"
wine "$setup_file" /S || fail "the silent install over the kept data failed"
cmp -s "$installed/sgnypt.mvd" "$work/changed-store" || fail "a new installation replaced the kept sgnypt.mvd"

# The uninstaller's pages: Uninstall on the first, then No to its question.
dialogs_shown() { [ "$(wine "$probe_exe" count '#32770')" = "$1" ]; }
wine "$installed/uninstall.exe"
wine "$probe_exe" press-ok
wait_until 30 "the uninstaller asks about the data files" dialogs_shown 2
message=$(wine "$probe_exe" message | tr -d '\r')
grep -qx "Remove your passphrases, preferences and registered windows too?" <<<"$message" ||
  fail "the uninstaller's question: $message"
wine "$probe_exe" press-no
wait_until 30 "the uninstaller removes the installed programs' entry" \
  eval '! wine reg query "$uninstall_key" >/dev/null 2>&1'
wine "$probe_exe" press-ok
[ "$(files_of "$installed")" = "$(printf '%s\n' "${data_files[@]}" | LC_ALL=C sort)" ] ||
  fail "No to the uninstaller's question left other files than just the data files:" $(files_of "$installed")
echo "The uninstaller asks before it removes the data files, and No keeps them."

wine "$setup_file" /S || fail "the silent install over the kept data failed"
uninstalls /REMOVEDATA
[ ! -e "$installed" ] || fail "the uninstall with /REMOVEDATA left:" $(files_of "$installed")
echo "The silent uninstall removes program, shortcut and keys, and keeps the data files unless told otherwise."

wine "$setup_file" /S '/D=C:\Tools\Marrowvane' || fail "the silent install with /D= failed"
[ "$(files_of "$WINEPREFIX/drive_c/Tools/Marrowvane")" = "$expected_files" ] || fail "/D= did not choose the folder"
[ "$(registry_value "$uninstall_key" InstallLocation)" = 'C:\Tools\Marrowvane' ] ||
  fail "the installed programs' entry does not name the folder of /D="
echo "/D= installs into the folder it names."
