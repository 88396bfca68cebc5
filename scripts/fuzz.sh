#!/usr/bin/env bash
# Builds the fuzz targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for the given number of seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
seconds=${1:-60}

build_preset fuzz --target fuzz_targets

# fuzz TARGET: runs TARGET for the seconds given, its output in its log.
fuzz() {
  local name corpus seeds=()
  name=$(basename "$1")
  corpus=build/fuzz/corpus/$name
  mkdir -p "$corpus"
  [ -d fuzz/seeds/"$name" ] && seeds=(fuzz/seeds/"$name")
  "$1" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix=build/fuzz/ "$corpus" "${seeds[@]}" >"build/fuzz/$name.log" 2>&1
}

# Each target is one process with its own corpus and log: as many run at once
# as the machine has cores, and each still gets its seconds of a whole core.
targets=(build/fuzz/fuzz/*_fuzz)
at_once=$(nproc)
statuses=()
for ((first = 0; first < ${#targets[@]}; first += at_once)); do
  pids=()
  for target in "${targets[@]:first:at_once}"; do
    fuzz "$target" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do
    status=0
    wait "$pid" || status=$?
    statuses+=("$status")
  done
done

failed=()
for index in "${!targets[@]}"; do
  name=$(basename "${targets[index]}")
  echo "== $name for ${seconds}s"
  if [ "${statuses[index]}" = 0 ]; then
    tail -n 4 "build/fuzz/$name.log"
  else
    tail -n 60 "build/fuzz/$name.log"
    failed+=("$name")
  fi
done
[ ${#failed[@]} -eq 0 ] || fail "${failed[*]} failed; the input that failed is saved in build/fuzz/"
