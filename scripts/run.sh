#!/usr/bin/env bash
# Installs what is missing, builds the tool and runs its demo.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build
cmake --preset dev -DMV_BUILD_TESTS=OFF >/dev/null
cmake --build --preset dev --target marrowvane
scripts/demo.sh build/dev/src/cli/marrowvane
