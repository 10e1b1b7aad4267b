"""Voicing table of the 73 factory presets, in factory index order.

Each entry names its title, its element layout and the settings that differ from a
fresh instance. Knob values are written as a player reads them off the face: bipolar
KRX-1 knobs from -1 to 1 with 0 at twelve o'clock, the other knobs from 0 to 1, switches
0 or 1. Rack In and Rack Out are linear gains (1.0 = 0 dB, 2.0 = +6 dB); a Rack Out
trim is written in dB, as its read-out shows it.

Tone selector ("tone"): 0 Bass, 1 Normal, 2 Lead.

A unit block given as "krx"/"ostrine" applies to both channels; "krx1"/"krx2" and
"ostrine1"/"ostrine2" set one channel each. Only the unit a channel selects sounds;
the other unit's controls stay at their defaults.

Gain staging (a -12 dBFS guitar): KRX-1 starts to break up with Pre-Amp near 0 and
Drive at 0; Ostrine breaks up above Amplifier Drive 0.1 unless Clean Amp is on.

Levels: with its instrument's DI peaking at -6 dBFS (a guitar, or a bass for Sub Furnace
and the "Bass" folder) every voiced preset sounds at about -13.5 LUFS, and no peak comes
closer than 2.5 dB to full scale. Rack Out trims each voicing there in 0.5 dB steps; a
driven voicing within 1 dB of it keeps Rack Out at 0 dB. Clean voicings, with their
higher crest, need more Rack Out than driven ones for the same loudness. The two default
presets keep every control at its default and are not trimmed.
"""


def decibels(gain_db):
    """A Rack gain set in dB."""
    return 10.0 ** (gain_db / 20.0)


# Element layouts of the embedded texts.
NUMBERED = "numbered"  # 55 sorted, then input, output, then the four phase ids without value
SORTED = "sorted"  # 57 sorted by id throughout
IO_LAST = "ioLast"  # 57 sorted by id, input and output last

KRX = 0
OSTRINE = 1

