#include "QVPresetManager.h"

#include "QVFavouritesFile.h"
#include "QVFolderPresence.h"
#include "QVMessageBox.h"
#include "QVPresetFile.h"
#include "QVRegularFileReader.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

namespace
{
juce::String reasonFor(QVPresetFile::Refusal refusal)
{
    switch (refusal)
    {
    case QVPresetFile::Refusal::missing:
        return "please make sure the preset file exists on your disk.";
    case QVPresetFile::Refusal::tooLarge:
        return "the file is too large to be a preset.";
    case QVPresetFile::Refusal::unreadable:
        return "the file could not be read; please make sure you have permission to read it.";
    case QVPresetFile::Refusal::none: // read, but no state the parameters can take
    case QVPresetFile::Refusal::notAPreset:
        break;
    }
    return "the file is not a preset of this plug-in.";
}

// "Unable to load preset" or "Unable to save preset", naming the file and why.
void showPresetFailure(const juce::String& action, const juce::File& file, const juce::String& reason)
{
    QVMessageBox::show("Unable to " + action + " preset", "Unable to " + action + " the following preset: " +
                                                              QVMessageBox::quoted(file.getFullPathName()) +
                                                              " - " + reason);
}

void showLoadFailure(const juce::File& file, QVPresetFile::Refusal refusal)
{
    showPresetFailure("load", file, reasonFor(refusal));
}

// Save found a file it may not replace in place, and left it as it was.
void showFileLeftAsItWas(const juce::File& file, QVPresetFile::Refusal refusal)
{
    showPresetFailure("save", file,
                      reasonFor(refusal) + " It was left as it is; please use Save As to save the preset.");
}

void showSaveFailure(const juce::File& file)
{
    // The file system names the cause only as an error of the path: a name that fits no
    // folder there, or a path longer than the system takes.
    std::error_code error;
    [[maybe_unused]] const auto status =
        std::filesystem::status(std::filesystem::u8path(file.getFullPathName().toStdString()), error);
    showPresetFailure("save", file,
                      error == std::errc::filename_too_long
                          ? "the name is too long for this location; please choose a shorter one."
                          : "please make sure the specified location is valid.");
}

// The folder a path finally leads to, so that a link back to a folder being scanned is
// recognised as the same folder.
juce::String canonicalFolder(const juce::File& folder)
{
    std::error_code error;
    const auto canonical =
        std::filesystem::canonical(std::filesystem::path(folder.getFullPathName().toStdString()), error);
    return error ? folder.getFullPathName() : juce::String(canonical.string());
}

// Gives a preset the name of its file, where it has another.
void repairPresetName(const juce::File& file, const juce::String& name)
{
    if (auto xml = QVPresetFile::read(file);
        xml != nullptr && (!xml->hasAttribute(QVPresetManager::presetNameProperty) ||
                           xml->getStringAttribute(QVPresetManager::presetNameProperty) != name))
    {
        xml->setAttribute(QVPresetManager::presetNameProperty, name);
        QVPresetFile::rewrite(*xml, file); // a file that cannot be repaired still loads
    }
}

const juce::Identifier idProperty{"id"};
const juce::Identifier valueProperty{"value"};
const juce::Identifier parameterType{"PARAM"};

// The parameter tree skips a stored value whose clamped form equals the current one, so an
// out-of-range value would stay in the state and be saved again: such a value, and a switch or
// choice between its positions, is replaced here by the value the parameter will hold. A value
// already inside the range keeps its exact form.
void bringValuesIntoRange(juce::ValueTree& state, juce::AudioProcessorValueTreeState& parameterTree)
{
    for (auto child : state)
    {
        auto* parameter = parameterTree.getParameter(child[idProperty].toString());
        if (parameter == nullptr || !child.hasProperty(valueProperty))
            continue;

        const auto stored = static_cast<double>(child[valueProperty]);
        const auto& range = parameter->getNormalisableRange();
        if (!parameter->isDiscrete() && stored >= range.start && stored <= range.end)
            continue;

        const auto held =
            static_cast<double>(parameter->convertFrom0to1(parameter->convertTo0to1(static_cast<float>(
                juce::jlimit(static_cast<double>(range.start), static_cast<double>(range.end), stored)))));
        if (held != stored)
            child.setProperty(valueProperty, held, nullptr);
    }
}

// The ids of the parameters that a stored state has a value for.
std::set<juce::String> idsWithValues(const juce::ValueTree& stored)
{
    std::set<juce::String> ids;
    for (const auto& child : stored)
        if (child.hasProperty(valueProperty))
            ids.insert(child[idProperty].toString());
    return ids;
}

// A switch keeps whatever normalised value a host gave it (0.7 reads as on), and the parameter
// tree leaves a parameter alone whose restored value it already holds; so every parameter is
// given its restored value here, and hosts that learn values only from notifications hear of
// every stored one. (A parameter the stored state has no value for took its default; its
// element stays without a value, as the parameter tree leaves it.) The restored tree is the
// live state by now, which the message thread writes into: what was stored comes from a list
// made before.
void reportRestoredValues(juce::AudioProcessorValueTreeState& parameterTree,
                          const std::set<juce::String>& stored)
{
    for (auto* parameter : parameterTree.processor.getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*>(parameter))
        {
            const auto* raw = parameterTree.getRawParameterValue(ranged->getParameterID());
            if (raw == nullptr)
                continue;
            const auto value = ranged->convertTo0to1(raw->load());
            if (ranged->getValue() != value)
                ranged->setValueNotifyingHost(value);
            else if (stored.count(ranged->getParameterID()) != 0)
                ranged->sendValueChangedMessageToListeners(value);
        }
}
} // namespace

