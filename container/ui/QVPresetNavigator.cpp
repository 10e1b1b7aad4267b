/*
 * Moves to the previous or next preset by loading a neighbour. It walks either the favourites list
 * or one ring made of the factory presets followed by the user files. The position comes from the
 * stored preset path: a known factory path gives a factory index, and anything else is looked up
 * among the user files.
 */
#include "QVPresetNavigator.h"

void QVPresetNavigator::loadFavourite(QVPresetManager& manager, const juce::String& entry)
{
    if (manager.factoryPresets.isKnownFactoryPath(entry))
        manager.loadFactoryPreset(manager.factoryPresets.getFactoryIndex(entry));
    else
        manager.loadPreset(juce::File(manager.resolveFavourite(entry)));
}

int QVPresetNavigator::indexOfCurrentUserFile(const QVPresetManager& manager)
{
    const auto file = manager.currentUserFile();
    return file == juce::File() ? -1 : manager.userPresetFiles.indexOf(file);
}

void QVPresetNavigator::stepThroughFavourites(QVPresetManager& manager, int step)
{
    // No step is taken while the current preset is not a favourite. Example: index 0, step -1,
    // four favourites gives (0 - 1 + 4) % 4 = 3, the last one.
    const auto current = manager.indexOfCurrentFavourite();
    if (current < 0)
        return;
    const auto count = manager.favouritePresets.size();
    loadFavourite(manager, manager.favouritePresets[(current + step + count) % count]);
}

void QVPresetNavigator::previous(QVPresetManager& manager, bool favouritesMode)
{
    if (favouritesMode)
    {
        stepThroughFavourites(manager, -1);
        return;
    }

    const auto& factory = manager.factoryPresets;
    const auto& userFiles = manager.userPresetFiles;
    const auto lastFactory = factory.size() - 1;
    const auto path = manager.presetPath.toString();

    if (factory.isKnownFactoryPath(path))
    {
        const auto index = factory.getFactoryIndex(path);
        if (index > 0)
            manager.loadFactoryPreset(index - 1);
        else if (userFiles.isEmpty())
            manager.loadFactoryPreset(lastFactory);
        else
            manager.loadPreset(userFiles.getLast());
        return;
    }

    const auto index = indexOfCurrentUserFile(manager);
    // From the first user file, or from any user position when no user files exist, the step goes
    // back to the last factory preset. A file outside the list, or no file at all, enters at the
    // last user file.
    if (userFiles.isEmpty() || index == 0)
        manager.loadFactoryPreset(lastFactory);
    else if (index < 0)
        manager.loadPreset(userFiles.getLast());
    else
        manager.loadPreset(userFiles[index - 1]);
}

void QVPresetNavigator::next(QVPresetManager& manager, bool favouritesMode)
{
    if (favouritesMode)
    {
        stepThroughFavourites(manager, 1);
        return;
    }

    const auto& factory = manager.factoryPresets;
    const auto& userFiles = manager.userPresetFiles;
    const auto path = manager.presetPath.toString();

    if (path.isEmpty() || factory.isKnownFactoryPath(path))
    {
        // An empty path counts as the position before factory preset 0, so next loads preset 0.
        const auto index = path.isEmpty() ? -1 : factory.getFactoryIndex(path);
        if (index + 1 != factory.size())
            manager.loadFactoryPreset(index + 1);
        else if (userFiles.isEmpty())
            manager.loadFactoryPreset(0);
        else
            manager.loadPreset(userFiles.getFirst());
        return;
    }

    const auto index = indexOfCurrentUserFile(manager);
    if (userFiles.isEmpty() || index + 1 == userFiles.size())
        manager.loadFactoryPreset(0);
    else
        manager.loadPreset(userFiles[index + 1]);
}
