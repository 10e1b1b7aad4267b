/*
 * Finds the saved form of the current preset and compares it, child by child, with the live
 * parameter state. Values are rounded so that tiny float differences still count as a match.
 */
#include "QVPresetComparison.h"

#include "QVPresetFile.h"

#include <cmath>

namespace
{
const juce::Identifier idProperty{"id"};
const juce::Identifier valueProperty{"value"};

long thousandths(const juce::var& value)
{
    // Example: 0.5004 and 0.4996 both become 500, so they compare equal.
    return std::lround(static_cast<float>(value) * 1000.0f);
}
} // namespace

juce::ValueTree QVPresetComparison::referencePreset(const QVPresetManager& manager)
{
    const auto path = manager.presetPath.toString();
    const auto& factory = manager.factoryPresets;
    const auto name = manager.presetName.toString();
    // The key gets the factory marker and a slash only when the stored path starts with that
    // marker. A key that names no known factory preset falls through to the user file.
    const auto key = (path.startsWith(QVFactoryPresets::pathMarker) ? QVFactoryPresets::pathMarker + "/"
                                                                    : juce::String()) +
                     name + QVPresetManager::extension;
    if (factory.isKnownFactoryPath(key))
        return factory.getFactoryPreset(factory.getFactoryIndex(key));

    const auto file = manager.currentUserFile();
    if (file == juce::File())
        return {};
    // As a load takes it, so that its elements stand where the loaded state has them.
    return QVPresetFile::readState(file, manager.valueTreeState).state;
}

bool QVPresetComparison::matches(const juce::ValueTree& preset, const juce::ValueTree& state)
{
    for (int index = 0; index < preset.getNumChildren(); ++index)
    {
        const auto current = state.getChild(index);
        if (current.getProperty(idProperty).toString() != QVPresetManager::bypassParameterId &&
            thousandths(current.getProperty(valueProperty)) !=
                thousandths(preset.getChild(index).getProperty(valueProperty)))
            return false;
    }
    return true;
}
