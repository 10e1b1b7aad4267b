#!/usr/bin/env bash
# Runs the host checks of ventrex-in-ardour.lua on one built bundle (VST3 or LV2) in
# Ardour 7 with a home folder of its own, so neither the user's plug-ins nor settings take
# part. Succeeds only when the script reports that every check passed.
set -euo pipefail
format="$1"
bundle="$2"
script="$3"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config"
mkdir -p "$XDG_CONFIG_HOME"
export VENTREX_FORMAT="$format" VENTREX_PLUGIN_FOLDER="$(dirname "$bundle")" VENTREX_SESSION="$work/session"

if [ "$format" = VST3 ]; then
  LD_LIBRARY_PATH=/usr/lib/ardour7 /usr/lib/ardour7/ardour-vst3-scanner "$bundle" >"$work/scan.log" 2>&1 ||
    { cat "$work/scan.log"; exit 1; }
else
  export LV2_PATH="$(dirname "$bundle")"
fi

ardour7-lua "$script" >"$work/ardour.log" 2>&1 || true
grep -E "^(CHECK|LEVEL|RESULT)" "$work/ardour.log" || { cat "$work/ardour.log"; exit 1; }
grep -q "^RESULT every check passed" "$work/ardour.log"
