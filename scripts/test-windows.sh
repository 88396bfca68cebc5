#!/usr/bin/env bash
# Cross-builds the tool and its tests for Windows x86-64 with mingw-w64 and
# runs the tests under Wine, in a fresh Wine prefix on a virtual display that
# are both removed afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
scripts/install-deps.sh windows

build_preset windows

source scripts/wine-env.sh
# The scenarios of the real program leave pictures of its windows here.
export MV_SCREENSHOT_DIR=${MV_SCREENSHOT_DIR:-$PWD/build/windows/screenshots}
work=$(mktemp -d)
cleanup() {
  stop_wine_desktop
  rm -rf "$work"
}
trap cleanup EXIT
start_wine_desktop "$work"

# The tests on the virtual desktop (real notepad, the pointer, the mouse hook)
# run one at a time, and first: after the many short processes of the other
# tests, each new window took Wine some ten seconds more. A fresh Wine desktop
# sometimes needs many seconds before it passes input on, so a test that
# fails gets two more tries; only a fault that repeats fails the run.
ctest --preset windows --label-regex desktop --repeat until-pass:3 "$@"
# The rest get one more try too: under load Wine has failed to start a test
# program at all (one test of 333 reported failed after 0.01 s, less than
# Wine needs to start any program; it then passed ten runs out of ten).
ctest --preset windows --parallel 2 --label-exclude desktop --repeat until-pass:2 "$@"
