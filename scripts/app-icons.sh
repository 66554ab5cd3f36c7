#!/usr/bin/env bash
# Makes the application icon's freedesktop copies from its drawing
# resources/icons/lumvek.svg: the scalable SVG and the 16..256 pixel PNGs
# under resources/icons/app/hicolor/, which the program compiles in and the
# installation copies to share/icons/hicolor/. Run it after changing the
# drawing and commit the results (rsvg-convert: Debian's librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../resources/icons"
mkdir -p app/hicolor/scalable/apps
cp lumvek.svg app/hicolor/scalable/apps/lumvek.svg
for size in 16 32 48 64 128 256; do
  mkdir -p "app/hicolor/${size}x${size}/apps"
  rsvg-convert -w "$size" -h "$size" lumvek.svg -o "app/hicolor/${size}x${size}/apps/lumvek.png"
done
