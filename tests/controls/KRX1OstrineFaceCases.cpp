/*
 * Builds the case tables the face tests iterate over: every knob and switch class of the two
 * units, each listed once per channel. faceKnobs and faceSwitches fill a function-local static
 * vector on their first call and return a reference to it, so every later call shares that vector.
 * Entries keep class order, with channel 1 before channel 2, giving 28 knobs and 24 switches. Each
 * entry pairs the expected picture, size, help text and default state with a factory that builds
 * the real control against a tree, a parameter ID and an action listener.
 */
#include "KRX1OstrineFaceCases.h"

#include "KRX1Buzz.h"
#include "KRX1Crunch.h"
#include "KRX1Drive.h"
#include "KRX1High.h"
#include "KRX1Level.h"
#include "KRX1Low.h"
#include "KRX1Mix.h"
#include "KRX1Phase.h"
#include "KRX1Pre.h"
#include "KRX1Punch.h"
#include "KRX1Toggle.h"
#include "OstrineKnob1.h"
#include "OstrineKnob2.h"
#include "OstrinePhase.h"
#include "OstrineSwitch1.h"
#include "OstrineSwitch2.h"
#include "OstrineSwitch3.h"
#include "OstrineSwitch4.h"
#include "OstrineSwitch5.h"
#include "OstrineSwitch6.h"
#include "OstrineSwitch7.h"
#include "OstrineSwitch8.h"
#include "OstrineToggle.h"

#include <BinaryData.h>

namespace
{
// Control must be constructible from the tree, the ID and the listener. Base is the type the table
// hands the result out as, such as QVSliderWidget for every knob class.
template <typename Control, typename Base> ControlMaker<Base> maker()
{
    return [](juce::AudioProcessorValueTreeState& tree, const juce::String& id,
              juce::ActionListener& listener) { return std::make_unique<Control>(tree, id, listener); };
}

struct KnobClass
{
    // Several entries share a class name; the ID stem keeps them apart.
    const char* className;
    const char* idStem; // the parameter ID without its channel digit
    const char* filmstrip;
    int width, height;
    const char* helpText;
    int defaultFrame;
    ControlMaker<QVSliderWidget> make;
};

struct SwitchClass
{
    const char* className;
    const char* idStem;
    const char* picture;
    int pictureWidth, pictureHeight;
    FaceSwitch::Look look;
    juce::Rectangle<int> bounds;
    juce::Point<int> pictureOrigin;
    const char* helpText; // empty: the parameter's name, read per channel
    bool onByDefault;
    bool pointingHand;
    ControlMaker<PictureSwitch> make;
};

// Every # becomes the channel number, so "KRX-1 #: Phase" reads "KRX-1 2: Phase" for channel 2.
// Texts without # are the same for both channels.
juce::String channelText(const char* text, int channel)
{
    return juce::String(text).replace("#", juce::String(channel));
}
} // namespace

const std::vector<FaceKnob>& faceKnobs()
{
    // Filled once by an immediately invoked lambda; C++ makes that first initialisation
    // thread-safe.
    static const std::vector<FaceKnob> knobs = []
    {
        // One class may serve several parameters: OstrineKnob1 covers two and OstrineKnob2 covers
        // three, told apart by ID stem, help text and default frame.
        const KnobClass classes[]{
            {"KRX1Pre", "preamp", BinaryData::Pre_Square_png, 89, 84, "Pre-Amp", 49,
             maker<KRX1Pre, QVSliderWidget>()},
            {"KRX1Buzz", "buzz", BinaryData::Buzz_Square_png, 87, 83, "Buzz", 50,
             maker<KRX1Buzz, QVSliderWidget>()},
            {"KRX1Punch", "punch", BinaryData::Punch_square_png, 87, 83, "Punch", 50,
             maker<KRX1Punch, QVSliderWidget>()},
            {"KRX1Crunch", "crunch", BinaryData::Crunch_Square_png, 87, 83, "Crunch", 0,
             maker<KRX1Crunch, QVSliderWidget>()},
            {"KRX1Drive", "drive", BinaryData::Drive_Square_png, 85, 83, "Drive", 0,
             maker<KRX1Drive, QVSliderWidget>()},
            {"KRX1Low", "low", BinaryData::Low_Square_png, 90, 83, "Low", 50,
             maker<KRX1Low, QVSliderWidget>()},
            {"KRX1High", "high", BinaryData::High_Square_png, 93, 83, "High", 50,
             maker<KRX1High, QVSliderWidget>()},
            {"KRX1Level", "level", BinaryData::Level_Square_png, 101, 83, "Level", 99,
             maker<KRX1Level, QVSliderWidget>()},
            {"KRX1Mix", "mix", BinaryData::Mix_Square_png, 101, 83, "Mix", 99,
             maker<KRX1Mix, QVSliderWidget>()},
            {"OstrineKnob1", "presenceDrive", BinaryData::knob1_png, 89, 88, "Presence Drive", 14,
             maker<OstrineKnob1, QVSliderWidget>()},
            {"OstrineKnob1", "amplifierDrive", BinaryData::knob1_png, 89, 88, "Amplifier Drive", 18,
             maker<OstrineKnob1, QVSliderWidget>()},
            {"OstrineKnob2", "highOstrine", BinaryData::knob2_png, 87, 88, "High Cut", 99,
             maker<OstrineKnob2, QVSliderWidget>()},
            {"OstrineKnob2", "output", BinaryData::knob2_png, 87, 88, "Output Trim", 53,
             maker<OstrineKnob2, QVSliderWidget>()},
            {"OstrineKnob2", "mixOstrine", BinaryData::knob2_png, 87, 88, "Mix", 99,
             maker<OstrineKnob2, QVSliderWidget>()},
        };
        std::vector<FaceKnob> all;
        // Knob IDs add the channel digit after the stem, as in preamp1 and preamp2, while both
        // channels share the same help text.
        for (const auto& c : classes)
            for (const int channel : {1, 2})
                all.push_back({c.className, c.idStem + juce::String(channel), c.filmstrip, c.width, c.height,
                               c.helpText, c.defaultFrame, c.make});
        return all;
    }();
    return knobs;
}

