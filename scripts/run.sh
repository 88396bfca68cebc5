#!/usr/bin/env bash
# Installs what is missing, builds the desktop program for Windows and starts
# it under Wine on this display. Without a display it says so and runs the
# command-line tool's demo instead.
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

scripts/install-deps.sh desktop
build_preset windows --target marrowvane_desktop marrowvane mv_program_data
# Without these overrides a new Wine prefix would offer to install Mono and Gecko.
export WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
echo "Starting build/windows/program/marrowvane.exe under Wine (its data files lie beside it)."
exec wine build/windows/program/marrowvane.exe
