#!/usr/bin/env bash
# Takes a picture of the program's main window, as a new installation shows it
# with three identifications, on a virtual display: the Windows program under
# Wine, or with --linux the Linux program.
# Usage: scripts/screenshot.sh [OUTPUT.png]           (default docs/main-window.png)
#        scripts/screenshot.sh --linux [OUTPUT.png]   (default docs/linux-main-window.png)
set -euo pipefail
if [ "${1:-}" = --linux ]; then
  output=$(realpath -m "${2:-$(dirname "$0")/../docs/linux-main-window.png}")
  cd "$(dirname "$0")/.."
  source scripts/common.sh
  exec scripts/linux-screenshot.sh "$output"
fi
output=$(realpath -m "${1:-$(dirname "$0")/../docs/main-window.png}")
cd "$(dirname "$0")/.."
source scripts/common.sh
scripts/install-deps.sh windows

build_preset windows --target marrowvane_desktop marrowvane mv_program_data

source scripts/wine-env.sh
source scripts/program-folder.sh
work=$(mktemp -d)
program_pid=""
cleanup() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
  stop_wine_desktop
  rm -rf "$work"
}
trap cleanup EXIT
start_wine_desktop "$work"

copy_program_folder build/windows/program "$work/program" "Alice Archer" "Bob Brennan" "Carol Chen"
wine "$work/program/marrowvane.exe" >/dev/null 2>&1 &
program_pid=$!

wait_until 30 "the main window appears" main_window_shown
# Time to paint the controls after the window is mapped.
sleep 2

mkdir -p "$(dirname "$output")"
/usr/bin/import -display "$DISPLAY" -window "$main_window" "$output"
echo "Wrote $output"
