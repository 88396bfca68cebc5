#!/usr/bin/env bash
# Cross-builds the tool and its tests for Windows x86-64 with mingw-w64 and
# runs the tests under Wine, in a fresh Wine prefix on a virtual display that
# are both removed afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh windows

cmake --preset windows >/dev/null
cmake --build --preset windows

work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
display=99
while [ -e /tmp/.X11-unix/X$display ] || [ -e /tmp/.X$display-lock ]; do display=$((display + 1)); done
Xvfb :$display -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() {
  wineserver -k 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$display ] && break; sleep 0.1; done
export DISPLAY=:$display

# A persistent server first, and wineboot's output away from the tests:
# otherwise Wine's services inherit the first program's output and every
# test waits for them.
mkdir -p "$WINEPREFIX"
wineserver -p
wineboot -i >"$work/wineboot.log" 2>&1
# The tests on the virtual desktop (real notepad, the pointer, the mouse hook)
# run one at a time, and first: after the many short processes of the other
# tests, each new window took Wine some ten seconds more. A fresh Wine desktop
# sometimes needs many seconds before it passes input on, so a test that
# fails gets two more tries; only a fault that repeats fails the run.
ctest --preset windows --label-regex desktop --repeat until-pass:3 "$@"
ctest --preset windows --parallel 2 --label-exclude desktop "$@"
