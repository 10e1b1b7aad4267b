#pragma once

#include "FindInside.h"
#include "Lv2WrapperAccess.h"
#include "PluginEditor.h"
#include "PluginProcessor.h"

#include <lv2/atom/atom.h>
#include <lv2/options/options.h>
#include <lv2/urid/urid.h>

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

// A small LV2 host around JUCE's LV2 wrapper, which this program builds in with the rack's
// processor: it makes the plug-in through its descriptor with the features JUCE asks for,
// plays blocks of a sine with the parameter messages and the "Enabled" port a host sends,
// reads what the plug-in sends back, saves and restores its state through the state
// interface, and opens its window on the calling thread as an LV2 UI host does.
//
// play() runs on the host's audio thread, which is never the thread that opened the window;
// setParameter and setEnabled on the same thread, or between blocks.
class Lv2ClientHost
{
public:
    static constexpr int blockSize = 256;
    static constexpr double sampleRate = 48000.0;

    Lv2ClientHost();
    ~Lv2ClientHost();

    Lv2ClientHost(const Lv2ClientHost&) = delete;
    Lv2ClientHost& operator=(const Lv2ClientHost&) = delete;

    // What the plug-in sent the host with its blocks.
    struct Messages
    {
        // Notices that its state changed (state:StateChanged).
        int stateChanges = 0;
        // The last value of each parameter it reported, by parameter ID.
        std::map<juce::String, float> parameters;

        void add(const Messages& later);
    };

    // Sent with the next block, as a host's automation or generic controls do.
    void setParameter(const juce::String& id, float value);
    void setEnabled(bool enabled);

    // Plays one block and returns what the plug-in sent with it.
    Messages play();
    // Plays the given number of blocks on an audio thread of their own.
    Messages playOnAudioThread(int blocks);

    // Whether the last block came out as it went in.
    bool lastBlockWasDry() const;

    // The state as a host saves it into its project, and restores it from there.
    using SavedState = std::map<LV2_URID, std::pair<std::string, LV2_URID>>;
    SavedState saveState();
    void restoreState(SavedState state);

    // The plug-in's window: while it is open, the thread that opened it is the plug-in's message
    // thread, and idle() delivers the plug-in's messages there.
    void openWindow();
    void closeWindow();
    void idle();
    PluginEditor& editor() const;
    PluginProcessor& processor() const;

    // What a host hands the plug-in's own UI: the plug-in instance (instance-access) and the
    // host's URID map.
    LV2_Handle pluginInstance() const { return instance; }
    LV2_URID_Map* uridMapFeature() { return &uridMap; }

private:
    LV2_URID map(const char* uri);
    static LV2_URID mapUri(LV2_URID_Map_Handle handle, const char* uri);
    LV2_URID parameterUrid(const juce::String& id);
    void writeInputEvents();
    Messages readOutputEvents();

    std::mutex uridLock;
    std::map<std::string, LV2_URID> urids;
    LV2_URID_Map uridMap{this, mapUri};
    int32_t maximumBlockLength = blockSize;
    std::array<LV2_Options_Option, 2> options{};
    std::array<LV2_Feature, 3> features{};
    std::array<const LV2_Feature*, 4> featureList{};

    const LV2_Descriptor* descriptor = nullptr;
    LV2_Handle instance = nullptr;

    std::array<std::vector<float>, 2> input;
    std::array<std::vector<float>, 2> output;
    // Atom buffers, aligned for the atoms written into them.
    std::vector<uint64_t> inputEvents;
    std::vector<uint64_t> outputEvents;
    float latency = 0.0f;
    float freeWheeling = 0.0f;
    float enabledPort = 1.0f;
    double sinePhase = 0.0;

    std::vector<std::pair<LV2_URID, float>> pendingParameters;

    std::unique_ptr<Lv2WrapperAccess::HostDrivenLoop> messageLoop;
    std::unique_ptr<juce::AudioProcessorEditor> window;
    PluginEditor* rackEditor = nullptr;
};
