#!/usr/bin/env bash
# Installs the Debian packages the project builds with, when any is missing, and generates the
# locale with a decimal comma that the tests switch to (they check that numbers and dates
# ignore the process locale). The tests rasterise PDF pages with poppler-utils' pdftoppm.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qtbase5-dev
  libboost-dev libboost-filesystem-dev libboost-system-dev libboost-regex-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  hershey-fonts-data fonts-dejavu-core
  tcl8.6 locales poppler-utils
)
test_locale="de_DE.UTF-8 UTF-8"

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
fi

# locale -a lists the generated locale as de_DE.utf8.
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  if ! grep -qx "$test_locale" /etc/locale.gen 2>/dev/null; then
    echo "$test_locale" | $sudo tee -a /etc/locale.gen >/dev/null
  fi
  $sudo locale-gen
fi
