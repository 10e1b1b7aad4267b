#include "QVUserDataFolder.h"

#include <cstdlib>

namespace
{
juce::File applicationDataFolder()
{
#if JUCE_LINUX || JUCE_BSD
    // JUCE reads XDG_CONFIG_HOME only from user-dirs.dirs; the environment variable is
    // what the XDG rules and users actually set.
    if (const char* configHome = std::getenv("XDG_CONFIG_HOME"))
    {
        const juce::String path{juce::CharPointer_UTF8(configHome)};
        if (juce::File::isAbsolutePath(path))
            return juce::File(path);
    }
#endif
    return juce::File::getSpecialLocation(juce::File::userApplicationDataDirectory);
}
} // namespace

juce::File QVUserDataFolder::get()
{
    auto folder = applicationDataFolder();
#if !(JUCE_LINUX || JUCE_BSD)
    // Existing user presets, favourites and settings lie below this level on macOS and
    // Windows; on Linux the configuration folder already is the application-data level.
    folder = folder.getChildFile("Application Support");
#endif
    return folder.getChildFile("Quovane").getChildFile("Ventrex Rack");
}
