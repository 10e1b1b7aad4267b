#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// What the plug-in takes of a state stored outside it, in a host's project or a preset file:
// the texts it knows and one value for each of its parameters. Anything else a stored state
// carries (elements and attributes of other programs, or of later versions) would live on in
// the state and be written back at every save, at a size and a cost the plug-in does not
// control, until a save grew past what a restore reads and a session reopened on defaults. So
// it is left behind when the state is taken. What is kept always saves back within the bound
// of outside text (QVTextBounds); a state whose known texts could not is refused when read.
class QVStoredState
{
public:
    enum class Source
    {
        presetFile,
        hostState
    };

    static inline const juce::String presetPathProperty{"presetPath"};

    // The most one kept text may take written out as XML. Room for the longest path a system
    // allows (4,096 bytes) with every character written as a reference (six bytes at most):
    // five such texts and every parameter's value stay far inside the bound of outside text.
    static constexpr int maximumTextBytes = 32 << 10;

    // The state to take from a stored root element: a "Parameters" tree holding, of the
    // element's attributes, the preset's identity texts (presetName, companyName, pluginName and
    // version), and for a host state also the preset path, in that order; of its children, the
    // first "PARAM" element of each of the tree's parameters, in their stored order, with its id
    // and its value read as a number (none when it has none). Invalid when one of those texts is
    // longer than maximumTextBytes written out.
    static juce::ValueTree take(const juce::XmlElement& stored,
                                const juce::AudioProcessorValueTreeState& parameterTree, Source source);

    // How many bytes the text takes as an XML attribute's value, escaped as JUCE writes it.
    static int writtenBytes(const juce::String& text);
};
