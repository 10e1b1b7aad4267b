#include "ContainerTestSupport.h"
#include "PluginProcessor.h"
#include "StoredState.h"

namespace
{
// A host thread with the stack some hosts give theirs.
constexpr size_t hostThreadStack = 512 * 1024;
} // namespace

TEST(HostStateNesting, ANestedStateChangesNothingOnTheHostsThread)
{
    PluginProcessor processor;
    processor.valueTreeState->getParameter("drive1")->setValueNotifyingHost(0.5f);
    processor.presetPath = "$FACTORY/KRX Default.preset";
    const auto before = processor.valueTreeState->copyState().toXmlString();

    // 21 KB of nested elements: enough to overflow a 512 KB stack in JUCE's parser.
    const auto nested = storedState::hostBlobOfText(
        "<Parameters presetPath=\"\">" + juce::String::repeatedString("<a>", 7000) +
        juce::String::repeatedString("</a>", 7000) + "</Parameters>");
    runOnAThreadWithAStackOf(
        hostThreadStack,
        [&] { processor.setStateInformation(nested.getData(), static_cast<int>(nested.getSize())); });
    EXPECT_EQ(processor.valueTreeState->copyState().toXmlString(), before);
    EXPECT_EQ(processor.presetPath.toString(), "$FACTORY/KRX Default.preset");

    // A state of the plug-in's own restores on the same thread.
    juce::MemoryBlock own;
    processor.getStateInformation(own);
    processor.valueTreeState->getParameter("drive1")->setValueNotifyingHost(0.0f);
    runOnAThreadWithAStackOf(
        hostThreadStack,
        [&] { processor.setStateInformation(own.getData(), static_cast<int>(own.getSize())); });
    EXPECT_FLOAT_EQ(processor.valueTreeState->getParameter("drive1")->getValue(), 0.5f);
}
