#pragma once

#include "QVPresetManager.h"

// The preset label's menu: the factory presets (ids 1..N), the submenu "User" (ids from
// N + 1), the submenu "Favourites" (ids -n-3..-4, in list order) and the load and save
// items. The favourites are remembered as the menu showed them, so that an id chosen
// later loads the entry that was clicked even if the favourites file changed meanwhile.
class QVPresetMenu
{
public:
    static constexpr int loadFromId = -1;
    static constexpr int saveId = -2;
    static constexpr int saveAsId = -3;

    // Rescans the manager's user folder and rereads its favourites, then builds the menu.
    juce::PopupMenu build(QVPresetManager& manager, bool saveEnabled);

    static bool isFavouriteId(int id) { return id <= saveAsId - 1; }
    // The favourites entry behind a menu id of the last menu built; empty when there is none.
    juce::String favouriteFor(int id) const;

private:
    juce::StringArray shownFavourites;
};
