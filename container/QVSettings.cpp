#include "QVSettings.h"

juce::PropertiesFile::Options QVSettings::createOptions(const juce::File& userDataFolder)
{
    juce::PropertiesFile::Options options;
    options.applicationName = "QVVentrexRack";
    options.filenameSuffix = "settings";
    options.osxLibrarySubFolder = "Application Support";
    options.folderName = userDataFolder.getFullPathName();
    options.commonToAllUsers = false;
    options.ignoreCaseOfKeyNames = false;
    options.doNotSave = false;
    options.millisecondsBeforeSaving = 3000;
    options.storageFormat = juce::PropertiesFile::storeAsXML;
    options.processLock = nullptr;
    return options;
}

juce::PropertiesFile* QVSettings::reloaded(juce::ApplicationProperties& properties)
{
    auto* settings = properties.getCommonSettings(true);
    // Unsaved changes of this instance would be lost by a reload, so only reread a file
    // that holds everything this instance knows.
    if (settings != nullptr && !settings->needsToBeSaved())
        settings->reload();
    return settings;
}

bool QVSettings::setAndSave(juce::ApplicationProperties& properties, const juce::String& key,
                            const juce::var& value)
{
    auto* settings = reloaded(properties);
    if (settings == nullptr)
        return false;

    settings->setValue(key, value);
    settings->setNeedsToBeSaved(true);
    settings->saveIfNeeded();
    return true;
}
