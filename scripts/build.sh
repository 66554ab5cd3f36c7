#!/usr/bin/env bash
# Configures (once) and builds incrementally into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
# Paths inside the tree are hashed relative to it, so that another clone of
# the repository (a CI work folder) reuses what ccache already compiled.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
EXTRA=()
[ "${CI:-}" = "true" ] && EXTRA+=(-DLUMVEK_WERROR=ON)
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja "${EXTRA[@]}"
fi
cmake --build build --parallel "$(nproc)"
