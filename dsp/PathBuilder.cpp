/*
 * Box labels are joined by slashes, for example box "amp" with label "my gain" gives
 * "/amp/my_gain".
 */
#include "PathBuilder.h"

#include <algorithm>

std::string PathBuilder::buildPath(const std::string& label) const
{
    std::string path = "/";
    for (const auto& box : boxLabels)
        path += box + "/";
    path += label;
    std::replace(path.begin(), path.end(), ' ', '_');
    return path;
}
