#!/usr/bin/env bash
# Opens the Standalone host on the current display, waits for its window and checks a
# screenshot of it: the window has a sensible size, is drawn (not one flat colour) and the
# program keeps running while shown.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../common/find-window.sh"
app="$1"
shots="$2"

work="$(mktemp -d)"
pid=""
cleanup() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  rm -rf "$work"
  return 0
}
trap cleanup EXIT

# The test run hands its virtual display over in VENTREX_TEST_DISPLAY.
export DISPLAY="${VENTREX_TEST_DISPLAY:-${DISPLAY:-}}"
export HOME="$work" XDG_CONFIG_HOME="$work/config"
"$app" > "$work/log" 2>&1 &
pid=$!

window="$(find_window "QV Ventrex Rack" "$work/log")"

sleep 1.5 # let it paint
mkdir -p "$shots"
shot="$shots/standalone.png"
import -window "$window" "$shot"

width="$(identify -format "%w" "$shot")"
height="$(identify -format "%h" "$shot")"
spread="$(convert "$shot" -colorspace Gray -format "%[fx:standard_deviation]" info:)"
echo "window $window: ${width}x${height}, grey spread $spread, picture in $shot"

kill -0 "$pid" || { echo "FAIL: the Standalone host stopped while shown"; cat "$work/log"; exit 1; }
[ "$width" -ge 300 ] && [ "$height" -ge 200 ] || { echo "FAIL: window too small"; exit 1; }
awk -v s="$spread" 'BEGIN { exit !(s > 0.02) }' || { echo "FAIL: the window is one flat colour"; exit 1; }
echo "PASS"
exit 0
