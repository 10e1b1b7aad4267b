#pragma once

#include "MessagePump.h"
#include "QVMessageBox.h"
#include "TestProcessor.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A fresh data folder below the temporary directory, removed again afterwards.
class TemporaryDataFolder
{
public:
    TemporaryDataFolder();
    ~TemporaryDataFolder();
    const juce::File& get() const { return folder; }

private:
    juce::File folder;
};

// Sets environment variables for the scope of a test (none when the value is null) and gives
// the caller's back afterwards.
class ScopedEnvironment
{
public:
    ScopedEnvironment(std::initializer_list<std::pair<const char*, const char*>> variables);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

// A disk that fills up: while it lives, no file of this process may grow past the given
// size. Writes that cross it come out short, later ones fail, as on a full disk, for any
// user and in any folder.
class ScopedFileSizeLimit
{
public:
    explicit ScopedFileSizeLimit(long bytes);
    ~ScopedFileSizeLimit();
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    unsigned long long previousLimit;
    void (*previousHandler)(int);
};

// Catches what would have opened a message box, and the questions, which the test answers.
class MessageBoxRecorder
{
public:
    MessageBoxRecorder();

    struct Box
    {
        juce::String title, message;
    };
    std::vector<Box> boxes;

    struct Question
    {
        juce::String title, message, confirmText;
        QVMessageBox::Answer answer;
    };
    std::vector<Question> questions;

private:
    QVMessageBox::ScopedPresenter presenter;
    QVMessageBox::ScopedQuestioner questioner;
};

// Runs work on a thread with the given stack, as hosts give their threads smaller stacks
// than the main thread's.
void runOnAThreadWithAStackOf(size_t stackBytes, std::function<void()> work);

juce::String readFile(const juce::File& file);

// What anyone may leave where a file is read: a FIFO, which would block a reader that opens
// it, and a link to a device that feeds it without end.
void makeFifoAt(const juce::File& file);
void makeLinkToZeroesAt(const juce::File& file);
