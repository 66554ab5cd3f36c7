#!/usr/bin/env bash
# Installs what is missing, builds into build/ and starts Lumvek with FILE
# (default: examples/demo.lvk6).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
FILE="${1:-examples/demo.lvk6}"
if [ -x build/bin/lumvek ]; then
  exec build/bin/lumvek "$FILE"
fi
exec build/bin/lumvek-cli info "$FILE"
