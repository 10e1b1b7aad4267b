#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <optional>

// The state calls a host makes on an instance: the project's state blob and, where the
// format has them, its preset files.
struct HostState
{
    static juce::MemoryBlock save(juce::AudioPluginInstance& instance);
    static void restore(juce::AudioPluginInstance& instance, const juce::MemoryBlock& state);

    // A VST3 preset file of the instance's state; none for a format without preset files.
    static std::optional<juce::MemoryBlock> savePresetFile(juce::AudioPluginInstance& instance);
    static bool restorePresetFile(juce::AudioPluginInstance& instance, const juce::MemoryBlock& preset);
};
