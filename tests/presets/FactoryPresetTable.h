#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <string>
#include <vector>

// What each embedded factory preset must be, by factory index: the title the
// menus and preset paths use, the file it is embedded from, how its elements are
// laid out and which unit each channel runs.
namespace factory_table
{
// Every preset file's element order is one of these three; `Entry::layout` records which one
// applies to each preset, and the counts in each comment are that layout's element counts.
enum class Layout
{
    numbered, // 55 sorted, input, output, then the four phase ids without a value
    sorted,   // 57 sorted by id
    ioLast    // 57 sorted by id, input and output last
};

// The two unit numbers that `Entry::amp1` and `Entry::amp2` take, one per channel.
inline constexpr int krx = 0;
inline constexpr int ostrine = 1;

// One row of `presets`; its position in the array is the factory index the preset manager, menus
// and `committedText` all use.
struct Entry
{
    // The title shown in menus and used to build `$FACTORY/` paths; it can differ from `fileName`
    // beyond the extension, as at index 60, where the title spells "OStrine" and the file
    // "Ostrine".
    const char* title;
    // Resolved against the preset directory by `committedText`, so it must match the committed
    // file's name exactly, case included.
    const char* fileName;
    // Which element order the committed file follows.
    Layout layout;
    // Unit for channel 1, either `krx` or `ostrine`.
    int amp1;
    // Unit for channel 2, either `krx` or `ostrine`.
    int amp2;
};

using enum Layout;

// clang-format off
inline const std::array<Entry, 73> presets{{
    {"Ostrine Default", "Ostrine Default.preset", ioLast, ostrine, ostrine},
    {"KRX Default", "KRX Default.preset", ioLast, krx, krx},
    {"Broken PA", "Broken PA.preset", ioLast, krx, ostrine},
    {"Cobalt Crunch", "Cobalt Crunch.preset", ioLast, ostrine, ostrine},
    {"Dual KRX Offset", "Dual KRX Offset.preset", ioLast, krx, krx},
    {"MS Supercharge", "MS Supercharge.preset", ioLast, ostrine, krx},
    {"Pana Daemonium", "Pana Daemonium.preset", ioLast, ostrine, krx},
    {"Rusted Iron", "Rusted Iron.preset", ioLast, krx, krx},
    {"Ventrex with Love", "Ventrex with Love.preset", ioLast, ostrine, ostrine},
    {"Stereo Diesel", "Stereo Diesel.preset", ioLast, ostrine, krx},
    {"Sub Furnace", "Sub Furnace.preset", ioLast, ostrine, ostrine},
    {"Warm Diesel", "Warm Diesel.preset", ioLast, ostrine, ostrine},
    {"01 Plexi", "01 Plexi.preset", numbered, krx, krx},
    {"02 Vintage", "02 Vintage.preset", numbered, krx, krx},
    {"03 Jory Halvane", "03 Jory Halvane.preset", numbered, krx, krx},
    {"04 JMP-1", "04 JMP-1.preset", numbered, krx, krx},
    {"05 High Gain", "05 High Gain.preset", numbered, krx, krx},
    {"06 Bluesbreaker", "06 Bluesbreaker.preset", numbered, krx, krx},
    {"07 Dex Varnholt", "07 Dex Varnholt.preset", numbered, krx, krx},
    {"08 Kestra Lunewick", "08 Kestra Lunewick.preset", numbered, krx, krx},
    {"09 Clear Headroom", "09 Clear Headroom.preset", numbered, krx, krx},
    {"10 Stock", "10 Stock.preset", numbered, krx, krx},
    {"11 Bo Quillary", "11 Bo Quillary.preset", numbered, krx, krx},
    {"12 Lorne Ashvell", "12 Lorne Ashvell.preset", numbered, krx, krx},
    {"13 Funk", "13 Funk.preset", numbered, krx, krx},
    {"14 Champ", "14 Champ.preset", numbered, krx, krx},
    {"15 Twin", "15 Twin.preset", numbered, krx, krx},
    {"16 Super Bright", "16 Super Bright.preset", numbered, krx, krx},
    {"17 Roadhouse Rock", "17 Roadhouse Rock.preset", numbered, krx, krx},
    {"18 Super Clean", "18 Super Clean.preset", numbered, krx, krx},
    {"19 Jazz", "19 Jazz.preset", numbered, krx, krx},
    {"20 Mark I", "20 Mark I.preset", numbered, krx, krx},
    {"21 Iron Kestrelle", "21 Iron Kestrelle.preset", numbered, krx, krx},
    {"22 Mara Quillon", "22 Mara Quillon.preset", numbered, krx, krx},
    {"23 Clean", "23 Clean.preset", numbered, krx, krx},
    {"24 Rectifier", "24 Rectifier.preset", numbered, krx, krx},
    {"25 Triaxis", "25 Triaxis.preset", numbered, krx, krx},
    {"26 Lead", "26 Lead.preset", numbered, krx, krx},
    {"27 Rhythm", "27 Rhythm.preset", numbered, krx, krx},
    {"28 Too Much Gain", "28 Too Much Gain.preset", numbered, krx, krx},
    {"29 Mutant", "29 Mutant.preset", numbered, krx, krx},
    {"30 SVT", "30 SVT.preset", numbered, krx, krx},
    {"31 Bassman", "31 Bassman.preset", numbered, krx, krx},
    {"32 Jazz", "32 Jazz.preset", numbered, krx, krx},
    {"33 Metal", "33 Metal.preset", numbered, krx, krx},
    {"34 Slap", "34 Slap.preset", numbered, krx, krx},
    {"35 Low Tidemarks", "35 Low Tidemarks.preset", numbered, krx, krx},
    {"36 Brassveil", "36 Brassveil.preset", numbered, krx, krx},
    {"37 Lead", "37 Lead.preset", numbered, krx, krx},
    {"38 Otis Grumwald", "38 Otis Grumwald.preset", numbered, krx, krx},
    {"39 Deepwell Union", "39 Deepwell Union.preset", numbered, krx, krx},
    {"40 Fuzz Face", "40 Fuzz Face.preset", numbered, krx, krx},
    {"41 Big Muff Pi", "41 Big Muff Pi.preset", numbered, krx, krx},
    {"42 Pignose", "42 Pignose.preset", numbered, krx, krx},
    {"43 MXR+", "43 MXR+.preset", numbered, krx, krx},
    {"44 Tele Simulator", "44 Tele Simulator.preset", numbered, krx, krx},
    {"45 American Woman", "45 American Woman.preset", numbered, krx, krx},
    {"46 Quarry Larks", "46 Quarry Larks.preset", numbered, krx, krx},
    {"47 Hiwatt", "47 Hiwatt.preset", numbered, krx, krx},
    {"48 Neon Harrowfield", "48 Neon Harrowfield.preset", numbered, krx, krx},
    {"49 Speaker Sim", "49 Speaker Sim.preset", numbered, krx, krx},
    {"Glimmox OStrine Start", "Glimmox Ostrine Start.preset", ioLast, ostrine, ostrine},
    {"Glimmox KRX-1 Start", "Glimmox KRX-1 Start.preset", ioLast, krx, krx},
    {"Ostrine Brit Lead", "Ostrine Brit Lead.preset", sorted, ostrine, ostrine},
    {"Ostrine Brit Rythm", "Ostrine Brit Rythm.preset", sorted, ostrine, ostrine},
    {"Ostrine Cali Lead", "Ostrine Cali Lead.preset", sorted, ostrine, ostrine},
    {"Ostrine Cali Rythm", "Ostrine Cali Rythm.preset", sorted, ostrine, ostrine},
    {"Ostrine Tweed Lead", "Ostrine Tweed Lead.preset", sorted, ostrine, ostrine},
    {"Ostrine Tweed Rythm", "Ostrine Tweed Rythm.preset", sorted, ostrine, ostrine},
    {"KRX_AWoman", "KRX_AWoman.preset", sorted, krx, krx},
    {"KRXFunk", "KRXFunk.preset", sorted, krx, krx},
    {"KRXPedal", "KRXPedal.preset", ioLast, krx, krx},
    {"KRXTwin", "KRXTwin.preset", sorted, krx, krx},
}};
// clang-format on

inline constexpr int dualKrxOffset = 4;
// Named factory indexes for tests that need a particular preset: 5 is "MS Supercharge" in
// `presets`; these must move if the table is reordered.
inline constexpr int msSupercharge = 5;
// 71 is "KRXPedal", the second-to-last entry.
inline constexpr int krxPedal = 71;

// The committed file a preset is embedded from.
inline juce::String committedText(int index)
{
    // Reads the file from disk on each call rather than caching it; `presets[(size_t)index]` is
    // unchecked, so `index` must lie in 0–72. A file that cannot be read gives juce's empty
    // String, which the callers' `parseXML` then rejects as null.
    return juce::File{VENTREX_PRESET_DIR}.getChildFile(presets[(size_t)index].fileName).loadFileAsString();
}

// The parameter IDs in the plug-in's declaration order.
inline std::vector<std::string> parameterIds()
{
    // The two global gains come first in declaration order.
    std::vector<std::string> ids{"input", "output"};
    // Channel-1 ids for all eleven stems come before any channel-2 id, because the channel loop is
    // outer: "preamp1" … "bypass1", then "preamp2" … "bypass2", 22 ids in all.
    for (const char* channel : {"1", "2"})
        for (const char* stem :
             {"preamp", "buzz", "punch", "crunch", "drive", "low", "high", "level", "mix", "phase", "bypass"})
            ids.push_back(std::string(stem) + channel);
    // The same pattern for the sixteen per-channel stems of this second group, 32 ids, again all
    // of channel 1 first.
    for (const char* channel : {"1", "2"})
        for (const char* stem :
             {"sideSelector", "presenceDrive", "amplifierDrive", "midBoostI", "midBoostII", "lowDrive",
              "cleanAmp", "brightSwitch", "vintageTube", "speakerEdge", "closeMiking", "highOstrine",
              "output", "mixOstrine", "phaseOstrine", "bypassOstrine"})
            ids.push_back(std::string(stem) + channel);
    // Five global ids close the list; the plain "bypass" here is the switch that preset loading
    // leaves untouched.
    for (const char* id : {"amp1", "amp2", "midSide", "ampLink", "bypass"})
        ids.emplace_back(id);
    // 2 + 22 + 32 + 5 = 61 ids in all.
    return ids;
}
} // namespace factory_table
