#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the unit
# tests (the GTK 3 backend's on virtual displays of their own), the same
# again with AddressSanitizer and UndefinedBehaviorSanitizer, the tests built
# for Windows and run under Wine, the release archives (made
# twice, and the zip's program started in a fresh Wine prefix), the fuzz
# targets for a bounded time, and the benchmarks (ratios only; speed is
# never a pass/fail test).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
scripts/install-deps.sh test
scripts/install-deps.sh linux-desktop
scripts/install-deps.sh capture-programs

# The native tests are processes of their own with their own folders: as many
# at once as the machine has cores, up to eight (MV_TEST_JOBS sets another
# number, for a machine shared with other work).
cores=$(nproc)
native_jobs=${MV_TEST_JOBS:-$((cores < 8 ? cores : 8))}

build_preset ci
ctest --preset ci --parallel "$native_jobs" --label-exclude linux_capture
# The capture scenarios drive real programs that start and settle in their
# own time; under load one of them has missed its 20 s once (Claws Mail's
# composer, in a run of all of them at once beside the Wine tests, and in
# none of the runs after), so a scenario that fails gets one more try, and
# only a fault that repeats fails the run.
ctest --preset ci --parallel "$native_jobs" --label-regex linux_capture --repeat until-pass:2

build_preset sanitize
ctest --preset sanitize --parallel "$native_jobs"

scripts/test-windows.sh
scripts/test-release.sh

scripts/fuzz.sh "${MV_FUZZ_SECONDS:-60}"
scripts/bench.sh build/ci/bench/mv_bench --benchmark_min_time=0.2
