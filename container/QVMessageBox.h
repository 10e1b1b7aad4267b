#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// The one way the container code tells the user about a failure: an asynchronous
// information box with a single "OK" button. Tests replace the presenter to read what
// would have been shown without opening a window.
class QVMessageBox
{
public:
    using Presenter = std::function<void(const juce::String& title, const juce::String& message)>;

    // Shown on the message thread; from another thread the box is posted there.
    static void show(const juce::String& title, const juce::String& message);

    // Installs a presenter for the lifetime of the returned guard; message thread only.
    class ScopedPresenter
    {
    public:
        explicit ScopedPresenter(Presenter replacement);
        ~ScopedPresenter();
        ScopedPresenter(const ScopedPresenter&) = delete;
        ScopedPresenter& operator=(const ScopedPresenter&) = delete;

    private:
        Presenter previous;
    };

    // Straight double quotation marks around a path, as the messages quote it.
    static juce::String quoted(const juce::String& text) { return "\"" + text + "\""; }

private:
    static Presenter& presenter();
};
