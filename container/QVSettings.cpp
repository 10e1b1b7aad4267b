#include "QVSettings.h"

#include "QVFileReplacer.h"
#include "QVTextBounds.h"

namespace
{
bool isSoundSettingsFile(const juce::File& file)
{
    const auto text = QVTextBounds::readFile(file, QVTextBounds::Syntax::xml);
    if (!text)
        return false;
    // JUCE reads a file that does not start as XML in its binary forms, one of them
    // compressed, which could unpack to any size.
    const auto trimmed = text->trimStart();
    return trimmed.isEmpty() || trimmed.startsWithChar('<');
}

// JUCE's XML layout of a properties file: a value that is itself XML is kept as an element.
juce::String renderAsXml(juce::PropertiesFile& settings)
{
    juce::XmlElement document("PROPERTIES");
    const auto& properties = settings.getAllProperties();
    for (int index = 0; index < properties.size(); ++index)
    {
        auto* element = document.createNewChildElement("VALUE");
        element->setAttribute("name", properties.getAllKeys()[index]);
        const auto& value = properties.getAllValues()[index];
        if (auto valueAsXml = juce::parseXML(value))
            element->addChildElement(valueAsXml.release());
        else
            element->setAttribute("val", value);
    }
    return document.toString();
}

bool save(juce::PropertiesFile& settings)
{
    if (!QVFileReplacer::replaceWithText(settings.getFile(), renderAsXml(settings)))
        return false;
    settings.setNeedsToBeSaved(false);
    return true;
}
} // namespace

juce::PropertiesFile::Options QVSettings::createOptions(const juce::File& userDataFolder)
{
    juce::PropertiesFile::Options options;
    options.applicationName = "QVVentrexRack";
    options.filenameSuffix = "settings";
    options.osxLibrarySubFolder = "Application Support";
    options.folderName = userDataFolder.getFullPathName();
    options.commonToAllUsers = false;
    options.ignoreCaseOfKeyNames = false;
    options.doNotSave = true;
    // No save timer: every writer saves at once, and a timer left running would be destroyed
    // on whichever thread a host destroys the processor on.
    options.millisecondsBeforeSaving = -1;
    options.storageFormat = juce::PropertiesFile::storeAsXML;
    options.processLock = nullptr;
    return options;
}

juce::File QVSettings::getFile(const juce::ApplicationProperties& properties)
{
    return properties.getStorageParameters().getDefaultFile();
}

juce::PropertiesFile* QVSettings::opened(juce::ApplicationProperties& properties)
{
    // Before JUCE reads the file, which it does at the first use of the settings and at
    // every reload.
    if (const auto file = getFile(properties);
        file.exists() && !file.isDirectory() && !isSoundSettingsFile(file))
        file.deleteFile();
    return properties.getCommonSettings(true);
}

juce::PropertiesFile* QVSettings::reloaded(juce::ApplicationProperties& properties)
{
    auto* settings = opened(properties);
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
    return save(*settings);
}

bool QVSettings::saveIfNeeded(juce::ApplicationProperties& properties)
{
    auto* settings = opened(properties);
    return settings == nullptr || !settings->needsToBeSaved() || save(*settings);
}
