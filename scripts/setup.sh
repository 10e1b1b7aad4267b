#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the benchmarks need.
# Does nothing when all of them are already present.
set -euo pipefail

packages=(
  # build
  cmake g++ make pkg-config ccache juce-modules-source juce-tools python3
  libcurl4-gnutls-dev libcurl3-gnutls ca-certificates
  libflac-dev libvorbis-dev libogg-dev zlib1g-dev libpng-dev libjpeg-dev
  # headers of the XCB the editor's requests on a host's windows use on JUCE's Xlib connection
  # (the plug-in loads the libraries at run time, once a window opens)
  libxcb1-dev libx11-xcb-dev
  # two channels side by side in the amp units
  libxsimd-dev
  # embedded fonts
  fonts-inter
  # tests and benchmarks
  libgtest-dev libbenchmark-dev
  # pictures and headless display
  xvfb xauth x11-utils imagemagick fonts-dejavu-core xdotool
  # real hosts
  ardour jalv jackd2
  # our own validator: a plug-in host on Xlib
  libx11-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
