#!/usr/bin/env bash
# The frame in a real window on the virtual display, driven with the real mouse (xdotool) as a
# user would: at ratio 0.4 and 2/3, plain and with the menu, About and the update notice open.
# Each picture is checked where the frame places its bands and panels; the pictures stay in the
# shots folder. Last, an update notice open at start must show the version as soon as the check
# answers, without anything else redrawing it.
set -euo pipefail
app="$1"
shots="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../common/find-window.sh"

export DISPLAY="${VENTREX_TEST_DISPLAY:-${DISPLAY:-}}"
if [ -z "$DISPLAY" ] || ! xdpyinfo >/dev/null 2>&1; then
  echo "SKIP: no display (VENTREX_TEST_DISPLAY)"
  exit 77
fi

work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
  return 0
}
trap cleanup EXIT
mkdir -p "$shots"
failures=0

# While a picture is tried (trial=1) a failed check is only noted.
trial=0
trial_failed=0
fail() {
  if [ "$trial" = 1 ]; then
    trial_failed=1
    return 0
  fi
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# A version server; sets port. With a release file the answer waits for that file.
port=""
start_server() {
  local portfile="$work/port-$RANDOM"
  python3 "$here/version-server.py" "$portfile" "$@" >/dev/null 2>&1 &
  pids+=($!)
  local deadline=$((SECONDS + patience))
  while [ ! -s "$portfile" ] && [ "$SECONDS" -lt "$deadline" ]; do
    sleep 0.05
  done
  port="$(cat "$portfile")"
}

# Starts the frame at a ratio with a home of its own; sets window, origin_x, origin_y.
ratio=""
window=""
origin_x=0
origin_y=0
start_frame() {
  local port="$1"
  ratio="$2"
  shift 2
  local home="$work/home-$RANDOM"
  mkdir -p "$home/config"
  HOME="$home" XDG_CONFIG_HOME="$home/config" \
    VENTREX_UPDATE_URL="http://127.0.0.1:$port/VentrexRackcurrentVersion.json" \
    "$app" --ratio "$ratio" "$@" >"$work/log" 2>&1 &
  frame_pid=$!
  pids+=("$frame_pid")
  window="$(find_window "QV Frame Test" "$work/log")"
  origin_x="$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { print $4 }')"
  origin_y="$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ { print $4 }')"
  xdotool mousemove 1910 1070
}

stop_frame() {
  kill "$frame_pid" 2>/dev/null || true
  wait "$frame_pid" 2>/dev/null || true
  # The server takes the window away after the program has gone; the next frame must not find
  # it.
  local deadline=$((SECONDS + patience))
  while xwininfo -id "$window" >/dev/null 2>&1 && [ "$SECONDS" -lt "$deadline" ]; do
    sleep 0.1
  done
}

# Frame coordinates (the 2100 x 660 layout) to window pixels.
scaled() { awk -v v="$1" -v r="$ratio" 'BEGIN { printf "%d", v * r }'; }

# shoot NAME CHECKS: photographs the window until the picture passes the checks (a function
# given the picture's name), however long a busy machine takes to paint, fade and answer; then
# runs the checks once more to report what still fails.
shoot() {
  local deadline=$((SECONDS + patience))
  while :; do
    import -window "$window" "$shots/$1.png"
    trial=1
    trial_failed=0
    "$2" "$1"
    trial=0
    if [ "$trial_failed" = 0 ] || [ "$SECONDS" -ge "$deadline" ]; then
      break
    fi
    sleep 0.2
  done
  "$2" "$1"
}

click() {
  xdotool mousemove $((origin_x + $(scaled "$1"))) $((origin_y + $(scaled "$2"))) click 1
}

# The colour at a frame position, "r g b" in 0..255.
pixel() {
  local x y
  x="$(scaled "$2")"
  y="$(scaled "$3")"
  convert "$shots/$1.png" -format "%[fx:int(255*p{$x,$y}.r+0.5)] %[fx:int(255*p{$x,$y}.g+0.5)] %[fx:int(255*p{$x,$y}.b+0.5)]" info:
}

# expect_colour picture what x y r g b tolerance
expect_colour() {
  local got
  got="$(pixel "$1" "$3" "$4")"
  read -r gr gg gb <<<"$got"
  if [ $((gr - $5)) -gt "$8" ] || [ $(($5 - gr)) -gt "$8" ] || [ $((gg - $6)) -gt "$8" ] ||
    [ $(($6 - gg)) -gt "$8" ] || [ $((gb - $7)) -gt "$8" ] || [ $(($7 - gb)) -gt "$8" ]; then
    fail "$1: $2 at ($3, $4) is ($got), expected ($5 $6 $7)"
  fi
}

# The brightest grey in a frame area (x y width height), 0..255.
brightest() {
  convert "$shots/$1.png" -crop "$(scaled "$4")x$(scaled "$5")+$(scaled "$2")+$(scaled "$3")" +repage \
    -colorspace Gray -format "%[fx:int(255*maxima)]" info:
}

# How many light pixels (text) an area holds.
light_pixels() {
  convert "$shots/$1.png" -crop "$(scaled "$4")x$(scaled "$5")+$(scaled "$2")+$(scaled "$3")" +repage \
    -colorspace Gray -threshold 50% -format "%[fx:int(mean*w*h+0.5)]" info:
}

expect_text() { # picture what x y width height
  local level
  level="$(brightest "$1" "$3" "$4" "$5" "$6")"
  [ "$level" -ge 120 ] || fail "$1: no text for $2 (brightest $level)"
}

# The test editor's colour, and the same under a panel: its 0x66 black dimming over the panel's
# own drop shadow (0x90 black of the dimming's alpha) leaves 0.47 of it.
editor_rgb=(46 74 98)
dimmed_rgb=(21 34 45)

# What each picture must show. Plain: header band, preset bar, rack, footer; the update icon
# beside the logo (a newer version is published).
plain_frame() {
  expect_colour "$1" "header band" 600 30 34 34 34 3
  expect_colour "$1" "preset bar" 1185 13 20 20 20 4
  expect_colour "$1" "rack" 1050 300 "${editor_rgb[@]}" 3
  expect_colour "$1" "footer band" 1000 640 34 34 34 3
  expect_text "$1" "the logo" 19 11 180 45
  expect_text "$1" "the update icon" 211 7 31 41
  expect_text "$1" "the preset name" 905 9 200 41
  expect_text "$1" "the footer logo" 1998 623 78 35
  expect_colour "$1" "the rack where the menu opens" 180 330 "${editor_rgb[@]}" 3
}

# The logo's menu under it: dark over the rack, three rows.
menu_open() {
  expect_colour "$1" "menu" 180 335 37 43 48 6
  expect_text "$1" "the update row" 109 96 215 42
  expect_text "$1" "the manual row" 109 180 215 42
  expect_text "$1" "the about row" 109 264 215 42
  expect_colour "$1" "the rack beside the menu" 500 300 "${editor_rgb[@]}" 3
}

# The About panel, and the menu closed.
about_open() {
  expect_colour "$1" "dimmed rack" 500 300 "${dimmed_rgb[@]}" 3
  expect_colour "$1" "dimmed rack where the menu was" 180 335 "${dimmed_rgb[@]}" 3
  expect_text "$1" "the product line" 900 425 300 22
  expect_text "$1" "the maker's logo in the title" 712 128 675 45
}

about_closed() {
  expect_colour "$1" "rack" 500 300 "${editor_rgb[@]}" 3
}

# The update notice, and no About panel.
notice_open() {
  expect_colour "$1" "dimmed rack" 500 300 "${dimmed_rgb[@]}" 3
  expect_colour "$1" "Update Now button" 995 400 250 243 227 8
  expect_text "$1" "the announcement" 800 280 500 20
  expect_text "$1" "the latest version" 800 318 500 20
  [ "$(light_pixels "$1" 1000 440 100 12)" -eq 0 ] || fail "$1: the About panel is still open"
}

scenario() {
  local r="$1" name="$2"
  start_frame "$port" "$r"

  local width height
  width="$(xwininfo -id "$window" | awk '/Width:/ { print $2 }')"
  height="$(xwininfo -id "$window" | awk '/Height:/ { print $2 }')"
  [ "$width" = "$(scaled 2100)" ] && [ "$height" = "$(scaled 660)" ] ||
    fail "ratio $r: window ${width}x${height}, expected $(scaled 2100)x$(scaled 660)"

  shoot "frame-$name" plain_frame

  # The logo opens the menu under it.
  click 100 30
  shoot "frame-menu-$name" menu_open

  # "About" opens the About panel and closes the menu.
  click 150 285
  shoot "frame-about-$name" about_open

  # The close button hides it; the update icon opens the notice.
  click 1358 133
  shoot "frame-about-closed-$name" about_closed
  click 226 27
  shoot "frame-update-$name" notice_open

  stop_frame
}

start_server '{"linux":"1.0.2","mac":"1.0.2","win":"1.0.2"}'
scenario 0.4 0.4
scenario 0.6666667 0.67

# The notice opens with the frame while the check waits for its answer; when the answer comes
# the version line grows by the version, with the mouse still.
notice_waiting() {
  expect_colour "$1" "Update Now button" 995 400 250 243 227 8
  expect_text "$1" "the announcement" 800 280 500 20
}
notice_answered() {
  [ "$(light_pixels "$1" 700 316 700 22)" -gt $((before + 20)) ] ||
    fail "the open update notice did not show the version when it arrived"
}
release="$work/release"
start_server '{"linux":"1.0.2"}' "$release"
start_frame "$port" 0.6666667 --notify
shoot frame-notice-waiting notice_waiting
before="$(light_pixels frame-notice-waiting 700 316 700 22)"
touch "$release"
shoot frame-notice-answered notice_answered
after="$(light_pixels frame-notice-answered 700 316 700 22)"
echo "latest-version line: $before light pixels before the answer, $after after"
stop_frame

[ "$failures" -eq 0 ] || exit 1
echo "PASS: pictures in $shots"
