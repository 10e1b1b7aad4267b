/*
 * Builds the preset popup from the manager's lists. It keeps a snapshot of the favourites it
 * showed, which favouriteFor uses to turn a chosen id back into its entry.
 */
#include "QVPresetMenu.h"

juce::PopupMenu QVPresetMenu::build(QVPresetManager& manager, bool saveEnabled)
{
    juce::PopupMenu menu(manager.factoryPresets.factoryMenu);

    manager.refreshPresets(manager.userPresetFolder, manager.userPresetMenu, 0);
    menu.addSubMenu("User", manager.userPresetMenu);

    manager.loadFavouritePresets();
    shownFavourites = manager.favouritePresets;
    const auto count = shownFavourites.size();
    if (count > 0)
    {
        juce::PopupMenu favourites;
        for (int index = 0; index < count; ++index)
        {
            const auto& entry = shownFavourites[index];
            // Factory entries show their factory name; other entries show the resolved file's name
            // without its extension.
            const auto text = manager.factoryPresets.isKnownFactoryPath(entry)
                                  ? QVFactoryPresets::getFactoryName(entry)
                                  : juce::File(manager.resolveFavourite(entry)).getFileNameWithoutExtension();
            // Ids count up to just below saveAsId. With three favourites the ids are -6, -5 and
            // -4, and favouriteFor maps -6 back to -6 + 3 + 3 = 0.
            favourites.addItem(index - count + saveAsId, text);
        }
        menu.addSeparator();
        menu.addSubMenu("Favourites", favourites);
    }

    menu.addSeparator();
    menu.addItem(loadFromId, "Load Preset From...");
    menu.addItem(saveId, "Save Preset", saveEnabled);
    menu.addItem(saveAsId, "Save Preset As...");
    return menu;
}

juce::String QVPresetMenu::favouriteFor(int id) const
{
    const auto index = id - saveAsId + shownFavourites.size();
    return isFavouriteId(id) ? shownFavourites[index] : juce::String();
}
