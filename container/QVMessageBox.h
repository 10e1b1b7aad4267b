#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <utility>

// The one way the container code tells the user about a failure: an asynchronous
// information box with a single "OK" button; and the one way it asks before doing what
// cannot be undone: a question box with a confirming and a cancelling button. Tests replace
// the presenter and the questioner to read what would have been shown, and to answer,
// without opening a window.
class QVMessageBox
{
public:
    using Presenter = std::function<void(const juce::String& title, const juce::String& message)>;
    // Receives true only when the user confirmed.
    using Answer = std::function<void(bool confirmed)>;
    using Questioner = std::function<void(const juce::String& title, const juce::String& message,
                                          const juce::String& confirmText, Answer onAnswer)>;

private:
    static Presenter& presenter();
    static Questioner& questioner();

    // Installs a replacement for the lifetime of the guard; message thread only.
    template <typename Function, Function& (*current)()> class ScopedReplacement
    {
    public:
        explicit ScopedReplacement(Function replacement)
            : previous(std::exchange(current(), std::move(replacement)))
        {
        }
        ~ScopedReplacement() { current() = std::move(previous); }
        ScopedReplacement(const ScopedReplacement&) = delete;
        ScopedReplacement& operator=(const ScopedReplacement&) = delete;

    private:
        Function previous;
    };

public:
    // Shown on the message thread; from another thread the box is posted there.
    static void show(const juce::String& title, const juce::String& message);

    // Asks without waiting; onAnswer runs on the message thread once the user has answered.
    // Without a display no one can confirm: the question goes to the standard error stream
    // and the answer is no, at once. Message thread only.
    static void ask(const juce::String& title, const juce::String& message, const juce::String& confirmText,
                    Answer onAnswer);

    using ScopedPresenter = ScopedReplacement<Presenter, &QVMessageBox::presenter>;
    using ScopedQuestioner = ScopedReplacement<Questioner, &QVMessageBox::questioner>;

    // Straight double quotation marks around a path, as the messages quote it.
    static juce::String quoted(const juce::String& text) { return "\"" + text + "\""; }
};
