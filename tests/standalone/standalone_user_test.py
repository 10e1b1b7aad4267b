#!/usr/bin/env python3
"""The Standalone host tried as a user tries it, on the test run's virtual display, with the
real mouse and keyboard (xdotool): the window opens with the rack; the insert menu puts the
KRX-1 on a channel; a drag turns the drive knob and, linked, channel 2 follows; the preset
menu loads a factory preset and the knobs move to it; the arrows step through the presets;
the heart survives a restart; the logo menu opens About; the corner resizes the window and a
restart opens it at the new size.

What the clicks did is read back from the state the Standalone saves when its window is
closed, through standalone_state_reader, and from screenshots (imagemagick).

Usage: standalone_user_test.py <Standalone> <state reader> <resources folder> <shots folder>
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from user_session import SKIPPED, check, run, use_test_display, verdict, wait_for, xdotool  # noqa: E402

APP, STATE_READER, RESOURCES, SHOTS = sys.argv[1:5]
TITLE = "QV Ventrex Rack"
BASE_WIDTH, BASE_HEIGHT = 2100, 660
RACK_TOP = 59  # the rack editor's top inside the frame


def window_titled():
    """The id of the Standalone's window, if one is on the display."""
    # The walk through the window tree fails when a window goes meanwhile (the last run's, as
    # it closes): that is no answer, and the next look gives one.
    listing = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
    found = re.search(r"^\s+(0x[0-9a-f]+) \"" + TITLE + "\"", listing, re.M)
    return found.group(1) if found else None


class Standalone:
    """One run of the Standalone host with the test's own home folder."""

    def __init__(self, home, frame_width):
        """Starts the Standalone and waits until its window shows at the frame width expected
        and its picture stays the same: laid out and painted."""
        self.home = home
        environment = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"))
        self.log = open(os.path.join(home, "standalone.log"), "a")
        self.process = subprocess.Popen([APP], env=environment, stdout=self.log, stderr=subprocess.STDOUT)

        self.window = wait_for(window_titled)
        if self.window is None:
            raise RuntimeError("no window titled \"" + TITLE + "\" appeared")

        def sized():
            self.measure()
            return abs(self.frame_width - frame_width) <= 1

        wait_for(sized)
        self.settled_shot("settling")

    def measure(self):
        """Where the plug-in's frame lies on the screen: at the bottom of the window, centred
        between the window's borders, scaled by its width over 2100."""
        info = run("xwininfo", "-id", self.window)
        value = lambda name: int(re.search(name + r":\s+(-?\d+)", info).group(1))
        self.x, self.y = value("Absolute upper-left X"), value("Absolute upper-left Y")
        self.width, self.height = value("Width"), value("Height")
        self.border = 4  # JUCE's own border of a resizable window without a native title bar
        self.frame_width = self.width - 2 * self.border
        self.ratio = self.frame_width / BASE_WIDTH
        self.frame_height = int(BASE_HEIGHT * self.ratio)
        self.frame_x = self.x + self.border
        self.frame_y = self.y + self.height - self.border - self.frame_height

    def at(self, frame_x, frame_y):
        """The screen point of a point of the frame's base layout."""
        return (round(self.frame_x + frame_x * self.ratio), round(self.frame_y + frame_y * self.ratio))

    def in_rack(self, x, y):
        return self.at(x, y + RACK_TOP)

    def click(self, point, button=1):
        xdotool("mousemove", *point)
        xdotool("click", button)

    def click_until_changed(self, point, area, name):
        """Clicks and waits until the given area of the window shows something else."""
        before = crop(self.shot(name + "-before"), area, name + "-area-before")
        self.click(point)
        self.shot_once(name, lambda path: difference(crop(path, area, name + "-area"), before) > 0.01)

    def area(self, frame_x, frame_y, width, height):
        """An area of the frame's base layout, in the window's pixels."""
        left, top = self.at(frame_x, frame_y)
        right, bottom = self.at(frame_x + width, frame_y + height)
        return (left - self.x, top - self.y, right - left, bottom - top)

    def shot(self, name):
        path = os.path.join(SHOTS, name + ".png")
        run("import", "-window", "root", "-crop",
            f"{self.width}x{self.height}+{self.x}+{self.y}", "+repage", path)
        return path

    def settled_shot(self, name):
        """A picture of the window once two in a row are the same and show more than a blank
        window: whatever was under way (painting, a fade) is over."""
        previous = os.path.join(SHOTS, name + "-previous.png")
        shutil.copy(self.shot(name), previous)

        def settled():
            path = self.shot(name)
            same = difference(previous, path) == 0 and not blank(path)
            shutil.copy(path, previous)
            return same

        wait_for(settled)
        return os.path.join(SHOTS, name + ".png")

    def shot_once(self, name, condition):
        """A picture of the window once condition (given the picture) holds, however long the
        Standalone takes to get there; the last picture taken if it never does."""
        def taken():
            path = self.shot(name)
            return path if condition(path) else None

        return wait_for(taken) or os.path.join(SHOTS, name + ".png")

    def open_menu(self, point, name):
        """Clicks where a menu opens and waits until it shows: keys pressed before would go to
        the rack instead."""
        before = dark_pixels(self.shot(name + "-before"))
        self.click(point)
        self.shot_once(name, lambda path: dark_pixels(path) > before + 1000)

    def close(self):
        """Closes the window with its own close button, which saves the plug-in's state."""
        xdotool("mousemove", self.x + self.width - self.border - 15, self.y + self.border + 13)
        xdotool("click", 1)
        if not wait_for(lambda: self.process.poll() is not None):
            self.process.kill()
            raise RuntimeError("the close button did not close the Standalone")
        # The server takes its windows away after the program has gone; the next run must not
        # find them.
        if not wait_for(lambda: window_titled() is None):
            raise RuntimeError("the closed Standalone's window stayed")
        self.log.close()

    def state(self):
        settings = os.path.join(self.home, "config", TITLE + ".settings")
        if not os.path.exists(settings):
            settings = os.path.join(self.home, ".config", TITLE + ".settings")
        lines = run(STATE_READER, settings).splitlines()
        values = {}
        for line in lines:
            key, _, value = line.partition(" ")
            if key == "presetName":
                values[key] = value
            elif value:  # phase elements of old presets come without a value
                values[key] = float(value)
        return values


