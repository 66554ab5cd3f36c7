#!/usr/bin/env bash
# Makes docs/screenshot.png, the picture at the top of README.md: starts the
# editor (build/bin/lumvek, built beforehand) with examples/demo.lvk6 in
# English on a virtual X display with fresh settings, waits for its window and
# grabs it. Run it again whenever the editor's look changes.
# Usage: tools/screenshot.sh [OUT.png]   (as root it installs the X tools it needs)
set -euo pipefail
cd "$(dirname "$0")/.."
OUT="${1:-docs/screenshot.png}"
NEEDED=(xvfb xdotool x11-apps imagemagick)
MISSING=()
for package in "${NEEDED[@]}"; do
  dpkg -s "$package" >/dev/null 2>&1 || MISSING+=("$package")
done
if [ "${#MISSING[@]}" -gt 0 ]; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${MISSING[@]}" >/dev/null
fi
[ -x build/bin/lumvek ] || { echo "build/bin/lumvek is missing: run ./run.sh or scripts/build.sh first" >&2; exit 1; }

WORK="$(mktemp -d)"
DISPLAY_NUMBER=97
while [ -e "/tmp/.X${DISPLAY_NUMBER}-lock" ]; do DISPLAY_NUMBER=$((DISPLAY_NUMBER + 1)); done
export DISPLAY=":${DISPLAY_NUMBER}"
Xvfb "$DISPLAY" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
cleanup() {
  [ -n "${EDITOR_PID:-}" ] && kill "$EDITOR_PID" 2>/dev/null || true
  kill "$XVFB" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT
sleep 1

# Fresh settings, so that the picture shows the default layout and colours.
mkdir -p "$WORK/config" "$WORK/data"
XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data" HOME="$WORK" LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 \
  build/bin/lumvek examples/demo.lvk6 >"$WORK/log" 2>&1 &
EDITOR_PID=$!
WINDOW="$(timeout 30 xdotool search --sync --onlyvisible --name "Lumvek" | head -n 1)"
# On a 1600 × 1000 screen a window never placed before fills it exactly.
sleep 3
xwd -silent -id "$WINDOW" | convert xwd:- -strip "$OUT"
echo "wrote $OUT"
