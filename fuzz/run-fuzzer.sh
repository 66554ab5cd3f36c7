#!/usr/bin/env bash
# Fuzzes longer than the ctest run does, keeping the corpus it grows in
# fuzz/corpus-run/ (ignored by git) from one run to the next.
#
#   fuzz/run-fuzzer.sh [SECONDS [LIBFUZZER-FLAGS...]]
#
# SECONDS defaults to 600. Extra flags go to libFuzzer, e.g. -jobs=2 -workers=2
# for two processes. Needs a build in build/ (scripts/build.sh). Inputs that
# crash are written to fuzz/corpus-run/artifacts/; rerun one with
#   build/fuzz-build/bin/fuzz_document fuzz/corpus-run/artifacts/crash-...
set -euo pipefail
cd "$(dirname "$0")/.."
DURATION="${1:-600}"
shift || true
FUZZER=build/fuzz-build/bin/fuzz_document
if [ ! -x "$FUZZER" ] || [ ! -x build/bin/lumvek-make-seeds ]; then
  echo "$FUZZER or build/bin/lumvek-make-seeds is missing: build first (scripts/build.sh)" >&2
  exit 1
fi
CORPUS=fuzz/corpus-run/fuzz_document
mkdir -p "$CORPUS" fuzz/corpus-run/artifacts
build/bin/lumvek-make-seeds fuzz/corpus-run/seeds >/dev/null
# New inputs go into the first folder; the seeds folder is only read.
exec "$FUZZER" -max_total_time="$DURATION" -timeout=30 -print_final_stats=1 \
  -artifact_prefix=fuzz/corpus-run/artifacts/ "$@" "$CORPUS" fuzz/corpus-run/seeds
