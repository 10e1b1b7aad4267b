/*
 * Keeps the stored name in step with the tree's root name property and advances the revision on
 * every property change, child change or replaced state, on whichever thread makes it.
 */
#include "QVPresetNameSource.h"

QVPresetNameSource::QVPresetNameSource(juce::AudioProcessorValueTreeState& tree, juce::Identifier property)
    : parameterTree(&tree), nameProperty(std::move(property))
{
    // Takes the name already in the tree before listening, so readers see it from the start.
    store(tree.state.getProperty(nameProperty));
    tree.state.addListener(this);
}

QVPresetNameSource::~QVPresetNameSource()
{
    detach();
}

void QVPresetNameSource::detach()
{
    // A second call, such as the destructor's after an explicit detach, finds the pointer null and
    // does nothing.
    if (parameterTree != nullptr)
        parameterTree->state.removeListener(this);
    parameterTree = nullptr;
}

void QVPresetNameSource::valueTreePropertyChanged(juce::ValueTree& tree, const juce::Identifier& property)
{
    // Only the root's property is the name: a child with a property of that name leaves it alone.
    if (property == nameProperty && !tree.getParent().isValid())
        store(tree.getProperty(nameProperty));
    revisionSource->advance();
}

void QVPresetNameSource::valueTreeChildAdded(juce::ValueTree&, juce::ValueTree&)
{
    revisionSource->advance();
}

void QVPresetNameSource::valueTreeChildRemoved(juce::ValueTree&, juce::ValueTree&, int)
{
    revisionSource->advance();
}

void QVPresetNameSource::valueTreeRedirected(juce::ValueTree& tree)
{
    store(tree.getProperty(nameProperty));
    revisionSource->advance();
}
