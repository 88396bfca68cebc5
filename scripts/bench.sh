#!/usr/bin/env bash
# Runs the benchmarks and prints, for each NAME/marrowvane beside NAME/openssl
# (and NAME/libgcrypt where there is one), the speed ratio to each reference:
# the reference's time divided by ours, above 1 is faster. With repetitions,
# the ratio of the medians and, in brackets, the lowest and highest ratio of
# the same repetition.
# Usage: scripts/bench.sh PATH-TO-mv_bench [benchmark flags...]
set -euo pipefail
source "$(dirname "$0")/common.sh"
bench=${1:?usage: bench.sh PATH-TO-mv_bench [flags]}
shift
out=$(mktemp)
trap 'rm -f "$out"' EXIT

"$bench" --benchmark_out="$out" --benchmark_out_format=json "$@"
echo
echo "Ratios (reference time / our time):"
jq -r '
  def round2: . * 100 | round / 100;
  [.benchmarks[] | select(.run_type == "iteration")
   | {name, time: .real_time, repetition: (.repetition_index // 0),
      pair: (.name | sub("/(marrowvane|openssl|libgcrypt)$"; "")),
      side: (.name | capture("/(?<s>marrowvane|openssl|libgcrypt)$").s)}]
  | group_by(.pair)[]
  | . as $runs
  | ($runs | map(select(.side == "marrowvane"))) as $ours
  | select($ours | length > 0)
  | [ ("openssl", "libgcrypt") as $reference
      | ($runs | map(select(.side == $reference))) as $theirs
      | select($theirs | length > 0)
      | [ $ours[] as $o | $theirs[] | select(.repetition == $o.repetition) | .time / $o.time ] as $ratios
      | select($ratios | length > 0)
      | ($ratios | sort) as $sorted
      | "\($sorted[($sorted | length - 1) / 2 | floor] | round2)x \($reference)"
        + (if ($sorted | length) > 1 then " [\($sorted[0] | round2)-\($sorted[-1] | round2)]" else "" end) ]
  | select(length > 0)
  | "  \($runs[0].pair): \(join(", "))"' "$out"
