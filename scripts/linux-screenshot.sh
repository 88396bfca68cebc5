#!/usr/bin/env bash
# The Linux program's main window with three identifications that the
# command-line tool stored, on a virtual display and in a data folder of its
# own. Usage: scripts/linux-screenshot.sh OUTPUT.png (scripts/screenshot.sh --linux)
set -euo pipefail
output=$(realpath -m "$1")
cd "$(dirname "$0")/.."
source scripts/common.sh
scripts/install-deps.sh linux-desktop
cmake --preset dev -B build/desktop -DMV_BUILD_TESTS=OFF >/dev/null
cmake --build build/desktop --target marrowvane_desktop_gtk3 marrowvane

work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
export HOME=$work XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run GDK_BACKEND=x11
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset MARROWVANE_DATA_DIR MARROWVANE_STORE_KEY
start_virtual_display "$work"
pids+=("$virtual_display_pid")

for name in "Alice Archer" "Bob Brennan" "Carol Chen"; do
  build/desktop/src/cli/marrowvane genpass >"$work/passphrase"
  build/desktop/src/cli/marrowvane ids add "$name" --passphrase-file "$work/passphrase"
done
rm -f "$work/passphrase"
build/desktop/src/ui/marrowvane-desktop >/dev/null 2>&1 &
pids+=($!)
main_window_shown() {
  main_window=$(xdotool search --onlyvisible --name '^Marrowvane$' 2>/dev/null | head -n 1)
  [ -n "$main_window" ]
}
wait_until 30 "the main window appears" main_window_shown
sleep 1  # the controls paint after the window is mapped

mkdir -p "$(dirname "$output")"
import -window "$main_window" "$output"
echo "Wrote $output"