QVPresetManager::QVPresetManager(juce::AudioProcessorValueTreeState& parameterTree,
                                 juce::Value& processorPresetPath, juce::File userDataFolder)
    : valueTreeState(parameterTree),
      userPresetFolder(userDataFolder.getChildFile("Presets").getChildFile("User")), location(userDataFolder)
{
    // Another instance starting at the same moment may create the folder first.
    if (!userPresetFolder.isDirectory() && userPresetFolder.createDirectory().failed() &&
        !userPresetFolder.isDirectory())
        QVMessageBox::show("Unable to create preset directory",
                           "Unable to create preset directory in the following location: " +
                               QVMessageBox::quoted(userPresetFolder.getFullPathName()) +
                               " - please make sure the specified location is valid.");

    refreshPresets(userPresetFolder, userPresetMenu, 0);
    ownedNameSource = new QVPresetNameSource(valueTreeState, juce::Identifier(presetNameProperty));
    presetName.referTo(juce::Value(ownedNameSource.get()));
    stateRevision.referTo(ownedNameSource->revision());
    presetPath.referTo(processorPresetPath);
}

QVPresetManager::QVPresetManager(const QVPresetManager& other)
    : factoryPresets(other.factoryPresets), userPresetFiles(other.userPresetFiles),
      userPresetMenu(other.userPresetMenu), valueTreeState(other.valueTreeState),
      presetPath(other.presetPath), presetName(other.presetName), stateRevision(other.stateRevision),
      userPresetFolder(other.userPresetFolder), location(other.location),
      favouritePresets(other.favouritePresets), favouritesAway(other.favouritesAway)
{
}

QVPresetManager::~QVPresetManager()
{
    if (ownedNameSource != nullptr)
        ownedNameSource->detach();
}

int QVPresetManager::refreshPresets(const juce::File& folder, juce::PopupMenu& menu, int startId)
{
    if (startId == 0)
    {
        userPresetMenu.clear();
        userPresetFiles.clear();
        menu.clear();
    }

    std::vector<juce::String> visitedFolders{canonicalFolder(folder)};
    return scanFolder(folder, menu, startId == 0 ? 1 : startId, visitedFolders, false);
}

