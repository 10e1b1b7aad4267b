/*
 * Wraps one JUCE plug-in format for the validator. The constructor registers a format with the
 * manager, and scan lists the bundle's descriptions with a separate format object. description
 * caches the first of those descriptions, and create builds each instance from that cached one.
 */
#include "PluginHost.h"

PluginHost::PluginHost(const juce::String& name, const juce::File& bundleToLoad)
    : formatName(name), bundle(bundleToLoad)
{
    auto format = makeFormat(formatName);
    loadBundleFolder(*format);
    // The format is used for the LV2 folder search before the manager takes ownership of it.
    formatManager.addFormat(format.release());
}

std::unique_ptr<juce::AudioPluginFormat> PluginHost::makeFormat(const juce::String& name)
{
    if (name == "LV2")
        return std::make_unique<juce::LV2PluginFormat>();
    return std::make_unique<juce::VST3PluginFormat>();
}

juce::StringArray PluginHost::loadBundleFolder(juce::AudioPluginFormat& format) const
{
    if (formatName != "LV2")
        return {};
    return format.searchPathsForPlugins(juce::FileSearchPath(bundle.getParentDirectory().getFullPathName()),
                                        false, false);
}

juce::OwnedArray<juce::PluginDescription> PluginHost::scan() const
{
    juce::OwnedArray<juce::PluginDescription> found;
    const auto scanner = makeFormat(formatName);
    if (formatName != "LV2")
    {
        scanner->findAllTypesForFile(found, bundle.getFullPathName());
        return found;
    }

    // An LV2 format knows the system's plug-ins from the start; the bundle's own are those
    // that its folder adds.
    const auto known = scanner->searchPathsForPlugins(juce::FileSearchPath(), false, false);
    // Only the URIs that the folder search adds beyond those known with an empty search path are
    // scanned, so the system's own plug-ins are left out.
    for (const auto& uri : loadBundleFolder(*scanner))
        if (!known.contains(uri))
            scanner->findAllTypesForFile(found, uri);
    return found;
}

const juce::PluginDescription& PluginHost::description()
{
    if (firstDescription == nullptr)
    {
        const auto found = scan();
        // When the scan finds nothing, a default-constructed description is cached, and later
        // calls do not scan again.
        firstDescription = std::make_unique<juce::PluginDescription>(
            found.isEmpty() ? juce::PluginDescription() : *found[0]);
    }
    return *firstDescription;
}

std::unique_ptr<juce::AudioPluginInstance> PluginHost::create(double sampleRate, int blockSize,
                                                              juce::String& errorMessage)
{
    return formatManager.createPluginInstance(description(), sampleRate, blockSize, errorMessage);
}
