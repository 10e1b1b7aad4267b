#include "QVLinkTarget.h"

#include <filesystem>

std::optional<juce::File> QVLinkTarget::resolve(const juce::File& file)
{
    namespace fs = std::filesystem;

    // Each step is handed to the system as a path, so that a relative link is taken from the
    // folder its link lies in as the system finds that folder, through links of its own.
    auto path = fs::path(file.getFullPathName().toStdString());
    for (int hops = 0;; ++hops)
    {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error)))
            break;
        if (hops == maximumHops)
            return std::nullopt;
        const auto next = fs::read_symlink(path, error);
        if (error)
            return std::nullopt;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }

    const auto name = path.filename();
    if (name.empty() || name == "." || name == "..")
        return std::nullopt;

    // A juce::File drops ".." by its text alone, which after a linked folder leads elsewhere
    // than the system goes.
    std::error_code error;
    const auto folder = fs::canonical(path.parent_path(), error);
    if (error)
        return std::nullopt;
    return juce::File(juce::String((folder / name).string()));
}
