#!/usr/bin/env bash
# Installs what building, running and testing need on Debian 12, as root.
# Does nothing when everything is there already.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libwxgtk3.2-dev libexpat1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  # Only the expression benchmark's comparison column uses it.
  libmuparser-dev
  # The window tests measure labels in the toolkit's sans-serif font, which
  # is DejaVu Sans where it is installed.
  xvfb xauth fonts-dejavu-core fonts-liberation locales
  # xdpyinfo: the run command checks that a display answers.
  x11-utils
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# A comma-decimal locale, for the test that numbers as text ignore the locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
