#!/usr/bin/env bash
# Installs what is missing, builds the desktop program and starts it on this
# display: the Linux program marrowvane-desktop, or with --wine the Windows
# program under Wine. Without a display it says so and runs the command-line
# tool's demo instead.
# Usage: scripts/run.sh [--wine]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

if [ -z "${DISPLAY:-}" ]; then
  echo "No display (DISPLAY is not set), so the desktop program cannot be shown:"
  echo "running the command-line tool's demo instead."
  scripts/install-deps.sh build
  # A folder of its own, so that the test build's settings stay as they are.
  cmake --preset dev -B build/tool -DMV_BUILD_TESTS=OFF >/dev/null
  cmake --build build/tool --target marrowvane
  exec scripts/demo.sh build/tool/src/cli/marrowvane
fi

if [ "${1:-}" != --wine ]; then
  scripts/install-deps.sh linux-desktop
  cmake --preset dev -B build/desktop -DMV_BUILD_TESTS=OFF >/dev/null
  cmake --build build/desktop --target marrowvane_desktop_gtk3
  echo "Starting build/desktop/src/ui/marrowvane-desktop (its data folder is the command-line tool's)."
  exec build/desktop/src/ui/marrowvane-desktop
fi

scripts/install-deps.sh desktop
build_preset windows --target marrowvane_desktop marrowvane mv_program_data
# Without these overrides a new Wine prefix would offer to install Mono and Gecko.
export WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
echo "Starting build/windows/program/marrowvane.exe under Wine (its data files lie beside it)."
exec wine build/windows/program/marrowvane.exe
