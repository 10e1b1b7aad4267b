// Prints the plug-in state that the Standalone host saved in its settings file when it
// closed: one "id value" line per parameter, then "presetName <name>". The user tests read
// back what the mouse and keyboard did through it.
#include <juce_core/juce_core.h>

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: standalone_state_reader <settings file>\n";
        return 2;
    }

    const auto settings = juce::parseXML(juce::File(juce::CharPointer_UTF8(argv[1])));
    if (settings == nullptr)
    {
        std::cerr << "no settings file\n";
        return 1;
    }

    juce::String encoded;
    for (const auto* value : settings->getChildWithTagNameIterator("VALUE"))
        if (value->getStringAttribute("name") == "filterState")
            encoded = value->getStringAttribute("val");

    // The state is JUCE's binary XML: a magic number, the text's length, the text.
    juce::MemoryBlock state;
    constexpr juce::uint32 binaryXmlMagic = 0x21324356;
    if (!state.fromBase64Encoding(encoded) || state.getSize() <= 8 ||
        juce::ByteOrder::littleEndianInt(state.getData()) != binaryXmlMagic)
    {
        std::cerr << "no saved plug-in state\n";
        return 1;
    }
    const auto length =
        static_cast<int>(juce::ByteOrder::littleEndianInt(juce::addBytesToPointer(state.getData(), 4)));
    const auto xml =
        juce::parseXML(juce::String::fromUTF8(static_cast<const char*>(state.getData()) + 8,
                                              juce::jmin(length, static_cast<int>(state.getSize()) - 8)));
    if (xml == nullptr)
    {
        std::cerr << "the saved state is no XML\n";
        return 1;
    }

    for (const auto* parameter : xml->getChildWithTagNameIterator("PARAM"))
        std::cout << parameter->getStringAttribute("id") << ' ' << parameter->getStringAttribute("value")
                  << '\n';
    std::cout << "presetName " << xml->getStringAttribute("presetName") << '\n';
    return 0;
}
