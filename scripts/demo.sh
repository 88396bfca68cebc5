#!/usr/bin/env bash
# Shows the tool at work in a temporary data folder: a passphrase store with
# two identifications, a sample text encrypted for one of them, and the block
# decrypted again by trying every stored passphrase.
# Usage: scripts/demo.sh PATH-TO-marrowvane
set -euo pipefail
tool=${1:?usage: demo.sh PATH-TO-marrowvane}
source "$(dirname "$0")/common.sh"

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
marrowvane() { "$tool" "$@" --data-dir "$data"; }
printf 'Dear Bob,\nthe meeting moves to Tuesday, 10:00 at the café.\n\nAlice\n' >"$data/sample.txt"

echo "== A new store with two identifications"
printf 'correct horse battery staple\n' | marrowvane ids add Bob
printf 'a different mutual passphrase\n' | marrowvane ids add Carol
marrowvane ids
echo "== The sample text"
cat "$data/sample.txt"
echo "== Encrypted for Bob"
marrowvane encrypt --to Bob --id Bob "$data/sample.txt" | tee "$data/block.txt"
echo "== Decrypted by trying every stored passphrase"
marrowvane decrypt "$data/block.txt" | tee "$data/decrypted.txt"

cmp -s "$data/sample.txt" "$data/decrypted.txt" || fail "the decrypted text differs from the sample"
for file in source.mvd encrypted.mvd; do
  [ ! -e "$data/$file" ] || fail "the tool wrote the working file $file"
done
echo "== The round trip gave the sample back; nothing of it was written to the data folder."
