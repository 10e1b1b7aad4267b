/*
 * Supplies the default behind the seam: a native chooser replaces whatever the holder held, and
 * its asynchronous result goes to the request's callback.
 */
#include "QVFileChooserLauncher.h"

QVFileChooserLauncher::Seam& QVFileChooserLauncher::seam()
{
    static Seam launcher{
        [](std::unique_ptr<juce::FileChooser>& holder, QVFileChooserRequest request)
        {
            // A native dialog, with packages not treated as folders and no preview.
            holder = std::make_unique<juce::FileChooser>(request.title, request.initialFolder,
                                                         request.filePattern, true, false, nullptr);
            holder->launchAsync(request.flags,
                                [onResult = std::move(request.onResult)](const juce::FileChooser& chooser)
                                { onResult(chooser.getResult()); });
        }};
    return launcher;
}
