#pragma once

#include "QVFactoryPresets.h"
#include "QVPresetNameSource.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <vector>

class QVFolderPresence;

// Loads presets into the parameter tree, writes the tree back as preset files, scans the
// user preset folder into a menu and a file list, and keeps the favourites list. The
// preset path and the preset name are shared with every copy of the manager.
class QVPresetManager
{
public:
    static inline const juce::String extension{".preset"};
    static inline const juce::String presetNameProperty{"presetName"};
    static inline const juce::String bypassParameterId{"bypass"};

    QVPresetManager(juce::AudioProcessorValueTreeState& parameterTree, juce::Value& processorPresetPath,
                    juce::File userDataFolder);
    QVPresetManager(const QVPresetManager& other);
    QVPresetManager& operator=(const QVPresetManager&) = delete;
    ~QVPresetManager();

    // Scans folder into menu and userPresetFiles; a start id of 0 starts a new scan.
    // Returns the next running id.
    int refreshPresets(const juce::File& folder, juce::PopupMenu& menu, int startId);

    // The user's preset file the current preset was loaded from or saved to; an empty File
    // when there is none (no preset, or a factory one).
    juce::File currentUserFile() const;

    void loadPreset(const juce::File& file);
    void loadFactoryPreset(int index);
    // Writes the live state over the current user preset file. Only a file that loads as a
    // preset is replaced (QVPresetFile::refusalToReplace); any other is left as it is and the
    // user told to use Save As. True when the file now holds the preset.
    bool savePreset();
    // Writes the preset under a new name and makes it the current one. An existing file is
    // replaced: the caller has had the user confirm that file, by its final name.
    void savePresetAs(const juce::File& file);

    // Removes "nan" and "inf" values from a parameter state, so that a damaged or hand-edited
    // preset or host state leaves those parameters at their defaults rather than at a value
    // every later sample would carry.
    static void dropNonFiniteValues(juce::ValueTree& state);

    // What every path that replaces the live state with a stored one (host state, preset) does:
    // non-finite values are dropped, the others are brought inside their parameter's range (a
    // switch or a choice onto one of its positions), and afterwards every parameter reports the
    // restored value, also to a host that had set it to a value in between a switch's two.
    static void restoreState(juce::AudioProcessorValueTreeState& parameterTree, juce::ValueTree restored);

    // Index of the "bypass" element in the live state, -1 when there is none.
    int getBypassParam() const;

    // Reads the shared file into favouritePresets, sorted. An entry whose preset is gone is
    // dropped and the file saved without it; an entry whose folder is not surely there (a
    // drive or share that is away, an empty mount point, a folder made afresh in place of one
    // moved away) is kept in the file but left out of the list until it is back.
    void loadFavouritePresets();
    // Writes favouritePresets, and the entries kept for folders that are away. False when the
    // file could not be written; it is then left as it was.
    bool saveFavouritePresets();
    // Whether the list, or the entries kept for folders that are away, hold the current preset.
    bool isFavouritePreset() const;
    // What the favourite heart does: rereads the shared file, adds the current preset (at
    // the end) unless the file holds it, or removes every entry of it, and saves, so that
    // entries another instance saved meanwhile survive. A failed save is reported to the user.
    void setCurrentPresetFavourite(bool favourite);
    // A favourites entry as it is compared and loaded: a known factory path as it stands,
    // anything else as a full file path, a relative one inside the user preset folder
    // (where the loader finds it), never against the working directory.
    juce::String resolveFavourite(const juce::String& entry) const;
    // The first favourites entry that resolves to the current preset, -1 when none does.
    int indexOfCurrentFavourite() const;

    struct FavouritePresetsSorter
    {
        static int compareElements(juce::String first, juce::String second);
    };

    // A copy of the live state carrying the current preset name: what a preset file or the
    // host's state is made from.
    juce::ValueTree copyStateWithName() const;

    QVFactoryPresets factoryPresets;
    juce::Array<juce::File> userPresetFiles;
    juce::PopupMenu userPresetMenu;
    juce::AudioProcessorValueTreeState& valueTreeState;
    juce::Value presetPath;
    // Readable and writable on any thread; its listeners are told on the message thread.
    juce::Value presetName;
    // Changes with every change of the live state; its listeners are told on the message thread.
    // The way for anything on the message thread to follow the state: the host replaces it on a
    // thread of its own, so nothing there may listen to the state itself.
    juce::Value stateRevision;
    juce::File userPresetFolder;
    juce::File location;
    juce::StringArray favouritePresets;

private:
    int scanFolder(const juce::File& folder, juce::PopupMenu& menu, int runningId,
                   std::vector<juce::String>& visitedFolders, bool reachedThroughALink);
    void keepCurrentBypass(juce::ValueTree& preset) const;
    bool replaceStateWith(juce::ValueTree preset, const juce::String& name);
    // What Save does with the current user file; every failure is reported.
    bool writeOverPresetFile(const juce::File& file) const;
    std::unique_ptr<juce::XmlElement> createStateXml() const;
    juce::String favouriteKeyOfCurrentPreset() const;
    bool isInAFolderAway(const juce::String& favourite, QVFolderPresence& folders) const;
    // The first of the entries that resolves to key, -1 when none does.
    int indexOfFavourite(const juce::StringArray& entries, const juce::String& key) const;

    // Favourites whose folder was not surely there at the last load, saved with the others.
    juce::StringArray favouritesAway;

    // Made by the processor's manager and shared by its copies, which leave it alone.
    juce::ReferenceCountedObjectPtr<QVPresetNameSource> ownedNameSource;
};
