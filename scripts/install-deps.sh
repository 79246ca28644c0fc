#!/usr/bin/env bash
# Installs the Debian 12 packages that building and testing Norvik need; only
# what is missing, non-interactively, with sudo when not root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format
  clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-translations-l10n libgl-dev xvfb xauth openbox x11-utils xdotool
  libzip-dev libpugixml-dev nlohmann-json3-dev
  python3 python3-docx libreoffice-writer-nogui poppler-utils
  libfreetype-dev zlib1g-dev fonts-dejavu-core fonts-liberation fonts-liberation2
  g++-mingw-w64-x86-64 wine wine64
  dpkg-dev desktop-file-utils libxml2-utils shared-mime-info
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -q
# With recommends: LibreOffice, Wine and Qt rely on some of them (fonts, the
# Qt platform plugins) and this is how the suite was checked.
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
