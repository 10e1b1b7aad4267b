#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

// A preset on disk: the parameter state as XML under a root "Parameters".
class QVPresetFile
{
public:
    static inline const juce::String rootTag{"Parameters"};
    static inline const juce::String pluginNameProperty{"pluginName"};
    // What the plug-in names itself in its state until a preset or a host state brings another.
    static inline const juce::String ownPluginName{"QVVentrexRack"};

    // Why a file gave no preset.
    enum class Refusal
    {
        none,
        missing,
        tooLarge,
        notAPreset,
        unreadable
    };

    struct Reading
    {
        juce::ValueTree state;
        Refusal refusal = Refusal::none;
    };

    // The preset as the plug-in takes it (QVStoredState), named after the file, or why the
    // file gives none: it is missing; it is too large; it is no regular file, nests too deep,
    // is not XML, is no parameter state or holds a text longer than the plug-in writes; or it
    // cannot be read.
    static Reading readState(const juce::File& file, const juce::AudioProcessorValueTreeState& parameterTree);

    // The root element when the file is a regular file within the bounds of outside text
    // and parses, and its root is a parameter state; a tree of another type would replace
    // the state with one the host can no longer restore.
    static std::unique_ptr<juce::XmlElement> read(const juce::File& file);

    // Why Save may not write over the file in place, Refusal::none when it may: the file is a
    // ".preset" that loads as a preset. The preset path a host state brings may name any file
    // of the user's, which must never be overwritten.
    static Refusal refusalToReplace(const juce::File& file,
                                    const juce::AudioProcessorValueTreeState& parameterTree);

    // JUCE's default XML layout ("\r\n", attributes wrapped after 60 characters),
    // written so that a failed write leaves the target untouched.
    static bool write(const juce::XmlElement& preset, const juce::File& file);

    // Writes a preset read from file back to it, unless the rewrite could no longer be read
    // within the bounds of outside text (JUCE escapes characters a file may hold unescaped),
    // or would be many times larger than the file is: the default layout indents each element
    // by its depth, which can inflate a compact file of deeply placed elements by a factor of
    // tens.
    static bool rewrite(const juce::XmlElement& preset, const juce::File& file);
};