int QVPresetManager::scanFolder(const juce::File& folder, juce::PopupMenu& menu, int runningId,
                                std::vector<juce::String>& visitedFolders, bool reachedThroughALink)
{
    auto entries = folder.findChildFiles(juce::File::findFilesAndDirectories, false, "*");
    std::sort(entries.begin(), entries.end(),
              [](const juce::File& a, const juce::File& b)
              {
                  const auto order = a.getFullPathName().compareIgnoreCase(b.getFullPathName());
                  return order != 0 ? order < 0 : a.getFullPathName() < b.getFullPathName();
              });

    for (const auto& entry : entries)
    {
        if (entry.getFileName().isEmpty())
            continue;

        if (entry.isDirectory())
        {
            // Each folder is scanned once, so links that lead back up cannot loop.
            const auto canonical = canonicalFolder(entry);
            if (std::find(visitedFolders.begin(), visitedFolders.end(), canonical) != visitedFolders.end())
                continue;
            visitedFolders.push_back(canonical);

            juce::PopupMenu subMenu;
            runningId = scanFolder(entry, subMenu, runningId, visitedFolders,
                                   reachedThroughALink || entry.isSymbolicLink());
            menu.addSubMenu(entry.getFileName(), subMenu, true);
        }
        // Only regular files: opening a FIFO would wait for a writer, and a link to a device
        // is no preset either.
        else if (entry.getFileExtension() == extension && QVRegularFileReader::isRegularFile(entry))
        {
            const auto name = entry.getFileNameWithoutExtension();
            // The repair is not the user's act: a file behind a link may be another program's,
            // or reached under a second name that would be written into it at every scan.
            if (!reachedThroughALink && !entry.isSymbolicLink())
                repairPresetName(entry, name);

            userPresetFiles.add(entry);
            menu.addItem(factoryPresets.size() + runningId, name, true, false);
            ++runningId;
        }
    }
    return runningId;
}

int QVPresetManager::getBypassParam() const
{
    // A copy, because the host may replace the live state on its own thread meanwhile.
    const auto state = valueTreeState.copyState();
    const int count = std::min(state.getNumChildren(), valueTreeState.processor.getParameters().size());
    for (int index = 0; index < count; ++index)
        if (state.getChild(index).getProperty(idProperty).toString() == bypassParameterId)
            return index;
    return -1;
}

void QVPresetManager::keepCurrentBypass(juce::ValueTree& preset) const
{
    const auto* bypass = valueTreeState.getRawParameterValue(bypassParameterId);
    if (bypass == nullptr)
        return;

    // Looked up by id rather than position, so no other parameter can take the bypass value.
    auto element = preset.getChildWithProperty(idProperty, bypassParameterId);
    if (!element.isValid())
    {
        element = juce::ValueTree(parameterType);
        element.setProperty(idProperty, bypassParameterId, nullptr);
        preset.appendChild(element, nullptr);
    }
    element.setProperty(valueProperty, static_cast<double>(bypass->load()), nullptr);
}

void QVPresetManager::dropNonFiniteValues(juce::ValueTree& state)
{
    for (auto child : state)
        if (child.hasProperty(valueProperty) && !std::isfinite(static_cast<double>(child[valueProperty])))
            child.removeProperty(valueProperty, nullptr);
}

void QVPresetManager::restoreState(juce::AudioProcessorValueTreeState& parameterTree,
                                   juce::ValueTree restored)
{
    dropNonFiniteValues(restored);
    bringValuesIntoRange(restored, parameterTree);
    const auto stored = idsWithValues(restored);
    parameterTree.replaceState(restored);
    reportRestoredValues(parameterTree, stored);
}

bool QVPresetManager::replaceStateWith(juce::ValueTree preset, const juce::String& name)
{
    if (!preset.isValid() || !preset.hasType(juce::Identifier(QVPresetFile::rootTag)))
        return false;

    keepCurrentBypass(preset);
    // The name goes in with the state, so that the two change together.
    preset.setProperty(presetNameProperty, name, nullptr);
    restoreState(valueTreeState, preset);
    return true;
}

void QVPresetManager::loadPreset(const juce::File& file)
{
    auto reading = QVPresetFile::readState(file, valueTreeState);
    if (reading.refusal != QVPresetFile::Refusal::none ||
        !replaceStateWith(std::move(reading.state), file.getFileNameWithoutExtension()))
    {
        showLoadFailure(file, reading.refusal);
        return;
    }

    presetPath = file.getFullPathName();
}

void QVPresetManager::loadFactoryPreset(int index)
{
    if (factoryPresets.presetXmlTexts.isEmpty())
        return;

    const auto preset = factoryPresets.getFactoryPreset(index);
    const auto name = preset.getProperty(presetNameProperty).toString();
    if (!replaceStateWith(preset, name))
        return;

    presetPath = QVFactoryPresets::makeFactoryPath(name);
}

