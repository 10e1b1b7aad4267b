#!/usr/bin/env bash
# Builds QV Ventrex Rack (Release) and installs the VST3 and LV2 bundles into
# ~/.vst3 and ~/.lv2. With --run, opens the Standalone host afterwards.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VENTREX_BUILD_DIR:-$root/build}"

"$root/scripts/compile.sh"

artefacts="$build/plugin/QVVentrexRack_artefacts/Release"
if [ -d "$artefacts/VST3" ]; then
  mkdir -p "$HOME/.vst3" "$HOME/.lv2"
  for bundle in "$artefacts"/VST3/*.vst3; do
    rm -rf "$HOME/.vst3/$(basename "$bundle")"
    cp -r "$bundle" "$HOME/.vst3/"
  done
  for bundle in "$artefacts"/LV2/*.lv2; do
    rm -rf "$HOME/.lv2/$(basename "$bundle")"
    cp -r "$bundle" "$HOME/.lv2/"
  done
  echo "Installed into $HOME/.vst3 and $HOME/.lv2"
fi

if [ "${1:-}" = "--run" ]; then
  exec "$artefacts/Standalone/QV Ventrex Rack"
fi
