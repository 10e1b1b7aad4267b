#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>
#include <utility>
#include <vector>

// The plug-in's state as tests store it: a preset's XML with a few values, and the binary
// block a host keeps in its project.
namespace storedState
{
// Parameter IDs with their values, in the order they are written.
using Values = std::vector<std::pair<const char*, float>>;

// A preset element named name, with a PARAM element for each value.
inline std::unique_ptr<juce::XmlElement> preset(const juce::String& name, const Values& values)
{
    auto root = std::make_unique<juce::XmlElement>("Parameters");
    root->setAttribute("presetName", name);
    for (const auto& [id, value] : values)
    {
        auto* param = root->createNewChildElement("PARAM");
        param->setAttribute("id", id);
        param->setAttribute("value", value);
    }
    return root;
}

// The block a host keeps, of the given state.
inline juce::MemoryBlock hostBlob(const juce::XmlElement& state)
{
    juce::MemoryBlock block;
    juce::AudioProcessor::copyXmlToBinary(state, block);
    return block;
}

// The block a host keeps, of the state written out as text.
inline juce::MemoryBlock hostBlob(const juce::String& xml)
{
    return hostBlob(*juce::parseXML(xml));
}

// The block of a text exactly as given, in the form JUCE writes (magic number, length, text,
// a zero byte), for texts that JUCE would write otherwise or could not parse.
inline juce::MemoryBlock hostBlobOfText(const juce::String& text)
{
    juce::MemoryOutputStream out;
    out.writeInt(0x21324356);
    out.writeInt(static_cast<int>(text.getNumBytesAsUTF8()));
    out << text;
    out.writeByte(0);
    return out.getMemoryBlock();
}
} // namespace storedState
