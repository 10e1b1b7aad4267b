/*
 * Holds factory preset XML texts and titles read from them, and maps between indexes, titles and
 * the path form "$FACTORY/<title>.preset". setPresetTexts must run before any lookup by path,
 * because getFactoryIndex and isFactoryLoaded search presetNames, which only that call fills. Each
 * title or tree request parses the preset's XML again.
 */
#include "QVFactoryPresets.h"

namespace
{
const juce::String pathPrefix{QVFactoryPresets::pathMarker + "/"};
const juce::String pathSuffix{".preset"};
} // namespace

void QVFactoryPresets::setPresetTexts(const juce::StringArray& texts)
{
    presetXmlTexts = texts;
    presetNames.clear();
    for (int index = 0; index < presetXmlTexts.size(); ++index)
        presetNames.add(getFactoryPresetName(index));
}

juce::ValueTree QVFactoryPresets::getFactoryPreset(int index) const
{
    if (!juce::isPositiveAndBelow(index, presetXmlTexts.size()))
        return {};

    if (const auto xml = juce::XmlDocument::parse(presetXmlTexts[index]))
        return juce::ValueTree::fromXml(*xml);
    return {};
}

juce::String QVFactoryPresets::getFactoryPresetName(int index) const
{
    return getFactoryPreset(index).getProperty("presetName").toString();
}

juce::String QVFactoryPresets::getFactoryName(const juce::String& path)
{
    // Cuts by length only: "$FACTORY/Warm.preset" gives "Warm".
    return path.substring(pathPrefix.length()).dropLastCharacters(pathSuffix.length());
}

bool QVFactoryPresets::isFactoryLoaded(const juce::String& path) const
{
    return getFactoryIndex(path) >= 0;
}

int QVFactoryPresets::getFactoryIndex(const juce::String& path) const
{
    // indexOf with false matches case-sensitively, and a duplicate title gives its first index.
    return presetNames.indexOf(getFactoryName(path), false);
}

bool QVFactoryPresets::isKnownFactoryPath(const juce::String& path) const
{
    return path.startsWith(pathMarker) && isFactoryLoaded(path);
}

juce::String QVFactoryPresets::makeFactoryPath(const juce::String& title)
{
    return pathPrefix + title + pathSuffix;
}

juce::PopupMenu QVFactoryPresets::createDefaultMenu(int count) const
{
    juce::PopupMenu factory;
    // Item ids start at 1 because JUCE does not accept 0 as a menu item id, so an id maps back to
    // index id - 1.
    for (int index = 0; index < count; ++index)
        factory.addItem(index + 1, getFactoryPresetName(index));

    juce::PopupMenu menu;
    menu.addSubMenu("Factory", factory);
    return menu;
}
