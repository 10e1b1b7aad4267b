#!/usr/bin/env bash
# Fails when a built binary needs an X11 library (Xlib, XCB, their extensions) to load, directly
# or through another library: a host on a machine without X (a render node, a container) could
# not load it. JUCE loads those at run time, once a window opens; the plug-in's own code must too.
set -euo pipefail
binary="$1"

# Every library the loader would map for it, however deep.
closure="$(ldd "$binary")"
grep -q 'libc\.so' <<<"$closure" || { echo "ldd listed nothing for $binary:"; echo "$closure"; exit 1; }

if x11="$(grep -E 'lib(X|xcb)[^ ]*\.so' <<<"$closure")"; then
  echo "$binary needs X11 libraries to load:"
  echo "$x11"
  echo "its own NEEDED entries:"
  readelf -d "$binary" | grep NEEDED
  exit 1
fi
echo "$binary loads without X11"
