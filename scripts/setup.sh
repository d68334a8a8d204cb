#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, when any is missing.
# Quiet when everything is there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  libwxgtk3.2-dev libcairo2-dev
  clang libclang-rt-14-dev
  wx-common
  xvfb xauth x11-utils libx11-dev poppler-utils xdg-utils openbox
  libfreetype-dev hershey-fonts-data fonts-ipaexfont-mincho fonts-ipaexfont-gothic fonts-dejavu-core
  fonts-liberation2
  libcups2-dev cups-daemon
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "These packages are missing; install them as root:" >&2
  echo "  apt-get install ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q >/dev/null
apt-get install -y -q --no-install-recommends "${missing[@]}" >/dev/null
