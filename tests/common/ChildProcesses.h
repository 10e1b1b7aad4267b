#pragma once

#include <juce_core/juce_core.h>

#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

// The processes whose parent is this process, those that have ended and wait to be reaped
// (zombies) included: what a host would be left with.
inline std::vector<int> childProcessesOfThisProcess()
{
    std::vector<int> children;
    const auto self = static_cast<int>(getpid());
    for (const auto& entry :
         juce::RangedDirectoryIterator(juce::File("/proc"), false, "*", juce::File::findDirectories))
    {
        const auto pid = entry.getFile().getFileName().getIntValue();
        std::ifstream stat(entry.getFile().getChildFile("stat").getFullPathName().toStdString());
        std::string line;
        if (pid <= 0 || !std::getline(stat, line))
            continue;
        // "pid (name) state ppid ...", where the name may hold spaces and brackets.
        const auto fields = juce::StringArray::fromTokens(
            juce::String(line).fromLastOccurrenceOf(")", false, false).trim(), " ", "");
        if (fields[1].getIntValue() == self)
            children.push_back(pid);
    }
    return children;
}
