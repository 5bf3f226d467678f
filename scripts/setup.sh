#!/bin/sh
# Installs every Debian 12 package the build, the programs and the tests need.
# Safe to run again: apt-get skips what is already installed, and nothing is
# asked of apt when every package is present.
set -eu

PACKAGES="
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libsqlite3-dev qt6-svg-dev qt6-translations-l10n
  libgl-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev
  libzxing-dev libzint-dev
  libjpeg62-turbo-dev libgif-dev libcups2-dev
  mdbtools-dev libfreexl-dev libshp-dev libxml2-dev
  pxlib-dev python3-xlwt
  fonts-nanum fonts-liberation2 fonts-dejavu-core
  qt6-multimedia-dev libxcb1-dev
  xvfb xauth x11-utils xdotool imagemagick
  poppler-utils
"

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing="$missing $p"
  fi
done

if [ -z "$missing" ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  SUDO=""
else
  SUDO="sudo"
fi

export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
# shellcheck disable=SC2086
$SUDO apt-get install -y -q --no-install-recommends $missing
