#pragma once

#include <juce_data_structures/juce_data_structures.h>

// The settings file shared by every instance of the plug-in.
class QVSettings
{
public:
    static juce::PropertiesFile::Options createOptions(const juce::File& userDataFolder);

    // The settings as another instance may have saved them meanwhile; null when there are none.
    static juce::PropertiesFile* reloaded(juce::ApplicationProperties& properties);

    // Several instances write the same file: reread it before changing one key so that
    // what another instance saved meanwhile is not written back over. Saves at once.
    // Returns false when there are no settings to write to.
    static bool setAndSave(juce::ApplicationProperties& properties, const juce::String& key,
                           const juce::var& value);
};