PRESETS = [
    # 0, 1: every parameter at its default; only the unit differs.
    dict(title="Ostrine Default", layout=IO_LAST, amp=(OSTRINE, OSTRINE), defaults=True),
    dict(title="KRX Default", layout=IO_LAST, amp=(KRX, KRX), defaults=True),
    # 2 to 11: "Factory".
    dict(
        title="Broken PA",
        layout=IO_LAST,
        amp=(KRX, OSTRINE),
        output=decibels(4.0),
        # A blown horn speaker: no lows, a honking mid peak, torn edges.
        krx=dict(pre=0.45, buzz=-1.0, punch=0.85, crunch=0.8, drive=0.7, low=-1.0, high=-0.6, level=1.0),
        ostrine=dict(tone=2, presence=0.8, drive=0.55, midI=1, midII=0, lowDrive=0, vintage=1, edge=0,
                     closeMic=1, high=0.45, out=0.75),
    ),
    dict(
        title="Cobalt Crunch",
        layout=IO_LAST,
        amp=(OSTRINE, OSTRINE),
        # Open chord crunch with a glassy top from the bright switch.
        ostrine=dict(tone=1, presence=0.45, drive=0.3, midI=1, midII=0, bright=1, high=0.8, out=0.6),
    ),
    dict(
        title="Dual KRX Offset",
        layout=IO_LAST,
        amp=(KRX, KRX),
        link=0,
        # Two differently voiced drives left and right spread a mono guitar.
        krx1=dict(pre=0.3, buzz=0.2, punch=0.35, crunch=0.3, drive=0.4, low=0.15, high=0.1, level=0.55),
        krx2=dict(pre=0.1, buzz=-0.2, punch=-0.3, crunch=0.55, drive=0.55, low=-0.1, high=0.3, level=0.55),
    ),
    dict(
        title="MS Supercharge",
        layout=IO_LAST,
        output=decibels(-1.0),
        amp=(OSTRINE, KRX),
        midSide=1,
        # The mid channel carries the saturated core; the side channel adds a lighter,
        # brighter drive, so the stereo image widens as the player digs in.
        ostrine1=dict(tone=1, presence=0.55, drive=0.5, midI=1, midII=1, high=0.75, out=0.55),
        krx2=dict(pre=0.1, punch=-0.2, crunch=0.5, drive=0.35, low=-0.4, high=0.4, level=0.6),
    ),
    dict(
        title="Pana Daemonium",
        layout=IO_LAST,
        output=decibels(1.0),
        amp=(OSTRINE, KRX),
        # Chaos in stereo: a fuzzed Ostrine left, a screaming KRX-1 right.
        ostrine1=dict(tone=2, presence=0.9, drive=0.9, midI=0, midII=1, bright=1, high=0.7, out=0.5),
        krx2=dict(pre=0.8, buzz=0.3, punch=-0.6, crunch=0.9, drive=0.95, low=0.3, high=0.2, level=0.5),
    ),
    dict(
        title="Rusted Iron",
        layout=IO_LAST,
        amp=(KRX, KRX),
        # Gritty, mid-forward rhythm with the fizz filed off.
        krx=dict(pre=0.4, buzz=0.15, punch=0.6, crunch=0.7, drive=0.6, low=0.2, high=-0.4, level=0.88),
    ),
    dict(
        title="Ventrex with Love",
        layout=IO_LAST,
        output=decibels(2.0),
        amp=(OSTRINE, OSTRINE),
        # A singing, rounded lead: both mid boosts and the vintage tubes.
        ostrine=dict(tone=1, presence=0.5, drive=0.45, midI=1, midII=1, vintage=1, high=0.7, out=0.65),
    ),
    dict(
        title="Stereo Diesel",
        layout=IO_LAST,
        amp=(OSTRINE, KRX),
        # Two high-gain rhythm engines, one per side, for a wide chug.
        ostrine1=dict(tone=2, presence=0.6, drive=0.65, midI=0, midII=1, high=0.75, out=0.55),
        krx2=dict(pre=0.6, buzz=0.4, punch=-0.4, crunch=0.5, drive=0.75, low=0.35, high=0.2, level=0.65),
    ),
    dict(
        title="Sub Furnace",
        layout=IO_LAST,
        output=decibels(1.0),
        amp=(OSTRINE, OSTRINE),
        # Bass fuzz that keeps its sub: the low drive stays on and a third of the dry
        # signal is blended back under the fuzz.
        ostrine=dict(tone=0, presence=0.3, drive=0.6, midI=1, midII=0, lowDrive=1, vintage=1, edge=0,
                     closeMic=1, high=0.5, out=0.85, mix=0.65),
    ),
    dict(
        title="Warm Diesel",
        layout=IO_LAST,
        output=decibels(4.0),
        amp=(OSTRINE, OSTRINE),
        # Thick, dark overdrive on the softer speaker edge.
        ostrine=dict(tone=1, presence=0.35, drive=0.5, midI=1, midII=0, vintage=1, edge=0, high=0.6, out=0.6),
    ),
    # 12 to 20: "Marshall" (numbered 01 to 09), all on the KRX-1.
    dict(title="01 Plexi", layout=NUMBERED, amp=(KRX, KRX),
         krx=dict(pre=0.2, buzz=0.1, punch=0.3, crunch=0.4, drive=0.35, low=0.2, high=0.2, level=0.55)),
    dict(title="02 Vintage", layout=NUMBERED, amp=(KRX, KRX),
         krx=dict(pre=0.0, buzz=0.1, punch=0.2, crunch=0.2, drive=0.25, low=0.1, high=-0.2, level=0.8)),
    # A fat, fuzzy sixties lead with a vocal mid peak.
    dict(title="03 Jory Halvane", layout=NUMBERED, amp=(KRX, KRX),
         krx=dict(pre=0.55, buzz=0.35, punch=0.55, crunch=0.45, drive=0.6, low=0.25, high=-0.15, level=0.65)),
    dict(title="04 JMP-1", layout=NUMBERED, amp=(KRX, KRX),
         krx=dict(pre=0.5, buzz=0.3, punch=0.2, crunch=0.5, drive=0.6, low=0.3, high=0.3, level=0.5)),
    dict(title="05 High Gain", layout=NUMBERED, amp=(KRX, KRX),
         krx=dict(pre=0.7, buzz=0.4, punch=-0.2, crunch=0.6, drive=0.8, low=0.4, high=0.2, level=0.52)),
    dict(title="06 Bluesbreaker", layout=NUMBERED, amp=(KRX, KRX),
         krx=dict(pre=0.1, buzz=0.0, punch=0.4, crunch=0.3, drive=0.2, low=0.1, high=0.0, level=0.64)),
    # Classic hard-rock rhythm: bright, tight lows.
    dict(title="07 Dex Varnholt", layout=NUMBERED, amp=(KRX, KRX),
         krx=dict(pre=0.35, buzz=-0.2, punch=0.25, crunch=0.55, drive=0.45, low=0.1, high=0.35, level=0.5)),
    # Smooth, compressed eighties solo tone.
    dict(title="08 Kestra Lunewick", layout=NUMBERED, amp=(KRX, KRX),
         krx=dict(pre=0.65, buzz=0.1, punch=0.45, crunch=0.35, drive=0.7, low=0.2, high=-0.1, level=0.64)),
    dict(title="09 Clear Headroom", layout=NUMBERED, amp=(KRX, KRX), output=decibels(4.0),
         krx=dict(pre=-0.4, buzz=0.1, punch=0.1, crunch=0.15, drive=0.0, low=0.2, high=0.25, level=1.0)),
    # 21 to 30: "Fender" (numbered 10 to 19).
    dict(title="10 Stock", layout=NUMBERED, amp=(KRX, KRX), output=decibels(7.5),
         krx=dict(pre=-0.3, buzz=0.0, punch=-0.2, crunch=0.1, drive=0.05, low=0.2, high=0.3, level=1.0)),
    # Spanky clean with a touch of hair when picked hard.
    dict(title="11 Bo Quillary", layout=NUMBERED, amp=(KRX, KRX), output=decibels(-1.5),
         krx=dict(pre=-0.2, buzz=0.1, punch=-0.1, crunch=0.25, drive=0.1, low=0.25, high=0.35, level=1.0)),
    # Texas blues: a loud clean amp pushed into edge-of-breakup.
    dict(title="12 Lorne Ashvell", layout=NUMBERED, amp=(KRX, KRX),
         krx=dict(pre=0.15, buzz=0.2, punch=0.3, crunch=0.25, drive=0.25, low=0.3, high=0.2, level=0.55)),
    dict(title="13 Funk", layout=NUMBERED, amp=(KRX, KRX), output=decibels(5.0),
         krx=dict(pre=-0.3, buzz=-0.2, punch=-0.4, crunch=0.3, drive=0.0, low=-0.2, high=0.5, level=1.0)),
    dict(title="14 Champ", layout=NUMBERED, amp=(KRX, KRX),
         krx=dict(pre=0.1, buzz=-0.3, punch=0.3, crunch=0.2, drive=0.3, low=-0.3, high=-0.1, level=0.77)),
    dict(title="15 Twin", layout=NUMBERED, amp=(KRX, KRX), output=decibels(9.0),
         krx=dict(pre=-0.25, buzz=0.15, punch=-0.3, crunch=0.1, drive=0.0, low=0.3, high=0.4, level=1.0)),
    dict(title="16 Super Bright", layout=NUMBERED, amp=(KRX, KRX), output=decibels(-1.5),
         krx=dict(pre=-0.4, buzz=-0.1, punch=-0.2, crunch=0.4, drive=0.0, low=0.0, high=0.7, level=1.0)),
    dict(title="17 Roadhouse Rock", layout=NUMBERED, amp=(KRX, KRX),
         krx=dict(pre=0.3, buzz=0.2, punch=0.35, crunch=0.35, drive=0.4, low=0.2, high=0.25, level=0.53)),
    dict(title="18 Super Clean", layout=NUMBERED, amp=(KRX, KRX), output=decibels(10.5),
         krx=dict(pre=-0.3, buzz=0.1, punch=-0.1, crunch=0.0, drive=0.0, low=0.2, high=0.2, level=1.0)),
    dict(title="19 Jazz", layout=NUMBERED, amp=(KRX, KRX), output=decibels(11.0),
         krx=dict(pre=-0.35, buzz=0.2, punch=0.1, crunch=0.0, drive=0.0, low=0.3, high=-0.5, level=1.0)),
    # 31 to 40: "Mesa Boogie" (numbered 20 to 29).
    dict(title="20 Mark I", layout=NUMBERED, amp=(KRX, KRX),
         krx=dict(pre=0.3, buzz=0.1, punch=0.5, crunch=0.3, drive=0.5, low=0.1, high=0.1, level=0.58)),
    # Thrash rhythm: scooped, tight and fast.
    dict(title="21 Iron Kestrelle", layout=NUMBERED, amp=(KRX, KRX),
         krx=dict(pre=0.65, buzz=0.45, punch=-0.6, crunch=0.55, drive=0.8, low=0.45, high=0.35, level=0.46)),
    # Liquid fusion lead: lots of sustain, soft top.
    dict(title="22 Mara Quillon", layout=NUMBERED, amp=(KRX, KRX),
         krx=dict(pre=0.6, buzz=0.0, punch=0.6, crunch=0.3, drive=0.75, low=0.1, high=-0.3, level=0.75)),
    dict(title="23 Clean", layout=NUMBERED, amp=(KRX, KRX), output=decibels(9.5),
         krx=dict(pre=-0.3, buzz=0.1, punch=-0.2, crunch=0.1, drive=0.0, low=0.2, high=0.2, level=1.0)),
    dict(title="24 Rectifier", layout=NUMBERED, amp=(KRX, KRX),
         krx=dict(pre=0.7, buzz=0.5, punch=-0.5, crunch=0.5, drive=0.85, low=0.5, high=0.3, level=0.47)),
    dict(title="25 Triaxis", layout=NUMBERED, amp=(KRX, KRX),
         krx=dict(pre=0.5, buzz=0.2, punch=0.3, crunch=0.4, drive=0.6, low=0.2, high=0.15, level=0.56)),
    dict(title="26 Lead", layout=NUMBERED, amp=(KRX, KRX),
         krx=dict(pre=0.6, buzz=-0.2, punch=0.5, crunch=0.5, drive=0.75, low=0.1, high=0.1, level=0.6)),
    dict(title="27 Rhythm", layout=NUMBERED, amp=(KRX, KRX),
         krx=dict(pre=0.4, buzz=0.3, punch=-0.3, crunch=0.3, drive=0.55, low=0.3, high=0.2, level=0.51)),
    dict(title="28 Too Much Gain", layout=NUMBERED, amp=(KRX, KRX),
         krx=dict(pre=1.0, buzz=0.5, punch=0.0, crunch=0.7, drive=1.0, low=0.4, high=0.2, level=0.55)),
    dict(title="29 Mutant", layout=NUMBERED, amp=(KRX, KRX),
         krx=dict(pre=0.6, buzz=-0.5, punch=-0.8, crunch=0.9, drive=0.9, low=-0.2, high=-0.4, level=1.0)),
    # 41 to 50: "Bass" (numbered 30 to 39). The dry blend keeps the fundamental under
    # the driven voicings.
    dict(title="30 SVT", layout=NUMBERED, amp=(KRX, KRX),
         krx=dict(pre=0.1, buzz=0.5, punch=0.4, crunch=0.2, drive=0.35, low=0.4, high=-0.2, level=0.69, mix=0.8)),
    dict(title="31 Bassman", layout=NUMBERED, output=decibels(-2.5), amp=(KRX, KRX),
         krx=dict(pre=-0.1, buzz=0.4, punch=0.2, crunch=0.1, drive=0.2, low=0.3, high=-0.3, level=1.0,
                  mix=0.85)),
    dict(title="32 Jazz", layout=NUMBERED, amp=(KRX, KRX), output=decibels(4.0),
         krx=dict(pre=-0.35, buzz=0.45, punch=0.1, crunch=0.0, drive=0.0, low=0.35, high=-0.4, level=1.0)),
    dict(title="33 Metal", layout=NUMBERED, output=decibels(-1.0), amp=(KRX, KRX),
         krx=dict(pre=0.6, buzz=0.5, punch=-0.4, crunch=0.6, drive=0.8, low=0.8, high=0.3, level=0.78, mix=0.5)),
    dict(title="34 Slap", layout=NUMBERED, amp=(KRX, KRX), output=decibels(6.0),
         krx=dict(pre=-0.35, buzz=0.55, punch=-0.5, crunch=0.3, drive=0.0, low=0.3, high=0.5, level=1.0)),
    # Punk bass: pick attack, growling mids.
    dict(title="35 Low Tidemarks", layout=NUMBERED, amp=(KRX, KRX),
         krx=dict(pre=0.3, buzz=0.55, punch=0.3, crunch=0.4, drive=0.5, low=0.75, high=0.1, level=0.7, mix=0.6)),
    # Doom bass: fuzzed and enormous.
    dict(title="36 Brassveil", layout=NUMBERED, amp=(KRX, KRX),
         krx=dict(pre=0.7, buzz=0.6, punch=0.1, crunch=0.3, drive=0.85, low=0.45, high=-0.5, level=0.85,
                  mix=0.7)),
    dict(title="37 Lead", layout=NUMBERED, amp=(KRX, KRX),
         krx=dict(pre=0.5, buzz=0.45, punch=0.3, crunch=0.55, drive=0.65, low=0.7, high=0.15, level=0.7,
                  mix=0.65)),
    # Round, warm fingerstyle bass with a soft midrange bark.
    dict(title="38 Otis Grumwald", layout=NUMBERED, amp=(KRX, KRX), output=decibels(-2.5),
         krx=dict(pre=-0.3, buzz=0.5, punch=0.25, crunch=0.1, drive=0.1, low=0.4, high=-0.35, level=1.0,
                  mix=0.9)),
    # Progressive rock bass: bright, clanky grind.
    dict(title="39 Deepwell Union", layout=NUMBERED, amp=(KRX, KRX),
         krx=dict(pre=0.2, buzz=0.35, punch=-0.2, crunch=0.6, drive=0.4, low=0.7, high=0.5, level=0.56,
                  mix=0.6)),
    # 51 to 60: "Misc" (numbered 40 to 49).
    dict(title="40 Fuzz Face", layout=NUMBERED, output=decibels(1.0), amp=(KRX, KRX),
         krx=dict(pre=0.8, buzz=0.4, punch=0.2, crunch=0.2, drive=1.0, low=0.3, high=-0.35, level=0.69)),
    dict(title="41 Big Muff Pi", layout=NUMBERED, amp=(KRX, KRX),
         krx=dict(pre=0.75, buzz=0.5, punch=-0.7, crunch=0.4, drive=0.95, low=0.4, high=0.1, level=0.52)),
    dict(title="42 Pignose", layout=NUMBERED, amp=(KRX, KRX),
         krx=dict(pre=0.2, buzz=-0.6, punch=0.5, crunch=0.45, drive=0.5, low=-0.6, high=-0.3, level=0.89)),
    dict(title="43 MXR+", layout=NUMBERED, amp=(KRX, KRX),
         krx=dict(pre=0.4, buzz=0.0, punch=0.3, crunch=0.5, drive=0.8, low=0.0, high=-0.3, level=0.8)),
    dict(title="44 Tele Simulator", layout=NUMBERED, amp=(KRX, KRX), output=decibels(0.5),
         krx=dict(pre=-0.5, buzz=-0.3, punch=0.0, crunch=0.3, drive=0.05, low=-0.3, high=0.5, level=1.0)),
    dict(title="45 American Woman", layout=NUMBERED, amp=(KRX, KRX),
         krx=dict(pre=0.6, buzz=0.2, punch=0.8, crunch=0.6, drive=0.85, low=-0.1, high=-0.2, level=0.76)),
    # Garage-psych band: trashy fuzz with a sharp upper-mid edge.
    dict(title="46 Quarry Larks", layout=NUMBERED, amp=(KRX, KRX),
         krx=dict(pre=0.55, buzz=-0.3, punch=0.4, crunch=0.8, drive=0.7, low=-0.2, high=0.3, level=0.52)),
    dict(title="47 Hiwatt", layout=NUMBERED, amp=(KRX, KRX), output=decibels(1.0),
         krx=dict(pre=-0.1, buzz=0.2, punch=0.3, crunch=0.3, drive=0.15, low=0.3, high=0.3, level=0.48)),
    # Shoegaze band: a wall of soft, dark distortion.
    dict(title="48 Neon Harrowfield", layout=NUMBERED, output=decibels(2.0), amp=(KRX, KRX),
         krx=dict(pre=0.6, buzz=0.3, punch=-0.3, crunch=0.2, drive=0.8, low=0.3, high=-0.6, level=0.7)),
    # The unit as a cabinet behind a pedalboard: a little pre-amp gain, no drive, the
    # cabinet's low end filled in and its top rounded off.
    dict(title="49 Speaker Sim", layout=NUMBERED, amp=(KRX, KRX), output=decibels(11.0),
         krx=dict(pre=-0.3, buzz=0.15, punch=0.0, crunch=0.0, drive=0.0, low=0.2, high=-0.2, level=1.0)),
    # 61, 62: Talents, first player: starting points.
    dict(title="Glimmox OStrine Start", file="Glimmox Ostrine Start", layout=IO_LAST, amp=(OSTRINE, OSTRINE),
         ostrine=dict(tone=1, presence=0.35, drive=0.3, midI=1, midII=1, high=0.85, out=0.6)),
    dict(title="Glimmox KRX-1 Start", layout=IO_LAST, amp=(KRX, KRX),
         krx=dict(pre=0.2, buzz=0.1, punch=0.2, crunch=0.3, drive=0.3, low=0.15, high=0.15, level=0.58)),
    # 63 to 72: Talents, second player.
    dict(title="Ostrine Brit Lead", layout=SORTED, output=decibels(1.5), amp=(OSTRINE, OSTRINE),
         ostrine=dict(tone=2, presence=0.6, drive=0.6, midI=1, midII=1, high=0.8, out=0.55)),
    dict(title="Ostrine Brit Rythm", layout=SORTED, amp=(OSTRINE, OSTRINE),
         ostrine=dict(tone=1, presence=0.5, drive=0.35, midI=1, midII=0, bright=1, high=0.85, out=0.6)),
    dict(title="Ostrine Cali Lead", layout=SORTED, output=decibels(2.0), amp=(OSTRINE, OSTRINE),
         ostrine=dict(tone=2, presence=0.4, drive=0.7, midI=0, midII=1, high=0.7, out=0.55)),
    dict(title="Ostrine Cali Rythm", layout=SORTED, output=decibels(1.0), amp=(OSTRINE, OSTRINE),
         ostrine=dict(tone=0, presence=0.55, drive=0.55, midI=0, midII=1, high=0.8, out=0.6)),
    dict(title="Ostrine Tweed Lead", layout=SORTED, output=decibels(3.5), amp=(OSTRINE, OSTRINE),
         ostrine=dict(tone=1, presence=0.3, drive=0.4, midI=1, midII=0, vintage=1, edge=0, high=0.65, out=0.6)),
    dict(title="Ostrine Tweed Rythm", layout=SORTED, output=decibels(2.0), amp=(OSTRINE, OSTRINE),
         ostrine=dict(tone=1, presence=0.25, drive=0.25, midI=1, midII=0, clean=1, vintage=1, edge=0,
                      high=0.7, out=1.0)),
    dict(title="KRX_AWoman", layout=SORTED, amp=(KRX, KRX),
         krx=dict(pre=0.55, buzz=0.1, punch=0.75, crunch=0.65, drive=0.8, low=-0.1, high=-0.1, level=0.7)),
    dict(title="KRXFunk", layout=SORTED, amp=(KRX, KRX), output=decibels(3.0),
         krx=dict(pre=-0.35, buzz=-0.25, punch=-0.35, crunch=0.4, drive=0.0, low=-0.1, high=0.45, level=1.0)),
    # An overdrive pedal in front of a clean amp: moderate gain, half the dry signal kept.
    dict(title="KRXPedal", layout=IO_LAST, amp=(KRX, KRX), valueless=("input",),
         krx=dict(pre=0.0, buzz=-0.1, punch=0.45, crunch=0.35, drive=0.45, low=0.0, high=0.1, level=0.8, mix=0.7)),
    dict(title="KRXTwin", layout=SORTED, amp=(KRX, KRX), output=decibels(7.0),
         krx=dict(pre=-0.3, buzz=0.15, punch=-0.25, crunch=0.15, drive=0.0, low=0.3, high=0.45, level=1.0)),
]

# Resource table order (after the 40 images): factory indexes in the order of the
# table, which the plug-in's symbol lookups and name list keep stable.
RESOURCE_ORDER = (
    [63, 64, 65, 66, 67, 68, 70, 71, 72, 69, 0]
    + list(range(2, 12))
    + [1]
    + list(range(12, 61))
    + [61, 62]
)
