#pragma once

#include <juce_core/juce_core.h>

#include <map>

// Tells whether a folder is surely there: a folder that exists and holds something. An empty
// folder may stand in for one that is away: a mount point whose drive is not mounted, or a
// folder made afresh where the user's own was moved away. What was in it may come back, so
// nothing is taken as gone from an empty folder. Each folder is looked at once.
class QVFolderPresence
{
public:
    bool isSurelyThere(const juce::File& folder);

private:
    std::map<juce::String, bool> known;
};
