#include "QVPresetFile.h"

#include "QVFileReplacer.h"
#include "QVPresetManager.h"
#include "QVStoredState.h"
#include "QVTextBounds.h"

namespace
{
using Refusal = QVPresetFile::Refusal;

struct ElementReading
{
    std::unique_ptr<juce::XmlElement> element;
    Refusal refusal = Refusal::none;
};

Refusal refusalOf(const QVTextBounds::FileText& text)
{
    switch (text.failure)
    {
    case QVRegularFileReader::Failure::none:
        break;
    case QVRegularFileReader::Failure::missing:
        return Refusal::missing;
    case QVRegularFileReader::Failure::tooLarge:
        return Refusal::tooLarge;
    case QVRegularFileReader::Failure::unreadable:
        return Refusal::unreadable;
    case QVRegularFileReader::Failure::notARegularFile:
        return Refusal::notAPreset;
    }
    switch (text.verdict)
    {
    case QVTextBounds::Verdict::admitted:
        break;
    case QVTextBounds::Verdict::tooLarge:
        return Refusal::tooLarge;
    case QVTextBounds::Verdict::malformed:
        return Refusal::notAPreset;
    }
    return Refusal::none;
}

ElementReading readElement(const juce::File& file)
{
    const auto text = QVTextBounds::read(file, QVTextBounds::Syntax::xml);
    if (const auto refusal = refusalOf(text); refusal != Refusal::none)
        return {nullptr, refusal};

    auto xml = juce::XmlDocument::parse(text.text);
    // Exact: JUCE compares tag names ignoring case, but the state type must match exactly.
    if (xml == nullptr || xml->getTagName() != QVPresetFile::rootTag)
        return {nullptr, Refusal::notAPreset};
    return {std::move(xml), Refusal::none};
}
} // namespace

QVPresetFile::Reading QVPresetFile::readState(const juce::File& file,
                                              const juce::AudioProcessorValueTreeState& parameterTree)
{
    const auto reading = readElement(file);
    if (reading.element == nullptr)
        return {{}, reading.refusal};

    // The file's own name attribute counts for nothing: a preset is named after its file.
    reading.element->setAttribute(QVPresetManager::presetNameProperty, file.getFileNameWithoutExtension());
    // A text longer than the plug-in could write back is none it wrote.
    auto state = QVStoredState::take(*reading.element, parameterTree, QVStoredState::Source::presetFile);
    if (!state.isValid())
        return {{}, Refusal::notAPreset};
    return {std::move(state), Refusal::none};
}

QVPresetFile::Refusal QVPresetFile::refusalToReplace(const juce::File& file,
                                                     const juce::AudioProcessorValueTreeState& parameterTree)
{
    if (file.getFileExtension() != QVPresetManager::extension)
        return Refusal::notAPreset;

    // Whatever identity a preset carries, it loads, and its identity is written into every
    // preset saved after it: Save takes what Load takes, or it would refuse its own files.
    return readState(file, parameterTree).refusal;
}

std::unique_ptr<juce::XmlElement> QVPresetFile::read(const juce::File& file)
{
    return readElement(file).element;
}

bool QVPresetFile::write(const juce::XmlElement& preset, const juce::File& file)
{
    return QVFileReplacer::replaceWithText(file, preset.toString());
}

bool QVPresetFile::rewrite(const juce::XmlElement& preset, const juce::File& file)
{
    // Room for a longer name and another line-end and attribute layout, nothing more.
    constexpr juce::int64 growthFactor = 2;
    constexpr juce::int64 growthAllowance = 4096;

    const auto text = preset.toString();
    if (static_cast<juce::int64>(text.getNumBytesAsUTF8()) >
            growthFactor * file.getSize() + growthAllowance ||
        !QVTextBounds::admits(text, QVTextBounds::Syntax::xml))
        return false;
    return QVFileReplacer::replaceWithText(file, text);
}