def crop(path, area, name):
    x, y, w, h = area
    out = os.path.join(SHOTS, name + ".png")
    run("convert", path, "-crop", f"{w}x{h}+{x}+{y}", "+repage", out)
    return out


def difference(first, second):
    """Mean absolute difference of two pictures of one size, 0 to 1."""
    result = subprocess.run(["compare", "-metric", "MAE", first, second, "null:"],
                            capture_output=True, text=True)
    return float(re.search(r"\(([0-9.e-]+)\)", result.stderr).group(1))


def blank(path):
    """Whether a picture is one flat colour, as a window not painted yet."""
    deviation = run("convert", path, "-colorspace", "Gray", "-format", "%[fx:standard_deviation]", "info:")
    return float(deviation) < 0.01


def dark_pixels(path):
    """How many pixels of a picture have the menus' background colour, #222222."""
    count = run("convert", path, "-fill", "black", "+opaque", "#222222", "-fill", "white", "-opaque", "#222222",
                "-format", "%[fx:int(mean*w*h+0.5)]", "info:")
    return int(count)


def resized(picture, size, name):
    out = os.path.join(SHOTS, name + ".png")
    run("convert", os.path.join(RESOURCES, "images", picture), "-resize", f"{size[0]}x{size[1]}!", out)
    return out


def face_shown(app, shot, channel):
    """Which unit's face a channel strip shows: "KRX-1" or "Ostrine", whichever picture is nearer."""
    left, top = app.in_rack(53, 82 + 241 * (channel - 1))
    right, bottom = app.in_rack(53 + 1995, 82 + 241 * channel)
    area = (left - app.x, top - app.y, right - left, bottom - top)
    strip = crop(shot, area, f"strip{channel}")
    krx = resized(f"KRX BG{channel}.png", area[2:], f"krx{channel}")
    ostrine = resized(f"Ostrine BG{channel}.png", area[2:], f"ostrine{channel}")
    return "KRX-1" if difference(strip, krx) < difference(strip, ostrine) else "Ostrine"


def heart_is_solid(app, shot):
    """Whether the preset bar's heart is the filled, red one."""
    left, top = app.at(852, 18)
    right, bottom = app.at(852 + 35, 18 + 23)
    heart = crop(shot, (left - app.x, top - app.y, right - left, bottom - top), "heart")
    red = run("convert", heart, "-fx", "r > 0.7 && g < 0.6 && b < 0.6 ? 1 : 0", "-format", "%[fx:mean]", "info:")
    return float(red) > 0.05


