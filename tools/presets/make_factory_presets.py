#!/usr/bin/env python3
"""Writes the 73 factory preset files and their resource list from voicings.py.

    make_factory_presets.py [output folder]      (default: resources/presets)
    make_factory_presets.py --check [folder]     exit 1 when the folder differs

The files carry the text the plug-in's XML writer produces for a parameter state:
declaration, empty line, root attributes wrapped after 60 characters, one PARAM line
per parameter, LF line ends. Values are the ones the parameter tree stores, i.e. a
knob position passed through the single-precision range arithmetic and then printed
as the state's writer prints a double (16 significant digits, trailing zeros dropped).
"""

import math
import re
import struct
import sys
from fractions import Fraction
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import voicings  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
DEFAULT_OUT = ROOT / "resources" / "presets"


def f32(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


def fused32(a, b, c):
    # a * b + c rounded once, as the plug-in's target compilers contract it.
    return f32(float(Fraction(a) * Fraction(b) + Fraction(c)))


FINE_STEP = f32(1e-17)
GAIN_END = f32(10.0**0.6)


def stored_knob(value, start, end, step=FINE_STEP):
    """The value the parameter tree holds after a knob is turned to `value`."""
    if not start <= value <= end:
        raise ValueError(f"{value} outside {start}..{end}")
    start, end = f32(start), f32(end)
    proportion = f32(f32(f32(value) - start) / f32(end - start))
    raw = fused32(f32(end - start), proportion, start)
    steps = math.floor(f32(f32(f32(raw - start) / step) + 0.5))
    snapped = fused32(step, steps, start)
    return start if snapped <= start else min(snapped, end)


def stored_gain(value):
    if not 0.0 <= value <= GAIN_END:
        raise ValueError(f"gain {value} outside 0..{GAIN_END}")
    steps = math.floor(f32(f32(f32(value) / f32(0.001)) + 0.5))
    return min(fused32(f32(0.001), steps, 0.0), GAIN_END)


def value_text(number):
    """A double as the state's XML writer prints it: whole numbers keep ".0"; others a
    fixed count of decimals by magnitude (16 significant digits) with trailing zeros
    dropped; magnitudes of at least 1e6 or at most 1e-5 in exponent form, 15 decimals,
    without trailing zeros or exponent padding."""
    magnitude = abs(number)
    if magnitude >= 1e6 or magnitude <= 1e-5:
        return shortened(f"{number:.15e}")
    if number == int(number):
        return f"{number:.1f}"
    if magnitude < 1.0:
        exponent = math.floor(math.log10(magnitude))
        decimals = 15 - max(exponent, -5)
    else:
        decimals = 15 - math.floor(math.log10(magnitude))
    return shortened(f"{number:.{decimals}f}")


def shortened(text):
    """Drops trailing zeros after the point (keeping one digit) and a zero or padded
    exponent: "0.5000" -> "0.5", "1.500e-08" -> "1.5e-8", "0.000e+00" -> "0.0"."""
    mantissa, _, exponent = text.partition("e")
    whole, _, fraction = mantissa.partition(".")
    fraction = fraction.rstrip("0") or "0"
    digits = exponent.lstrip("+-").lstrip("0")
    exponent = ("e" + ("-" if exponent.startswith("-") else "") + digits) if digits else ""
    return f"{whole}.{fraction}{exponent}"


# Default values as a fresh parameter tree stores them.
CENTRE = "-3.191809128111345e-8"
FULL = "0.9999999403953552"
CHANNEL_DEFAULTS = {
    "preamp": "-0.02431255206465721", "buzz": CENTRE, "punch": CENTRE, "crunch": "0.0", "drive": "0.0",
    "low": CENTRE, "high": CENTRE, "level": FULL, "mix": FULL, "phase": "0.0", "bypass": "1.0",
    "sideSelector": "1.0", "presenceDrive": "0.1315030753612518", "amplifierDrive": "0.1769967675209045",
    "midBoostI": "1.0", "midBoostII": "1.0", "lowDrive": "1.0", "cleanAmp": "0.0", "brightSwitch": "0.0",
    "vintageTube": "0.0", "speakerEdge": "1.0", "closeMiking": "0.0", "highOstrine": "1.0",
    "output": "0.532", "mixOstrine": "1.0", "phaseOstrine": "0.0", "bypassOstrine": "1.0",
}
KRX_IDS = ["preamp", "buzz", "punch", "crunch", "drive", "low", "high", "level", "mix", "phase", "bypass"]
OSTRINE_IDS = ["sideSelector", "presenceDrive", "amplifierDrive", "midBoostI", "midBoostII", "lowDrive",
               "cleanAmp", "brightSwitch", "vintageTube", "speakerEdge", "closeMiking", "highOstrine",
               "output", "mixOstrine", "phaseOstrine", "bypassOstrine"]
PHASE_IDS = ["phase1", "phase2", "phaseOstrine1", "phaseOstrine2"]

# Voicing-table key -> (parameter stem, kind); kinds: bipolar, unipolar, switch, tone.
KRX_KEYS = {
    "pre": ("preamp", "bipolar"), "buzz": ("buzz", "bipolar"), "punch": ("punch", "bipolar"),
    "crunch": ("crunch", "unipolar"), "drive": ("drive", "unipolar"), "low": ("low", "bipolar"),
    "high": ("high", "bipolar"), "level": ("level", "unipolar"), "mix": ("mix", "unipolar"),
}
OSTRINE_KEYS = {
    "tone": ("sideSelector", "tone"), "presence": ("presenceDrive", "unipolar"),
    "drive": ("amplifierDrive", "unipolar"), "midI": ("midBoostI", "switch"), "midII": ("midBoostII", "switch"),
    "lowDrive": ("lowDrive", "switch"), "clean": ("cleanAmp", "switch"), "bright": ("brightSwitch", "switch"),
    "vintage": ("vintageTube", "switch"), "edge": ("speakerEdge", "switch"), "closeMic": ("closeMiking", "switch"),
    "high": ("highOstrine", "unipolar"), "out": ("output", "unipolar"), "mix": ("mixOstrine", "unipolar"),
}


def encode(kind, value):
    if kind == "bipolar":
        return value_text(stored_knob(value, -1.0, 1.0))
    if kind == "unipolar":
        return value_text(stored_knob(value, 0.0, 1.0))
    allowed = (0, 1, 2) if kind == "tone" else (0, 1)
    if value not in allowed:
        raise ValueError(f"{kind} value {value} not one of {allowed}")
    return value_text(float(value))


def apply_unit(values, block, keys, channel):
    for key, setting in block.items():
        if key not in keys:
            raise KeyError(f"unknown control {key!r}")
        stem, kind = keys[key]
        values[f"{stem}{channel}"] = encode(kind, setting)


def preset_values(preset):
    values = {"input": "1.0", "output": "1.0", "midSide": "0.0", "ampLink": "1.0", "bypass": "0.0"}
    for channel in (1, 2):
        for stem in KRX_IDS + OSTRINE_IDS:
            values[f"{stem}{channel}"] = CHANNEL_DEFAULTS[stem]
    if preset.get("defaults"):
        values["amp1"], values["amp2"] = (value_text(float(a)) for a in preset["amp"])
        return values

    for channel, unit in zip((1, 2), preset["amp"]):
        values[f"amp{channel}"] = value_text(float(unit))
        krx = preset.get(f"krx{channel}", preset.get("krx"))
        ostrine = preset.get(f"ostrine{channel}", preset.get("ostrine"))
        selected = krx if unit == voicings.KRX else ostrine
        if selected is None:
            raise ValueError(f"{preset['title']}: channel {channel} has no settings for its unit")
        if unit == voicings.KRX:
            apply_unit(values, krx, KRX_KEYS, channel)
        else:
            apply_unit(values, ostrine, OSTRINE_KEYS, channel)
    values["midSide"] = value_text(float(preset.get("midSide", 0)))
    values["ampLink"] = value_text(float(preset.get("link", 1)))
    for gain in ("input", "output"):
        if gain in preset:
            values[gain] = value_text(stored_gain(preset[gain]))
    return values


def element_order(layout):
    ids = ["input", "output", "amp1", "amp2", "midSide", "ampLink", "bypass"]
    ids += [f"{stem}{ch}" for ch in (1, 2) for stem in KRX_IDS + OSTRINE_IDS]
    if layout == voicings.NUMBERED:
        core = sorted(i for i in ids if i not in PHASE_IDS + ["input", "output"])
        return core + ["input", "output"] + PHASE_IDS
    without_phase = [i for i in ids if i not in PHASE_IDS]
    if layout == voicings.SORTED:
        return sorted(without_phase)
    if layout == voicings.IO_LAST:
        return sorted(i for i in without_phase if i not in ("input", "output")) + ["input", "output"]
    raise ValueError(f"unknown layout {layout}")


def preset_text(preset):
    title = preset["title"]
    if re.search(r"[^A-Za-z0-9 _+\-]", title):
        raise ValueError(f"title {title!r} would need escaping")
    values = preset_values(preset)
    layout = preset["layout"]
    valueless = set(preset.get("valueless", ()))
    if layout == voicings.NUMBERED:
        valueless |= set(PHASE_IDS)

    lines = ['<?xml version="1.0" encoding="UTF-8"?>', ""]
    attributes = [("presetName", title), ("companyName", "Quovane"), ("pluginName", "QVVentrexRack"),
                  ("version", "1.0.0")]
    tag, line_length = "<Parameters", 0
    for name, value in attributes:
        if line_length > 60:
            lines.append(tag)
            tag, line_length = " " * len("<Parameters"), 0
        written = f' {name}="{value}"'
        tag += written
        line_length += len(written)
    lines.append(tag + ">")
    for param in element_order(layout):
        if param in valueless:
            lines.append(f'  <PARAM id="{param}"/>')
        else:
            lines.append(f'  <PARAM id="{param}" value="{values[param]}"/>')
    lines.append("</Parameters>")
    return "\n".join(lines) + "\n"


def file_name(preset):
    return preset.get("file", preset["title"]) + ".preset"


def resource_list():
    lines = [
        "# Generated by tools/presets/make_factory_presets.py: the factory preset files in the",
        "# order of the plug-in's resource table, after its images. Append, never reorder.",
        "set(VENTREX_FACTORY_PRESET_FILES",
    ]
    lines += [f'    "${{CMAKE_CURRENT_LIST_DIR}}/{file_name(voicings.PRESETS[i])}"' for i in voicings.RESOURCE_ORDER]
    lines[-1] += ")"
    return "\n".join(lines) + "\n"


def outputs():
    if sorted(voicings.RESOURCE_ORDER) != list(range(len(voicings.PRESETS))):
        raise ValueError("resource order must name every preset once")
    files = {file_name(p): preset_text(p) for p in voicings.PRESETS}
    if len(files) != len(voicings.PRESETS):
        raise ValueError("two presets share a file name")
    files["FactoryPresetFiles.cmake"] = resource_list()
    return files


def main(argv):
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    folder = Path(args[0]) if args else DEFAULT_OUT
    files = outputs()
    if check:
        stale = [n for n, t in files.items() if not (folder / n).is_file() or (folder / n).read_text() != t]
        extra = [p.name for p in folder.glob("*.preset") if p.name not in files]
        for name in stale:
            print(f"differs from the voicing table: {name}")
        for name in extra:
            print(f"not in the voicing table: {name}")
        return 1 if stale or extra else 0
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.glob("*.preset"):
        if old.name not in files:
            old.unlink()
    for name, text in files.items():
        (folder / name).write_text(text, newline="\n")
    print(f"wrote {len(files) - 1} presets to {folder}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