juce::ValueTree QVPresetManager::copyStateWithName() const
{
    // A name given to the preset since the state was last replaced (Save As) lives in
    // presetName alone: only the parameter tree's own calls touch the live state.
    auto state = valueTreeState.copyState();
    const auto name = presetName.getValue();
    if (!state[presetNameProperty].equalsWithSameType(name))
        state.setProperty(presetNameProperty, name, nullptr);
    return state;
}

std::unique_ptr<juce::XmlElement> QVPresetManager::createStateXml() const
{
    return copyStateWithName().createXml();
}

juce::File QVPresetManager::currentUserFile() const
{
    // Factory presets carry a relative path of their own.
    const auto path = presetPath.toString();
    return juce::File::isAbsolutePath(path) ? juce::File(path) : juce::File();
}

bool QVPresetManager::savePreset()
{
    const auto file = currentUserFile();
    if (file == juce::File())
        return false; // nothing of the user's to overwrite

    const auto saved = writeOverPresetFile(file);
    refreshPresets(userPresetFolder, userPresetMenu, 0);
    return saved;
}

bool QVPresetManager::writeOverPresetFile(const juce::File& file) const
{
    // A file that vanished is reported rather than silently recreated or ignored.
    if (!file.existsAsFile())
    {
        showSaveFailure(file);
        return false;
    }

    // The path may come from a host state made elsewhere, or one whose files have moved, and
    // name any file of the user's: only a file that loads as a preset is replaced in place.
    if (const auto refusal = QVPresetFile::refusalToReplace(file, valueTreeState);
        refusal != QVPresetFile::Refusal::none)
    {
        showFileLeftAsItWas(file, refusal);
        return false;
    }

    const auto xml = createStateXml();
    if (xml == nullptr || !QVPresetFile::write(*xml, file))
    {
        showSaveFailure(file);
        return false;
    }
    return true;
}

void QVPresetManager::savePresetAs(const juce::File& file)
{
    if (file.getFullPathName().isEmpty())
        return;

    if (!file.isAChildOf(userPresetFolder))
        QVMessageBox::show("Warning",
                           "Custom presets will not be available unless saved in the \"User\" directory: " +
                               QVMessageBox::quoted(file.getFullPathName()));

    // The file carries the new name; the live state takes it only once the file is written,
    // so a failed save leaves the current preset as it was.
    const auto name = file.getFileNameWithoutExtension();
    auto xml = createStateXml();
    if (xml != nullptr)
        xml->setAttribute(presetNameProperty, name);

    if (xml == nullptr || !QVPresetFile::write(*xml, file))
    {
        showSaveFailure(file);
    }
    else
    {
        presetName = name;
        presetPath = file.getFullPathName();
    }

    refreshPresets(userPresetFolder, userPresetMenu, 0);
}

namespace
{
// What the favourites are sorted by: the file name without extension, compared naturally,
// then the whole path, each entry taken as a path from the working directory. Worked out
// once per entry, so that sorting a long list compares texts only.
struct FavouriteSortKey
{
    FavouriteSortKey(juce::String favourite, const juce::File& workingDirectory) : entry(std::move(favourite))
    {
        const auto file = workingDirectory.getChildFile(entry);
        name = file.getFileNameWithoutExtension();
        path = file.getFullPathName();
    }

    static int compare(const FavouriteSortKey& first, const FavouriteSortKey& second)
    {
        const auto byName = first.name.compareNatural(second.name);
        return byName != 0 ? byName : first.path.compare(second.path);
    }

    juce::String entry, name, path;
};
} // namespace

int QVPresetManager::FavouritePresetsSorter::compareElements(juce::String first, juce::String second)
{
    const auto workingDirectory = juce::File::getCurrentWorkingDirectory();
    return FavouriteSortKey::compare({std::move(first), workingDirectory},
                                     {std::move(second), workingDirectory});
}

