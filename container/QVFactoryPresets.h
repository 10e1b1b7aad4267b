#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// The embedded factory presets: their XML texts, their titles and the factory menu.
// Inside the plug-in a factory preset is addressed by its index; in preset paths, the
// favourites file and the host state by its path form "$FACTORY/<title>.preset".
// Copied by value together with the preset manager.
class QVFactoryPresets
{
public:
    static inline const juce::String pathMarker{"$FACTORY"};

    // Stores the texts and takes the title of each one, in index order. The menu is
    // assigned afterwards, because the menu builders read the titles through this object.
    void setPresetTexts(const juce::StringArray& texts);

    int size() const { return presetXmlTexts.size(); }

    // The preset's tree, parsed anew at each call. Invalid for an index out of range or
    // a text that does not parse, so such a preset is never loaded.
    juce::ValueTree getFactoryPreset(int index) const;
    // The "presetName" attribute of the preset's root; empty when absent.
    juce::String getFactoryPresetName(int index) const;

    // Whether the title named by a factory path is one of the titles (case-sensitive).
    bool isFactoryLoaded(const juce::String& path) const;
    // Index of that title, -1 when absent.
    int getFactoryIndex(const juce::String& path) const;
    // Title part of a factory path: drops "$FACTORY/" in front and ".preset" behind
    // without testing either.
    static juce::String getFactoryName(const juce::String& path);

    // A path that names a known factory preset and carries the factory marker.
    bool isKnownFactoryPath(const juce::String& path) const;
    // "$FACTORY/" + title + ".preset".
    static juce::String makeFactoryPath(const juce::String& title);

    // One submenu "Factory" holding items 1..count titled with the preset titles: the
    // processor base's menu for plug-ins that do not arrange their own.
    juce::PopupMenu createDefaultMenu(int count) const;

    juce::StringArray presetNames;
    juce::PopupMenu factoryMenu;
    juce::StringArray presetXmlTexts;
};
