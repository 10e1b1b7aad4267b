"""What the tests share that drive a program on the test run's virtual display as a user does,
with the real mouse and keyboard (xdotool): the display, waiting for what the program does on its
own, the checks and their verdict."""

import os
import subprocess
import time

SKIPPED = 77  # the tests' SKIP_RETURN_CODE in CTest

# How long a test waits for something the program does on its own (a window, a menu, a picture
# showing what it should) before it gives up: far beyond what any of them takes on a busy
# machine, so that it only ends a hung program.
PATIENCE = 60

failures = []


def use_test_display():
    """The test run hands its virtual display over in VENTREX_TEST_DISPLAY (CTest starts the test
    without DISPLAY); by hand the test runs on DISPLAY. Empty when there is none: the test skips,
    as every test that needs a display does."""
    os.environ["DISPLAY"] = os.environ.get("VENTREX_TEST_DISPLAY", "") or os.environ.get("DISPLAY", "")
    return os.environ["DISPLAY"]


def wait_for(condition, patience=PATIENCE):
    """Calls condition until it gives a true value or the patience runs out; returns its last
    value."""
    deadline = time.monotonic() + patience
    while True:
        result = condition()
        if result or time.monotonic() > deadline:
            return result
        time.sleep(0.1)


def check(condition, text):
    print(("PASS " if condition else "FAIL ") + text, flush=True)
    if not condition:
        failures.append(text)
    return condition


def verdict():
    """The test's exit code once every check has run."""
    if failures:
        print(f"{len(failures)} checks failed")
        return 1
    print("every check passed")
    return 0


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def xdotool(*arguments):
    run("xdotool", *[str(a) for a in arguments])
    time.sleep(0.15)
