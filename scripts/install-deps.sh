#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, only when missing.
set -euo pipefail
PACKAGES=(cmake ninja-build g++ ccache pkg-config
          libgtest-dev libgmock-dev
          clang-14 libclang-rt-14-dev
          gerbv zlib1g-dev nodejs
          libboost-dev  # Boost.Geometry's rtree in the design rule check
          jq            # reads the command-line tool's JSON in the tests
          qt6-base-dev libgl-dev fonts-dejavu-core
          qt6-svg-dev   # draws the program's SVG icons at the screen's resolution
          librsvg2-bin  # rsvg-convert: the application icon's PNGs (scripts/app-icons.sh)
          qt6-translations-l10n  # Qt's own buttons and file dialogs in German and French
          locales
          # the installed launcher and document type are checked as a desktop sees them
          desktop-file-utils libxml2-utils shared-mime-info xdg-utils
          libfile-mimeinfo-perl)  # mimetype: how xdg-mime reads the MIME database without a desktop
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Debian's npm, unless the installed nodejs brings its own (which Debian's
# package would conflict with).
command -v npm >/dev/null 2>&1 || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests run parts of the program under the German and French locales (the
# program's languages other than English), whose decimal separator is a comma.
for locale in de_DE fr_FR; do
  if ! locale -a 2>/dev/null | grep -qx "${locale}.utf8"; then
    echo "Generating the locale ${locale}.UTF-8"
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO localedef -i "$locale" -c -f UTF-8 "${locale}.UTF-8"
  fi
done

# tracespace, the Gerber and drill readers of two generations that the tests
# use as oracles beside gerbv, from the npm registry into build/node-tools at
# the versions locked in tests/support/nodetools; only when that lock changed
# or nothing is installed yet.
LOCKED=tests/support/nodetools
NODE_TOOLS=build/node-tools
cd "$(dirname "$0")/.."
if ! cmp -s "$LOCKED/package-lock.json" "$NODE_TOOLS/package-lock.json" || [ ! -d "$NODE_TOOLS/node_modules" ]; then
  echo "Installing the test readers into $NODE_TOOLS"
  mkdir -p "$NODE_TOOLS"
  cp "$LOCKED/package.json" "$LOCKED/package-lock.json" "$NODE_TOOLS/"
  npm ci --prefix "$NODE_TOOLS" --no-audit --no-fund --loglevel=error >/dev/null
fi
