#pragma once

#include <string>
#include <vector>

// Builds a control's full path from the labels of the boxes open around it.
class PathBuilder
{
public:
    virtual ~PathBuilder() = default;

    // "/" + each open box label + "/" + the control label, spaces turned into "_".
    std::string buildPath(const std::string& label) const;

protected:
    std::vector<std::string> boxLabels;
};
