#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, only when missing.
set -euo pipefail
PACKAGES=(cmake ninja-build g++ ccache pkg-config
          libgtest-dev libgmock-dev
          clang-14 libclang-rt-14-dev
          gerbv zlib1g-dev
          qt6-base-dev libgl-dev fonts-dejavu-core
          qt6-translations-l10n  # Qt's own buttons and file dialogs in German and French
          locales)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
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
