#pragma once

#include <juce_core/juce_core.h>

// Who may read and write a file that is replaced: the file replacing it takes its mode, and its
// group where the system lets the user give it, so that a private preset stays private and one
// in a shared folder stays writable by its group. On systems without POSIX modes files keep
// what their folder gives them, and nothing here does anything.
class QVKeptFileMode
{
public:
    // Takes the mode and group of original, when it exists, and makes the replacement file,
    // empty, with that group and open to its owner alone until apply(): nobody the mode leaves
    // out gets to open it while it is written. Without an original nothing is made, and the
    // replacement takes the default mode as any new file.
    QVKeptFileMode(const juce::File& original, const juce::File& replacement);
    ~QVKeptFileMode();
    QVKeptFileMode(const QVKeptFileMode&) = delete;
    QVKeptFileMode& operator=(const QVKeptFileMode&) = delete;

    // False when the original exists but its replacement could not be made.
    bool ready() const { return !failed; }

    // Gives the replacement, once written, the original's mode. False when that failed.
    bool apply() const;

private:
    int descriptor = -1;
    unsigned mode = 0;
    bool failed = false;
};
