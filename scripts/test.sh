#!/usr/bin/env bash
# Builds everything (Release) and runs every test. Tests that need a display get
# a virtual X server that this script starts itself. The tests of hand-overs between
# threads are built once more with ThreadSanitizer (Debug, in build-tsan) and run there too.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VENTREX_BUILD_DIR:-$root/build}"
tsan_build="${VENTREX_TSAN_BUILD_DIR:-$root/build-tsan}"

"$root/scripts/compile.sh"

# Only the thread tests, the LV2 wrapper's tests and what they link (the plug-in's shared code):
# no plug-in formats.
# VENTREX_TSAN_VALIDATOR=1 adds the validator and the bundles it loads (some minutes more
# to build from scratch).
export CCACHE_SLOPPINESS=time_macros CCACHE_BASEDIR="$root"
cmake -S "$root" -B "$tsan_build" -DCMAKE_BUILD_TYPE=Debug -DVENTREX_SANITIZE=thread \
  -DVENTREX_BUILD_BENCHMARKS=OFF -DVENTREX_BUILD_TOOLS=OFF >/dev/null
tsan_targets=(thread_tests lv2_client_tests)
tsan_exclude='^validator\.'
if [ "${VENTREX_TSAN_VALIDATOR:-0}" = 1 ]; then
  tsan_targets+=(ventrex_validator)
  tsan_exclude='^$'
fi
cmake --build "$tsan_build" --target "${tsan_targets[@]}" --parallel "$(nproc)"

# One virtual X server for the run. Only tests that need a display pick it up (from
# VENTREX_TEST_DISPLAY); everything else runs without one, as inside a headless host.
xvfb-run -a -s "-screen 0 1920x1080x24" env --chdir="$root" bash -c '
  set -e
  export VENTREX_TEST_DISPLAY="$DISPLAY"
  unset DISPLAY WAYLAND_DISPLAY
  build="$0" tsan_build="$1" tsan_exclude="$2"
  shift 2
  ctest --test-dir "$build" --parallel "$(nproc)" --output-on-failure "$@"
  ctest --test-dir "$tsan_build" --label-regex tsan --exclude-regex "$tsan_exclude" --parallel "$(nproc)" \
    --output-on-failure "$@"' \
  "$build" "$tsan_build" "$tsan_exclude" "$@"
