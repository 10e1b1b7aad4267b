#!/usr/bin/env bash
# Builds everything (Release) and runs every test. Tests that need a display
# run under a virtual X server that this script starts itself.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VENTREX_BUILD_DIR:-$root/build}"

"$root/scripts/setup.sh"

export CCACHE_SLOPPINESS=time_macros
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --parallel "$(nproc)"

xvfb-run -a -s "-screen 0 1920x1080x24" \
  ctest --test-dir "$build" --parallel "$(nproc)" --output-on-failure "$@"
