#include "BlockSplittingFactory.h"

// JUCE's VST3 wrapper copies each block into a scratch buffer of the size last set up, without
// checking the host's block against it: a host that sends a longer block makes it write past
// that buffer before any code of ours runs. Its entry point is therefore built under the name
// below, and the one the host calls hands out its factory behind a stand-in whose audio
// components cut such blocks to the size set up.
extern "C" Steinberg::IPluginFactory* PLUGIN_API JuceGetPluginFactory();

extern "C" SMTG_EXPORT_SYMBOL Steinberg::IPluginFactory* PLUGIN_API GetPluginFactory()
{
    return BlockSplittingFactory::wrap(JuceGetPluginFactory());
}