void QVPresetManager::loadFavouritePresets()
{
    juce::Array<juce::var> elements;
    const auto result = QVFavouritesFile(location).read(elements);
    if (result == QVFavouritesFile::ReadResult::missing)
        return;

    favouritePresets.clear();
    favouritesAway.clear();
    if (result == QVFavouritesFile::ReadResult::notAnArray)
        return;

    const auto workingDirectory = juce::File::getCurrentWorkingDirectory();
    std::vector<FavouriteSortKey> kept;
    kept.reserve(static_cast<size_t>(elements.size()));
    QVFolderPresence folders;
    int dropped = 0;
    for (const auto& element : elements)
    {
        if (!element.isString())
            continue;

        auto entry = element.toString();
        if (factoryPresets.isKnownFactoryPath(entry) || juce::File(resolveFavourite(entry)).existsAsFile())
            kept.emplace_back(std::move(entry), workingDirectory);
        else if (isInAFolderAway(entry, folders))
            favouritesAway.add(std::move(entry));
        else
            ++dropped;
    }

    // Stable, so equal entries keep their order in the file, as inserting each one after
    // its equals would.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const auto& first, const auto& second)
                     { return FavouriteSortKey::compare(first, second) < 0; });
    favouritePresets.strings.ensureStorageAllocated(static_cast<int>(kept.size()));
    for (auto& key : kept)
        favouritePresets.add(std::move(key.entry));

    if (dropped > 0)
        saveFavouritePresets();
}

bool QVPresetManager::saveFavouritePresets()
{
    if (favouritesAway.isEmpty())
        return QVFavouritesFile(location).write(favouritePresets);

    auto entries = favouritePresets;
    entries.addArray(favouritesAway);
    return QVFavouritesFile(location).write(entries);
}

bool QVPresetManager::isInAFolderAway(const juce::String& favourite, QVFolderPresence& folders) const
{
    // A factory entry the presets no longer know is gone for good, as is an empty one.
    if (favourite.isEmpty() || favourite.startsWith(QVFactoryPresets::pathMarker))
        return false;
    // A preset is taken as deleted only from a folder that is surely there: an empty one may
    // be the user preset folder made afresh at start-up, or a mount point whose drive is away.
    return !folders.isSurelyThere(juce::File(resolveFavourite(favourite)).getParentDirectory());
}

juce::String QVPresetManager::resolveFavourite(const juce::String& entry) const
{
    if (entry.isEmpty() || factoryPresets.isKnownFactoryPath(entry))
        return entry;
    return userPresetFolder.getChildFile(entry).getFullPathName();
}

juce::String QVPresetManager::favouriteKeyOfCurrentPreset() const
{
    return resolveFavourite(presetPath.toString());
}

int QVPresetManager::indexOfFavourite(const juce::StringArray& entries, const juce::String& key) const
{
    for (int index = 0; index < entries.size(); ++index)
        if (resolveFavourite(entries[index]) == key)
            return index;
    return -1;
}

int QVPresetManager::indexOfCurrentFavourite() const
{
    return indexOfFavourite(favouritePresets, favouriteKeyOfCurrentPreset());
}

bool QVPresetManager::isFavouritePreset() const
{
    // A favourite whose folder is away is still one: the heart shows what the file holds.
    const auto key = favouriteKeyOfCurrentPreset();
    return indexOfFavourite(favouritePresets, key) >= 0 || indexOfFavourite(favouritesAway, key) >= 0;
}

void QVPresetManager::setCurrentPresetFavourite(bool favourite)
{
    loadFavouritePresets();

    const auto key = favouriteKeyOfCurrentPreset();
    if (favourite && !isFavouritePreset())
    {
        favouritePresets.add(key);
    }
    else if (!favourite)
    {
        // Every copy, so that the heart is off afterwards even for a file holding the
        // preset more than once.
        const auto isCurrent = [this, &key](const juce::String& entry)
        { return resolveFavourite(entry) == key; };
        favouritePresets.strings.removeIf(isCurrent);
        favouritesAway.strings.removeIf(isCurrent);
    }

    if (!saveFavouritePresets())
        QVMessageBox::show("Unable to save favourites",
                           "Unable to save the favourites in the following location: " +
                               QVMessageBox::quoted(QVFavouritesFile(location).getFile().getFullPathName()) +
                               " - please make sure the specified location is valid.");
}
