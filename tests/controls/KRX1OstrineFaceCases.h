#pragma once

#include "PictureSwitch.h"
#include "QVSliderWidget.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>
#include <memory>
#include <vector>

// Every knob and switch of the KRX-1 and Ostrine faces, once per channel, with what the tests
// know of each: its parameter, picture, size on the face, help text and default look.

template <typename Control>
using ControlMaker = std::function<std::unique_ptr<Control>(juce::AudioProcessorValueTreeState&,
                                                            const juce::String&, juce::ActionListener&)>;

struct FaceKnob
{
    const char* className;
    juce::String parameterID;
    const char* filmstrip; // the embedded resource the knob decodes
    int width, height;     // one frame, as the editor lays the knob out
    juce::String helpText;
    int defaultFrame;
    ControlMaker<QVSliderWidget> make;
};

struct FaceSwitch
{
    enum class Look
    {
        strip,  // off frame above on frame, covering the switch
        whileOn // one picture while on, nothing while off
    };

    const char* className;
    juce::String parameterID;
    const char* picture; // the embedded resource the switch decodes
    int pictureWidth, pictureHeight;
    Look look;
    juce::Rectangle<int> bounds;    // as the editor lays the switch out (size only)
    juce::Point<int> pictureOrigin; // where the picture lands in those bounds
    juce::String helpText;          // as built from a fresh tree
    bool onByDefault;
    bool pointingHand;
    ControlMaker<PictureSwitch> make;
};

// The 28 filmstrip knobs (the tone selectors excepted) and the 24 two-state switches.
const std::vector<FaceKnob>& faceKnobs();
const std::vector<FaceSwitch>& faceSwitches();
