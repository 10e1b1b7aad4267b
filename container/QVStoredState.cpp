/*
 * Builds a fresh tree from a stored XML root, keeping only the known identity attributes (plus the
 * preset path for host states) and the first PARAM element for each id the parameter tree knows.
 * writtenBytes measures how large a text is once escaped as an attribute, and take uses it to
 * refuse the whole state when any kept text is too long.
 */
#include "QVStoredState.h"

#include "QVPresetFile.h"
#include "QVPresetManager.h"

#include <set>

namespace
{
const juce::StringArray identityTexts{QVPresetManager::presetNameProperty, "companyName",
                                      QVPresetFile::pluginNameProperty, "version"};
const juce::String parameterTag{"PARAM"};
const juce::Identifier idProperty{"id"};
const juce::Identifier valueProperty{"value"};

// Written on one line without a header, so the count covers only the element itself, in bytes.
juce::int64 writtenSize(const juce::XmlElement& element)
{
    juce::MemoryOutputStream out;
    element.writeTo(out, juce::XmlElement::TextFormat().singleLine().withoutHeader());
    return static_cast<juce::int64>(out.getDataSize());
}

// Everything in the written probe except the escaped value of "t" is the same for every text.
juce::XmlElement probeHolding(const juce::String& text)
{
    juce::XmlElement probe("p");
    probe.setAttribute("t", text);
    return probe;
}
} // namespace

int QVStoredState::writtenBytes(const juce::String& text)
{
    // Computed once, from the probe holding an empty value; subtracting it leaves only the escaped
    // text, so "a&b" counts 7 bytes because & is written as &amp;.
    static const auto overhead = writtenSize(probeHolding({}));
    return static_cast<int>(writtenSize(probeHolding(text)) - overhead);
}

juce::ValueTree QVStoredState::take(const juce::XmlElement& stored,
                                    const juce::AudioProcessorValueTreeState& parameterTree, Source source)
{
    auto texts = identityTexts;
    // Only a host state carries the preset path; a preset file's own path is not taken from inside
    // it.
    if (source == Source::hostState)
        texts.add(presetPathProperty);

    // Not the live state's type: the host restores on a thread of its own while the message
    // thread may be replacing that state.
    juce::ValueTree kept(juce::Identifier(QVPresetFile::rootTag));
    for (const auto& name : texts)
    {
        if (!stored.hasAttribute(name))
            continue;
        const auto text = stored.getStringAttribute(name);
        // One oversized text makes the whole result invalid rather than being cut short or
        // skipped.
        if (writtenBytes(text) > maximumTextBytes)
            return {};
        kept.setProperty(name, text, nullptr);
    }

    // Looked up by id, as the parameter tree looks its elements up: the first one counts.
    std::set<juce::String> taken;
    for (const auto* element = stored.getFirstChildElement(); element != nullptr;
         element = element->getNextElement())
    {
        if (element->getTagName() != parameterTag)
            continue;
        const auto id = element->getStringAttribute(idProperty);
        // Ids the tree does not know are dropped; insert reports false for an id already taken, so
        // a second PARAM with id "gain" is skipped.
        if (parameterTree.getParameter(id) == nullptr || !taken.insert(id).second)
            continue;

        juce::ValueTree parameter(parameterTag);
        parameter.setProperty(idProperty, id, nullptr);
        // A non-numeric value string still becomes a number (getDoubleValue gives 0); without the
        // attribute the parameter gets no value at all.
        if (element->hasAttribute(valueProperty))
            parameter.setProperty(valueProperty, element->getStringAttribute(valueProperty).getDoubleValue(),
                                  nullptr);
        kept.appendChild(parameter, nullptr);
    }
    return kept;
}
