#pragma once

#include "QVPresetManager.h"

// The preset bar's previous and next steps. In normal order both walk one ring: the
// factory presets, then the user preset files in menu order, then the factory presets
// again; a preset in neither list enters the ring at its start or its end. In favourites
// mode they walk the favourites list instead, wrapping at its ends.
class QVPresetNavigator
{
public:
    static void previous(QVPresetManager& manager, bool favouritesMode);
    static void next(QVPresetManager& manager, bool favouritesMode);

    // Loads a favourites entry: a factory preset by its title, anything else as a file.
    static void loadFavourite(QVPresetManager& manager, const juce::String& entry);

private:
    static void stepThroughFavourites(QVPresetManager& manager, int step);
    static int indexOfCurrentUserFile(const QVPresetManager& manager);
};
