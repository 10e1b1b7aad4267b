#pragma once

#include "QVSeam.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// What a file chooser is asked for, and where its answer goes.
struct QVFileChooserRequest
{
    juce::String title;
    juce::File initialFolder;
    juce::String filePattern;
    int flags = 0;
    // Receives the chosen file on the message thread; an empty file when cancelled.
    std::function<void(const juce::File&)> onResult;
};

// Opens JUCE's native file chooser without waiting for it. The chooser lives in the holder
// the caller owns (a chooser held before is closed), so that a chooser whose owner is gone
// delivers nothing.
class QVFileChooserLauncher
{
public:
    using Seam = QVSeam<void(std::unique_ptr<juce::FileChooser>& holder, QVFileChooserRequest request)>;

    static void launch(std::unique_ptr<juce::FileChooser>& holder, QVFileChooserRequest request)
    {
        seam()(holder, std::move(request));
    }

    static Seam& seam();
};