def favourites_file(home):
    for folder, _, files in os.walk(home):
        if "FavouritePresets.qv" in files:
            return open(os.path.join(folder, "FavouritePresets.qv")).read()
    return ""


def preset_values(file_name):
    root = ElementTree.parse(os.path.join(RESOURCES, "presets", file_name)).getroot()
    return {p.get("id"): float(p.get("value")) for p in root.iter("PARAM") if p.get("value") is not None}


# The KRX-1 knobs of channel 1 and 2 (rack coordinates, channel 1).
KRX_KNOBS = {"preamp": (351, 170, 89, 84), "buzz": (489, 169, 87, 83), "punch": (625, 169, 87, 83),
             "crunch": (762, 169, 87, 83), "drive": (898, 169, 85, 83), "low": (1029, 169, 90, 83),
             "high": (1163, 169, 93, 83), "level": (1292, 169, 101, 83), "mix": (1428, 169, 101, 83)}


def knob_area(app, stem, channel):
    x, y, w, h = KRX_KNOBS[stem]
    left, top = app.in_rack(x, y + 241 * (channel - 1))
    right, bottom = app.in_rack(x + w, y + h + 241 * (channel - 1))
    # Inside the knob only, clear of its edges' rounding.
    return (left - app.x + 2, top - app.y + 2, right - left - 4, bottom - top - 4)


