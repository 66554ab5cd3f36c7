#!/usr/bin/env bash
# Fuzzes longer than the ctest run does, keeping the corpus it grows in
# fuzz/corpus-run/ (ignored by git) from one run to the next.
#
#   fuzz/run-fuzzer.sh [TARGET [SECONDS [LIBFUZZER-FLAGS...]]]
#
# TARGET is fuzz_document (default), fuzz_textexchange or fuzz_inifile; SECONDS defaults to
# 600. Extra flags go to libFuzzer, e.g. -jobs=2 -workers=2 for two processes.
# Needs a build in build/ (scripts/build.sh). Inputs that crash are written to
# fuzz/corpus-run/artifacts/; rerun one with
#   build/fuzz-build/bin/TARGET fuzz/corpus-run/artifacts/crash-...
set -euo pipefail
cd "$(dirname "$0")/.."
TARGET="${1:-fuzz_document}"
shift || true
DURATION="${1:-600}"
shift || true
FUZZER=build/fuzz-build/bin/$TARGET
if [ ! -x "$FUZZER" ]; then
  echo "$FUZZER is missing: build first (scripts/build.sh)" >&2
  exit 1
fi
CORPUS=fuzz/corpus-run/$TARGET
mkdir -p "$CORPUS" fuzz/corpus-run/artifacts
case "$TARGET" in
  fuzz_document)
    SEEDS=fuzz/corpus-run/seeds
    build/bin/lumvek-make-seeds "$SEEDS" >/dev/null ;;
  fuzz_textexchange)
    SEEDS=fuzz/seeds/textexchange ;;
  fuzz_inifile)
    SEEDS=fuzz/seeds/inifile ;;
  *)
    echo "unknown fuzz target $TARGET" >&2
    exit 1 ;;
esac
# New inputs go into the first folder; the seeds folder is only read.
exec "$FUZZER" -max_total_time="$DURATION" -timeout=30 -print_final_stats=1 \
  -artifact_prefix=fuzz/corpus-run/artifacts/ "$@" "$CORPUS" "$SEEDS"
