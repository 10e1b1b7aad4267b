#include "HostState.h"

namespace
{
// Finds the VST3 side of an instance and runs a call on it.
struct PresetFileVisitor final : juce::ExtensionsVisitor
{
    explicit PresetFileVisitor(std::function<void(const VST3Client&)> callToMake)
        : call(std::move(callToMake))
    {
    }
    void visitVST3Client(const VST3Client& client) override { call(client); }
    std::function<void(const VST3Client&)> call;
};
} // namespace

juce::MemoryBlock HostState::save(juce::AudioPluginInstance& instance)
{
    juce::MemoryBlock state;
    if (instance.getPluginDescription().pluginFormatName == "LV2")
    {
        // JUCE's LV2 hosting saves the values of the plug-in's ports from the buffers that
        // the audio thread writes, so it saves between two blocks.
        const juce::ScopedLock lock(instance.getCallbackLock());
        instance.getStateInformation(state);
    }
    else
    {
        instance.getStateInformation(state);
    }
    return state;
}

void HostState::restore(juce::AudioPluginInstance& instance, const juce::MemoryBlock& state)
{
    instance.setStateInformation(state.getData(), static_cast<int>(state.getSize()));
}

std::optional<juce::MemoryBlock> HostState::savePresetFile(juce::AudioPluginInstance& instance)
{
    std::optional<juce::MemoryBlock> preset;
    PresetFileVisitor visitor([&](const auto& client) { preset = client.getPreset(); });
    instance.getExtensions(visitor);
    return preset;
}

bool HostState::restorePresetFile(juce::AudioPluginInstance& instance, const juce::MemoryBlock& preset)
{
    bool restored = false;
    PresetFileVisitor visitor([&](const auto& client) { restored = client.setPreset(preset); });
    instance.getExtensions(visitor);
    return restored;
}
