#!/usr/bin/env bash
# Runs the benchmarks and prints, for each NAME/marrowvane beside NAME/openssl,
# the speed ratio (the reference's time divided by ours: above 1 is faster).
# Usage: scripts/bench.sh PATH-TO-mv_bench [benchmark flags...]
set -euo pipefail
bench=${1:?usage: bench.sh PATH-TO-mv_bench [flags]}
shift
out=$(mktemp)
trap 'rm -f "$out"' EXIT

"$bench" --benchmark_out="$out" --benchmark_out_format=json "$@"
echo
echo "Ratios to OpenSSL (reference time / our time):"
jq -r '
  [.benchmarks[] | select(.run_type == "iteration") | {name, time: .real_time}]
  | map({pair: (.name | sub("/(marrowvane|openssl)$"; "")), side: (.name | capture("/(?<s>marrowvane|openssl)$").s), time})
  | group_by(.pair)[]
  | select(length == 2)
  | (map(select(.side == "openssl"))[0].time / map(select(.side == "marrowvane"))[0].time) as $ratio
  | "  \(.[0].pair): \($ratio * 100 | round / 100)x"' "$out"
