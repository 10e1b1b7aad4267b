#!/usr/bin/env bash
# Builds everything (Release) and runs every test. Tests labelled "display"
# run under a virtual X server that this script starts itself; all others run
# without a display, as a plug-in does inside a headless host.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VENTREX_BUILD_DIR:-$root/build}"

"$root/scripts/setup.sh"

export CCACHE_SLOPPINESS=time_macros
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --parallel "$(nproc)"

# Processors made by the tests check for updates; keep that check on this machine.
export VENTREX_UPDATE_URL="${VENTREX_UPDATE_URL:-http://127.0.0.1:9/VentrexRackcurrentVersion.json}"

status=0
env -u DISPLAY -u WAYLAND_DISPLAY \
  ctest --test-dir "$build" --parallel "$(nproc)" --output-on-failure --label-exclude display "$@" || status=$?

if ctest --test-dir "$build" --show-only=json-v1 --label-regex display | grep -q '"name"'; then
  xvfb-run -a -s "-screen 0 1920x1080x24" \
    ctest --test-dir "$build" --parallel "$(nproc)" --output-on-failure --label-regex display "$@" || status=$?
fi

exit $status
