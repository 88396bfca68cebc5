#!/usr/bin/env bash
# Tests the release archives of scripts/release.sh:
# - a second run gives the same bytes;
# - the Linux archive holds the tool, which runs and names the version, its
#   manual page, its bash completion and the licence;
# - the Debian package passes scripts/test-deb-package.sh: lintian, then
#   installed, used and purged on this machine;
# - the Windows zip, unpacked into a fresh Wine prefix, starts: the program's
#   main window appears, and marrowvane.exe carries the version resource.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

first=$(scripts/release.sh | tail -n 3)
second=$(scripts/release.sh | tail -n 3)
[ "$first" = "$second" ] || fail "a second run gave other archives: $first / $second"
echo "$first"

source scripts/release-common.sh

# The window probe of the program tests, from the Windows test build.
build_preset windows --target window_probe
probe_exe=$PWD/build/windows/tests/program/window_probe.exe

source scripts/wine-env.sh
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
installed=$WINEPREFIX/drive_c/marrowvane-$version
unzip -q "$zip_file" -d "$WINEPREFIX/drive_c"
grep -q "MIT License" "$installed/LICENSE.txt" || fail "no licence in the zip"
[ -f "$installed/README.txt" ] || fail "no README.txt in the zip"
strings -e l "$installed/marrowvane.exe" | grep -qx "$version" || fail "marrowvane.exe has no version resource $version"

(cd "$installed" && exec wine marrowvane.exe >/dev/null 2>&1) &
program_pid=$!
wait_until 60 "the main window appears" main_window_shown
[ "$(wine "$probe_exe" text TForm1)" = Marrowvane ] || fail "the main window's caption is not Marrowvane"
echo "The zip starts in a fresh Wine prefix: the main window appears."
