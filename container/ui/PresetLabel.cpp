#include "PresetLabel.h"

#include "QVFileChooserLauncher.h"
#include "QVFonts.h"
#include "QVFrameColours.h"
#include "QVMessageBox.h"
#include "QVPresetComparison.h"
#include "QVPresetNavigator.h"

namespace
{
constexpr float kerning = 0.15f;
// The name's height relative to the label's.
constexpr float fontHeightFactor = 0.625f;
} // namespace

PresetLabel::PresetLabel(QVPresetManager& processorPresetManager)
    : regularFont(getFont().withHeight(40.0f).withExtraKerningFactor(kerning)),
      // Inter Light in italics: the embedded italic face, since restyling a font made from a
      // typeface would look the family up among the installed fonts.
      modifiedFont(juce::Font(QVFonts::interLightItalic()).withExtraKerningFactor(kerning)),
      presetManagerCopy(processorPresetManager)
{
    setJustificationType(juce::Justification::centredLeft);
    setColour(textColourId, QVFrameColours::menuText);
    setMinimumHorizontalScale(1.0f);

    presetManagerCopy.presetName.addListener(&labelListener);
    presetManagerCopy.presetPath.addListener(&labelListener);
    presetManagerCopy.stateRevision.addListener(&labelListener);
    updatePresetLabel();
}

PresetLabel::~PresetLabel()
{
    presetManagerCopy.presetName.removeListener(&labelListener);
    presetManagerCopy.presetPath.removeListener(&labelListener);
    presetManagerCopy.stateRevision.removeListener(&labelListener);
    cancelPendingUpdate();
    loadChooser.reset();
    saveChooser.reset();
}

void PresetLabel::updatePresetLabel()
{
    const auto name = presetManagerCopy.presetName.toString();
    if (name.isEmpty())
    {
        setFont(modifiedFont);
        setText(noPresetText, juce::sendNotification);
        return;
    }

    const auto reference = QVPresetComparison::referencePreset(presetManagerCopy);
    const auto matching = reference.isValid() && QVPresetComparison::matches(
                                                     reference, presetManagerCopy.valueTreeState.copyState());
    modifiedMarker = matching ? juce::String() : modifiedMark;
    setFont(matching ? regularFont : modifiedFont);
    setText(modifiedMarker + name, juce::sendNotification);
}

void PresetLabel::resized()
{
    const auto height = static_cast<float>(getHeight()) * fontHeightFactor;
    regularFont.setHeight(height);
    modifiedFont.setHeight(height);
    updatePresetLabel();
}

bool PresetLabel::isSavePresetEnabled() const
{
    return modifiedMarker.isNotEmpty() && presetManagerCopy.currentUserFile().existsAsFile();
}

juce::PopupMenu PresetLabel::createPresetMenu()
{
    const auto saveEnabled = isSavePresetEnabled();
    return presetMenu.build(presetManagerCopy, saveEnabled);
}

void PresetLabel::mouseDown(const juce::MouseEvent&)
{
    const auto* bar = getParentComponent();
    const auto area = bar != nullptr ? bar->getScreenBounds() : getScreenBounds();
    const auto options = juce::PopupMenu::Options()
                             .withTargetScreenArea(area)
                             .withMinimumWidth(area.getWidth())
                             .withPreferredPopupDirection(juce::PopupMenu::Options::PopupDirection::downwards)
                             .withDeletionCheck(*this);
    createPresetMenu().showMenuAsync(options,
                                     [label = juce::Component::SafePointer<PresetLabel>(this)](int id)
                                     {
                                         if (label != nullptr)
                                             label->handleMenuChoice(id);
                                     });
}

void PresetLabel::handleMenuChoice(int id)
{
    auto& manager = presetManagerCopy;
    const auto factoryCount = manager.factoryPresets.size();

    if (id >= 1 && id <= factoryCount)
    {
        favouritesMode = false;
        manager.loadFactoryPreset(id - 1);
    }
    else if (id > factoryCount)
    {
        favouritesMode = false;
        const auto index = id - factoryCount - 1;
        manager.loadPreset(juce::isPositiveAndBelow(index, manager.userPresetFiles.size())
                               ? manager.userPresetFiles[index]
                               : juce::File());
    }
    else if (QVPresetMenu::isFavouriteId(id))
    {
        favouritesMode = true;
        // The arrows step through the list as it is now; the entry is the one clicked.
        manager.loadFavouritePresets();
        QVPresetNavigator::loadFavourite(manager, presetMenu.favouriteFor(id));
    }
    else if (id == QVPresetMenu::loadFromId)
    {
        favouritesMode = false;
        getLoadFile();
    }
    else if (id == QVPresetMenu::saveId)
    {
        manager.savePreset();
        updatePresetLabel();
    }
    else if (id == QVPresetMenu::saveAsId)
    {
        getSaveFile();
    }
}

void PresetLabel::getLoadFile()
{
    launchChooser(loadChooser, "Please enter the name of the preset to load",
                  juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
                  &PresetLabel::loadChosenFile);
}

void PresetLabel::getSaveFile()
{
    // The preset manager replaces an existing file: the chooser asks first, and the label
    // asks again for a name the chooser did not see. The presets are listed, so that the user
    // sees which names are taken: JUCE's own chooser shows only what may be selected.
    launchChooser(saveChooser, "Please enter the name of the preset to save",
                  juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles |
                      juce::FileBrowserComponent::warnAboutOverwriting,
                  &PresetLabel::saveChosenFile);
}

void PresetLabel::launchChooser(std::unique_ptr<juce::FileChooser>& holder, const juce::String& title,
                                int flags, void (PresetLabel::*onChosen)(const juce::File&))
{
    QVFileChooserLauncher::launch(
        holder, {title, presetManagerCopy.userPresetFolder, "*" + QVPresetManager::extension, flags,
                 [label = juce::Component::SafePointer<PresetLabel>(this), onChosen](const juce::File& file)
                 {
                     if (label != nullptr)
                         (label.getComponent()->*onChosen)(file);
                 }});
}

void PresetLabel::loadChosenFile(const juce::File& file)
{
    if (file.getFullPathName().isNotEmpty())
        presetManagerCopy.loadPreset(file);
}

void PresetLabel::saveChosenFile(const juce::File& chosen)
{
    if (chosen.getFullPathName().isEmpty())
        return; // cancelled

    // Only ".preset" files are listed: a name typed without the extension gets it, as the
    // native save dialogs of other systems add it.
    const auto& extension = QVPresetManager::extension;
    const auto file = chosen.getFileExtension() == extension
                          ? chosen
                          : chosen.getSiblingFile(chosen.getFileName() + extension);

    // The chooser asked before returning a file that exists, but only about the name as it
    // was typed: a preset under the completed name has not been confirmed yet.
    if (file == chosen || !file.existsAsFile())
    {
        saveAs(file);
        return;
    }

    QVMessageBox::ask("Replace preset",
                      "The following preset already exists: " + QVMessageBox::quoted(file.getFullPathName()) +
                          " - do you want to replace it?",
                      "Replace",
                      [label = juce::Component::SafePointer<PresetLabel>(this), file](bool replace)
                      {
                          if (replace && label != nullptr)
                              label->saveAs(file);
                      });
}

void PresetLabel::saveAs(const juce::File& file)
{
    presetManagerCopy.savePresetAs(file);
    // Saved over the current preset, neither its path nor its name changes, but the file
    // now matches the parameters.
    updatePresetLabel();
}
