#pragma once

#include <juce_data_structures/juce_data_structures.h>

// The settings file shared by every instance of the plug-in. Every read and write of it
// goes through here: the file is vetted before JUCE's parser reads it, and written through
// the checked replacement, never through JUCE's own writer, which ignores short writes.
class QVSettings
{
public:
    // JUCE never saves these settings itself (doNotSave): saveIfNeeded and setAndSave do.
    static juce::PropertiesFile::Options createOptions(const juce::File& userDataFolder);

    // The settings as another instance may have saved them meanwhile; null when there are
    // none. A settings file that is no regular file, is larger or nested deeper than the
    // bounds of outside text, or is no XML is removed first: the defaults apply, and the
    // next save writes a sound file in its place.
    static juce::PropertiesFile* reloaded(juce::ApplicationProperties& properties);

    // Several instances write the same file: reread it before changing one key so that
    // what another instance saved meanwhile is not written back over. Saves at once.
    // Returns false when there are no settings or the file could not be written; the
    // change is then kept, unsaved, and written by the next save that succeeds.
    static bool setAndSave(juce::ApplicationProperties& properties, const juce::String& key,
                           const juce::var& value);

    // Writes changes not saved yet; false when that failed.
    static bool saveIfNeeded(juce::ApplicationProperties& properties);

    static juce::File getFile(const juce::ApplicationProperties& properties);

private:
    static juce::PropertiesFile* opened(juce::ApplicationProperties& properties);
};
