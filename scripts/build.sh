#!/usr/bin/env bash
# Configures (once) and builds incrementally into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
EXTRA=()
[ "${CI:-}" = "true" ] && EXTRA+=(-DLUMVEK_WERROR=ON)
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja "${EXTRA[@]}"
fi
cmake --build build --parallel "$(nproc)"
