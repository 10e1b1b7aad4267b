#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The first component of the given kind in a component's tree, the component itself included;
// null when there is none.
template <typename Wanted> Wanted* findInside(juce::Component& root)
{
    if (auto* found = dynamic_cast<Wanted*>(&root))
        return found;
    for (auto* child : root.getChildren())
        if (auto* found = findInside<Wanted>(*child))
            return found;
    return nullptr;
}
