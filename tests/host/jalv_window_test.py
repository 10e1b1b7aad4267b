#!/usr/bin/env python3
"""The LV2's window in a real host, jalv (GTK 3, through suil), on the test run's virtual display
with a dummy JACK server, tried as a user tries it with the real mouse and keyboard (xdotool):

- after a click on BYPASS in the plug-in's window, the host's Ctrl+S opens jalv's save dialog;
- the plug-in's resize corner makes the window larger, then smaller again, and the size the
  corner gave is the one stored for the next window.

Usage: jalv_window_test.py <LV2 bundle>
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from user_session import SKIPPED, check, use_test_display, verdict, wait_for, xdotool  # noqa: E402

BUNDLE = sys.argv[1]
URI = "https://quovane.com/plugins/ventrex-rack"
TITLE = "QV Ventrex Rack"
BASE_WIDTH = 2100
# What comes in answer to a key or a drag comes within this, or not without another event.
ANSWER = 5


def windows():
    """Every window on the display with its name, size and place on the screen, in tree order
    with its depth."""
    found = []
    # The walk through the window tree fails when a window goes meanwhile: no answer then.
    listing = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
    for line in listing.splitlines():
        match = re.match(r"^(\s+)(0x[0-9a-f]+) (\"[^\"]*\"|\(has no name\)).*?\s(\d+)x(\d+)[+-]-?\d+[+-]-?\d+\s+\+(-?\d+)\+(-?\d+)",
                         line)
        if match:
            indent, window, name, width, height, x, y = match.groups()
            found.append((len(indent), window, name.strip('"'), int(width), int(height), int(x), int(y)))
    return found


def plugin_window():
    """The plug-in's own window (x, y, width, height on the screen): the one inside jalv's window
    "QV Ventrex Rack" that has no window inside it."""
    listing = windows()
    for index, (depth, _, name, *_rest) in enumerate(listing):
        if name == TITLE:
            inside = []
            for entry in listing[index + 1:]:
                if entry[0] <= depth:
                    break
                inside.append(entry)
            deepest = max(inside, key=lambda entry: entry[0], default=None)
            if deepest is not None:
                return deepest[5], deepest[6], deepest[3], deepest[4]
    return None


def named_window(name):
    return any(entry[2] == name for entry in windows())


def stored_width(home):
    for folder, _, files in os.walk(home):
        for file in files:
            if file.endswith(".settings"):
                found = re.search(r'name="sizeRatio" val="([0-9.e-]+)"', open(os.path.join(folder, file)).read())
                if found:
                    return float(found.group(1)) * BASE_WIDTH
    return None


def drag(start, dx, dy):
    xdotool("mousemove", *start)
    xdotool("mousedown", 1)
    for _ in range(5):
        xdotool("mousemove_relative", "--", dx // 5, dy // 5)
    xdotool("mouseup", 1)


def main():
    display = use_test_display()
    if not display:
        print("SKIP: no display: run through scripts/test.sh, which hands one over in VENTREX_TEST_DISPLAY")
        return SKIPPED
    home = tempfile.mkdtemp()
    server = f"ventrex-{os.getpid()}"
    environment = dict(os.environ, DISPLAY=display, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                       LV2_PATH=os.path.dirname(BUNDLE), JACK_DEFAULT_SERVER=server,
                       JACK_NO_AUDIO_RESERVATION="1", JACK_NO_START_SERVER="1")
    log = open(os.path.join(home, "jalv.log"), "w+")
    jack = subprocess.Popen(["jackd", "-n", server, "-d", "dummy", "-r", "48000", "-p", "256"], env=environment,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    jalv = None
    try:
        # jalv gives up when the server is not there yet: it is started again until its window shows.
        def started():
            nonlocal jalv
            if jalv is None or jalv.poll() is not None:
                jalv = subprocess.Popen(["jalv.gtk3", URI], env=environment, stdout=log, stderr=subprocess.STDOUT)
                time.sleep(0.5)
            bounds = plugin_window()
            return bounds is not None and bounds[2] == 840

        if not check(wait_for(started), "jalv shows the plug-in's window at its first size, 840 wide"):
            return 1
        x, y, width, height = plugin_window()

        # Keys: a click on BYPASS, then the host's Ctrl+S.
        xdotool("mousemove", x + 70, y + 41)
        xdotool("click", 1)
        xdotool("key", "ctrl+s")
        check(wait_for(lambda: named_window("Save State"), ANSWER),
              "after a click on BYPASS, Ctrl+S opens jalv's save dialog")
        xdotool("key", "Escape")
        wait_for(lambda: not named_window("Save State"))

        # Size: the corner out, then back in.
        drag((x + width - 5, y + height - 5), 200, 60)
        grown = wait_for(lambda: (plugin_window() or (0, 0, 0, 0))[2] > 1000 and plugin_window(), ANSWER)
        check(bool(grown), f"the corner dragged out widens the window ({plugin_window()})")
        if grown:
            x, y, width, height = grown
            drag((x + width - 5, y + height - 5), -300, -95)
            shrunk = wait_for(lambda: (plugin_window() or (0, 0, 2000, 0))[2] < 800 and plugin_window(), ANSWER)
            check(bool(shrunk), f"the corner dragged back narrows the window again ({plugin_window()})")
            if shrunk:
                check(wait_for(lambda: abs((stored_width(home) or 0) - shrunk[2]) < 0.5, ANSWER),
                      f"the width stored is the one the corner gave ({stored_width(home)} for {shrunk[2]})")
        log.seek(0)
        warnings = [line for line in log if "reported min size" in line]
        check(not warnings, f"suil hears of no smallest size above the natural one ({warnings[:1]})")
    finally:
        if jalv is not None and jalv.poll() is None:
            jalv.send_signal(signal.SIGTERM)
            try:
                jalv.wait(10)
            except subprocess.TimeoutExpired:
                jalv.kill()
        jack.terminate()
        jack.wait()
        log.close()
        shutil.rmtree(home, ignore_errors=True)
    return verdict()


if __name__ == "__main__":
    sys.exit(main())
