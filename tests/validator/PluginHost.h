#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

// Finds and creates the plug-in through JUCE's own hosting of one format, as a host does:
// the bundle is scanned for its descriptions and each instance is made from one.
class PluginHost
{
public:
    PluginHost(const juce::String& formatName, const juce::File& bundle);

    // Scans the bundle afresh with a new format object, as a host's scanner does; a bundle
    // holding this plug-in yields exactly one description.
    juce::OwnedArray<juce::PluginDescription> scan() const;

    // The description of the first scan, made on first use.
    const juce::PluginDescription& description();

    // Creates an instance. On the message thread the format creates it directly; from any
    // other thread the request goes to the message thread, which must keep dispatching
    // meanwhile. Returns null with the format's error in errorMessage on failure.
    std::unique_ptr<juce::AudioPluginInstance> create(double sampleRate, int blockSize,
                                                      juce::String& errorMessage);

private:
    static std::unique_ptr<juce::AudioPluginFormat> makeFormat(const juce::String& formatName);
    // LV2 bundles are known to a format once their folder has been searched.
    juce::StringArray loadBundleFolder(juce::AudioPluginFormat& format) const;

    juce::String formatName;
    juce::File bundle;
    juce::AudioPluginFormatManager formatManager;
    std::unique_ptr<juce::PluginDescription> firstDescription;
};
