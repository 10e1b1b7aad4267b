# Sourced by the tests that show a program's window on the virtual display.

# How long such a test waits for something a program does on its own (a window appearing, a
# picture showing what it should) before it gives up: far beyond what any of them takes on a
# busy machine, so that it only ends a hung program.
patience=60

# find_window TITLE LOG: waits for a window with that title and prints its id; when none
# appears, shows the program's log and fails.
find_window() {
  local found="" deadline=$((SECONDS + patience))
  while [ "$SECONDS" -lt "$deadline" ]; do
    # The walk through the window tree fails when a window goes meanwhile: look again.
    found="$(xwininfo -root -tree 2>/dev/null | awk -v title="\"$1\"" 'index($0, title) { print $1; exit }')" || true
    [ -n "$found" ] && break
    sleep 0.1
  done
  if [ -z "$found" ]; then
    echo "FAIL: no window titled \"$1\" appeared" >&2
    cat "$2" >&2
    return 1
  fi
  echo "$found"
}
