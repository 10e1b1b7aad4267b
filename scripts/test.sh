#!/usr/bin/env bash
# Builds everything (Release) and runs every test. Tests that need a display get
# a virtual X server that this script starts itself.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VENTREX_BUILD_DIR:-$root/build}"

"$root/scripts/compile.sh"

# One virtual X server for the run. Only tests that need a display pick it up (from
# VENTREX_TEST_DISPLAY); everything else runs without one, as inside a headless host.
xvfb-run -a -s "-screen 0 1920x1080x24" env --chdir="$root" bash -c '
  export VENTREX_TEST_DISPLAY="$DISPLAY"
  unset DISPLAY WAYLAND_DISPLAY
  exec ctest --test-dir "$0" --parallel "$(nproc)" --output-on-failure "$@"' "$build" "$@"
