#include "QVKeptFileMode.h"

#if JUCE_MAC || JUCE_LINUX || JUCE_BSD
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QVKeptFileMode::QVKeptFileMode(const juce::File& original, const juce::File& replacement)
{
    struct stat status = {};
    if (::stat(original.getFullPathName().toRawUTF8(), &status) != 0)
        return;

    mode = status.st_mode & 07777u;
    // Through this descriptor, not the path: a name in a folder that others may write to can be
    // swapped for a link to another of the user's files between two calls.
    descriptor = ::open(replacement.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                        S_IRUSR | S_IWUSR);
    failed = descriptor < 0;
    if (!failed && ::fchown(descriptor, static_cast<uid_t>(-1), status.st_gid) != 0)
    {
        // Only a member of the group may give it: anyone else's replacement keeps their own.
    }
}

QVKeptFileMode::~QVKeptFileMode()
{
    if (descriptor >= 0)
        ::close(descriptor);
}

bool QVKeptFileMode::apply() const
{
    return descriptor < 0 || ::fchmod(descriptor, static_cast<mode_t>(mode)) == 0;
}

#else

QVKeptFileMode::QVKeptFileMode(const juce::File&, const juce::File&) {}
QVKeptFileMode::~QVKeptFileMode() = default;
bool QVKeptFileMode::apply() const
{
    return true;
}

#endif