def main():
    if not use_test_display():
        print("SKIP: no display: run through scripts/test.sh, which hands one over in VENTREX_TEST_DISPLAY")
        return SKIPPED
    os.makedirs(SHOTS, exist_ok=True)
    home = tempfile.mkdtemp()
    os.makedirs(os.path.join(home, "config"))
    try:
        # --- First run: units, a drag and linking ---------------------------------------
        app = Standalone(home, 840)
        shot = app.shot_once("01-opened", lambda path: face_shown(app, path, 1) == face_shown(app, path, 2) == "Ostrine")
        check(abs(app.frame_width - 840) <= 1, f"the window opens at ratio 0.4 ({app.frame_width} wide)")
        check(face_shown(app, shot, 1) == "Ostrine" and face_shown(app, shot, 2) == "Ostrine",
              "the rack opens with the Ostrine on both channels")

        for channel, y in ((1, 206), (2, 449)):
            app.open_menu(app.in_rack(28, y), f"02-insert-menu-{channel}")
            xdotool("key", "Down")
            xdotool("key", "Return")
            shot = app.shot_once(f"02-krx1-on-channel-{channel}",
                                 lambda path: face_shown(app, path, channel) == "KRX-1")
            check(face_shown(app, shot, channel) == "KRX-1",
                  f"choosing KRX-1 in channel {channel}'s insert menu shows the KRX-1 face")

        # Drag the channel-1 drive knob up by 50 pixels of the screen: at the ratio 0.4 that is
        # 125 pixels of the knob's own, a fifth of its range.
        drive2 = knob_area(app, "drive", 2)
        unlinked = crop(app.shot("03-before-drag"), drive2, "drive2-before")
        xdotool("mousemove", *app.in_rack(940, 210))
        xdotool("mousedown", 1)
        for _ in range(5):
            xdotool("mousemove_relative", "--", 0, -10)
        xdotool("mouseup", 1)
        # The next poll of the editor links channel 2: its knob turns too.
        app.shot_once("03-drive-dragged",
                      lambda path: difference(crop(path, drive2, "drive2-after"), unlinked) > 0.01)
        app.close()

        state = app.state()
        check(state["amp1"] == 0 and state["amp2"] == 0, "both channels run the KRX-1")
        check(abs(state["drive1"] - 0.2) < 0.01, f"the drag moved \"drive1\" to 0.2 ({state['drive1']:.4f})")
        check(state["ampLink"] == 1 and abs(state["drive2"] - state["drive1"]) < 1e-6,
              f"linked, channel 2 follows: \"drive2\" is {state['drive2']:.4f}")

        # --- Second run: presets, heart, About, resizing ---------------------------------
        app = Standalone(home, 840)
        check(abs(app.frame_width - 840) <= 1, "the window reopens at its size")
        before = app.shot_once("04-before-preset",
                               lambda path: face_shown(app, path, 1) == face_shown(app, path, 2) == "KRX-1")

        # Preset menu: the "Factory" submenu (third entry), its sixth item, "Rusted Iron".
        app.open_menu(app.at(1050, 29), "05-preset-menu")
        for key in ["Down", "Down", "Down", "Right"] + ["Down"] * 5 + ["Return"]:
            xdotool("key", key)
        # Every knob whose value the preset changes (from the defaults, and the drive at 0.2 as
        # the first run left it) shows another frame; the others stay as they were.
        expected = preset_values("Rusted Iron.preset")

        def knobs(after):
            for stem in KRX_KNOBS:
                for channel in (1, 2):
                    area = knob_area(app, stem, channel)
                    moved = difference(crop(before, area, "knob-before"), crop(after, area, "knob-after")) > 0.01
                    should_move = abs(expected[f"{stem}{channel}"] - (0.2 if stem == "drive" else
                                      {"preamp": -0.02431255, "level": 1, "mix": 1}.get(stem, 0))) > 0.02
                    yield stem, channel, moved, should_move

        after = app.shot_once("05-rusted-iron-loaded",
                              lambda path: all(moved == should for _, _, moved, should in knobs(path)))
        for stem, channel, moved, should_move in knobs(after):
            check(moved == should_move, f"the {stem}{channel} knob {'moves' if should_move else 'stays'} with the preset")

        # Each arrow click shows another preset name before the next.
        name = app.area(905, 9, 200, 41)
        app.click_until_changed(app.at(1231, 41), name, "06-next-preset")  # next
        app.click_until_changed(app.at(1231, 41), name, "06-next-again")  # next again
        app.click_until_changed(app.at(1231, 18), name, "06-previous")  # previous
        check(not heart_is_solid(app, app.shot("07-before-heart")), "the heart is empty for a preset not yet liked")
        app.click(app.at(869, 29))  # the heart
        liked = app.shot_once("07-heart", lambda path: heart_is_solid(app, path))
        check(heart_is_solid(app, liked), "a click fills the heart")

        app.click_until_changed(app.at(109, 33), app.area(109, 96, 215, 210), "08-logo-menu")  # the logo
        app.click(app.at(183, 297))  # "About"
        middle = app.area(750, 200, 600, 300)
        about_shown = lambda path: difference(crop(path, middle, "about-middle"),
                                              crop(liked, middle, "rack-middle")) > 0.05
        about = app.shot_once("09-about", about_shown)
        check(about_shown(about), "the logo menu's About item puts the About panel over the rack")

        # The resize corner, dragged right and down, 210 pixels across.
        corner = (app.frame_x + app.frame_width - 4, app.frame_y + app.frame_height - 4)
        xdotool("mousemove", *corner)
        xdotool("mousedown", 1)
        for _ in range(6):
            xdotool("mousemove_relative", "--", 35, 11)
        xdotool("mouseup", 1)

        def widened():
            app.measure()
            return app.frame_width > 900

        wait_for(widened)
        resized_width = app.frame_width
        check(resized_width > 900, f"dragging the corner widens the window ({resized_width} wide)")
        app.close()

        state = app.state()
        check("Ventrex with Love" in favourites_file(home), "the favourites file holds the liked preset")
        stepped_to = preset_values("Ventrex with Love.preset")
        differing = [k for k, v in stepped_to.items() if k != "bypass" and abs(state.get(k, v) - v) > 1e-6]
        check(not differing, f"the plug-in's state is the preset the arrows stepped to (differing: {differing})")
        check(state["presetName"] == "Ventrex with Love",
              f"next, next, previous steps to the preset after \"Rusted Iron\" ({state['presetName']})")

        # --- Third run: what survived ----------------------------------------------------
        app = Standalone(home, resized_width)
        check(abs(app.frame_width - resized_width) <= 1,
              f"the window reopens at the new size ({app.frame_width} wide)")
        check(heart_is_solid(app, app.shot_once("10-reopened", lambda path: heart_is_solid(app, path))),
              "the heart is still filled after a restart")
        app.close()
    finally:
        shutil.rmtree(home, ignore_errors=True)
    return verdict()


if __name__ == "__main__":
    sys.exit(main())