const std::vector<FaceSwitch>& faceSwitches()
{
    static const std::vector<FaceSwitch> switches = []
    {
        using Look = FaceSwitch::Look;
        // A 28 × 65 rectangle at the origin, which is one frame of the 28 × 130 strip pictures
        // that stack two 65-tall frames.
        const juce::Rectangle<int> dip{28, 65};
        // For the two phase switches the bounds exceed the picture, which is drawn at (8, 8); for
        // example, a 15 × 16 picture sits in a 47 × 28 area. Each unit's toggle picture fills its
        // bounds exactly. Only the phase switches ask for a pointing hand.
        const SwitchClass classes[]{
            {"KRX1Phase",
             "phase",
             BinaryData::Phase_onKRX_png,
             15,
             16,
             Look::whileOn,
             {47, 28},
             {8, 8},
             "KRX-1 #: Phase",
             false,
             true,
             maker<KRX1Phase, PictureSwitch>()},
            {"KRX1Toggle",
             "bypass",
             BinaryData::ON_png,
             81,
             59,
             Look::whileOn,
             {81, 59},
             {0, 0},
             "Unit ON",
             true,
             false,
             maker<KRX1Toggle, PictureSwitch>()},
            {"OstrinePhase",
             "phaseOstrine",
             BinaryData::Phase_onOstrine_png,
             19,
             20,
             Look::whileOn,
             {51, 30},
             {8, 8},
             "Ostrine #: Phase",
             false,
             true,
             maker<OstrinePhase, PictureSwitch>()},
            {"OstrineToggle",
             "bypassOstrine",
             BinaryData::Ostrine_onstomp_png,
             72,
             74,
             Look::whileOn,
             {72, 74},
             {0, 0},
             "Unit ON",
             true,
             false,
             maker<OstrineToggle, PictureSwitch>()},
            {"OstrineSwitch1",
             "midBoostI",
             BinaryData::Dsw1_png,
             28,
             130,
             Look::strip,
             dip,
             {},
             "1. Mid-Boost I",
             true,
             false,
             maker<OstrineSwitch1, PictureSwitch>()},
            {"OstrineSwitch2",
             "midBoostII",
             BinaryData::Dsw2_png,
             28,
             130,
             Look::strip,
             dip,
             {},
             "2. Mid-Boost II",
             true,
             false,
             maker<OstrineSwitch2, PictureSwitch>()},
            {"OstrineSwitch3",
             "lowDrive",
             BinaryData::Dsw3_png,
             28,
             130,
             Look::strip,
             dip,
             {},
             "3. Low Drive",
             true,
             false,
             maker<OstrineSwitch3, PictureSwitch>()},
            {"OstrineSwitch4",
             "cleanAmp",
             BinaryData::Dsw4_png,
             28,
             130,
             Look::strip,
             dip,
             {},
             "4. Clean Amp",
             false,
             false,
             maker<OstrineSwitch4, PictureSwitch>()},
            {"OstrineSwitch5",
             "brightSwitch",
             BinaryData::Dsw5_png,
             28,
             130,
             Look::strip,
             dip,
             {},
             "5. Bright Switch",
             false,
             false,
             maker<OstrineSwitch5, PictureSwitch>()},
            {"OstrineSwitch6",
             "vintageTube",
             BinaryData::Dsw6_png,
             28,
             130,
             Look::strip,
             dip,
             {},
             "6. Vintage Tubes",
             false,
             false,
             maker<OstrineSwitch6, PictureSwitch>()},
            {"OstrineSwitch7",
             "speakerEdge",
             BinaryData::Dsw7_png,
             28,
             130,
             Look::strip,
             dip,
             {},
             "7. Speaker Edge",
             true,
             false,
             maker<OstrineSwitch7, PictureSwitch>()},
            {"OstrineSwitch8",
             "closeMiking",
             BinaryData::Dsw8_png,
             28,
             130,
             Look::strip,
             dip,
             {},
             "8. Close Miking",
             false,
             false,
             maker<OstrineSwitch8, PictureSwitch>()},
        };
        std::vector<FaceSwitch> all;
        // Switch IDs gain the channel digit as knob IDs do, and help texts have their # replaced
        // per channel.
        for (const auto& c : classes)
            for (const int channel : {1, 2})
                all.push_back({c.className, c.idStem + juce::String(channel), c.picture, c.pictureWidth,
                               c.pictureHeight, c.look, c.bounds, c.pictureOrigin,
                               channelText(c.helpText, channel), c.onByDefault, c.pointingHand, c.make});
        return all;
    }();
    return switches;
}
