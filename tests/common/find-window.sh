# Sourced by the tests that show a program's window on the virtual display.
# find_window TITLE LOG: waits up to 15 s for a window with that title and prints its id; when
# none appears, shows the program's log and fails.
find_window() {
  local found=""
  for _ in $(seq 1 150); do
    found="$(xwininfo -root -tree 2>/dev/null | awk -v title="\"$1\"" 'index($0, title) { print $1; exit }')"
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
