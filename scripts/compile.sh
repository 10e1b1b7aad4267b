#!/usr/bin/env bash
# Installs what the build needs and builds everything (Release) into the build folder
# ($VENTREX_BUILD_DIR, or build/). Shared by the build and the test command.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VENTREX_BUILD_DIR:-$root/build}"

"$root/scripts/setup.sh"

# Paths inside the checkout are hashed relative to it, so other checkouts share the cache.
export CCACHE_SLOPPINESS=time_macros CCACHE_BASEDIR="$root"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --parallel "$(nproc)"
