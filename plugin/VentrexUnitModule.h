#pragma once

#include "MapUI.h"
#include "dspBase.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <string>
#include <type_traits>

// One modelled unit on both channels: a DSP instance, its control map, an on/off flag and
// an on/off envelope per channel. Index 0 serves channel 1, index 1 channel 2.
template <typename SampleType, typename Unit> class VentrexUnitModule
{
    static_assert(std::is_same_v<SampleType, double>, "the generated units compute in double precision");

public:
    static constexpr int numChannels = 2;

    VentrexUnitModule()
    {
        for (int channel = 0; channel < numChannels; ++channel)
        {
            auto* dsp = new Unit();
            auto* map = maps.add(new MapUI());
            dsp->buildUserInterface(map);
            dsps.add(dsp);
            envelopes.add(new juce::ADSR());
            previousUnitOff.add(true);
            unitOff.add(false);
        }
    }

    // Address of a control of one channel's instance, by full path first, then by bare
    // label; null when the unit has no such control.
    double* findControl(const std::string& name, int channel) const
    {
        const auto& map = *maps.getUnchecked(channel);
        if (const auto path = map.pathMap.find(name); path != map.pathMap.end())
            return path->second;
        if (const auto label = map.labelMap.find(name); label != map.labelMap.end())
            return label->second;
        return nullptr;
    }

    void setParam(const juce::String& name, double channel1Value, double channel2Value)
    {
        const auto key = name.toStdString();
        const double values[numChannels]{channel1Value, channel2Value};
        for (int channel = 0; channel < numChannels; ++channel)
            if (auto* control = findControl(key, channel))
                *control = values[channel];
    }

    // The first preparation initialises the instances; later ones follow the rate and clear
    // the signal state, keeping the control values.
    void prepare(double newSampleRate)
    {
        const auto firstPreparation = sampleRate < 1.0;
        sampleRate = newSampleRate;
        if (firstPreparation)
            for (auto* dsp : dsps)
                dsp->init(static_cast<int>(sampleRate));
        else
            reset();

        for (auto* envelope : envelopes)
        {
            envelope->setSampleRate(sampleRate);
            envelope->setParameters({0.2f, 1.0f, 1.0f, 0.2f});
        }
    }

    // Recomputes the rate constants and clears the signal state: whatever the filters held
    // (a tail, or a value no signal should leave there) is gone.
    void reset()
    {
        for (auto* dsp : dsps)
        {
            dsp->instanceConstants(static_cast<int>(sampleRate));
            dsp->instanceClear();
        }
    }

    void process(juce::AudioBuffer<SampleType>& buffer)
    {
        // An instance is only defined once initialised; a host that processes before
        // preparing gets the dry signal.
        if (sampleRate < 1.0)
            return;

        for (int channel = 0; channel < numChannels; ++channel)
        {
            const auto off = unitOff.getUnchecked(channel);
            if (off != previousUnitOff.getUnchecked(channel))
            {
                if (off)
                    envelopes.getUnchecked(channel)->noteOff();
                else
                    envelopes.getUnchecked(channel)->noteOn();
                onesInARow[static_cast<size_t>(channel)] = 0;
                previousUnitOff.getReference(channel) = off;
            }
        }

        const auto numSamples = buffer.getNumSamples();
        const auto channels = juce::jmin(buffer.getNumChannels(), numChannels);
        const auto active = [this](int channel) { return envelopes.getUnchecked(channel)->isActive(); };

        // With the unit on in both channels, both instances run at once, side by side; each
        // channel still gets exactly what its own instance gives.
        if (channels == numChannels && active(0) && active(1))
        {
            SampleType* samples[numChannels]{buffer.getWritePointer(0), buffer.getWritePointer(1)};
            Unit::computeTwo(unit(0), unit(1), numSamples, samples, samples);
        }
        else
        {
            for (int channel = 0; channel < channels; ++channel)
                if (active(channel))
                {
                    auto* samples = buffer.getWritePointer(channel);
                    unit(channel).compute(numSamples, &samples, &samples);
                }
        }

        for (int channel = 0; channel < channels; ++channel)
            if (active(channel))
                applyEnvelope(channel, buffer.getWritePointer(channel), numSamples);
    }

    // Once the envelope has given 1 twice in a row it holds 1 (its sustain) until the next
    // note-on or note-off, and the rest of its samples would change nothing.
    void applyEnvelope(int channel, SampleType* samples, int numSamples)
    {
        auto& envelope = *envelopes.getUnchecked(channel);
        auto& ones = onesInARow[static_cast<size_t>(channel)];
        for (int i = 0; i < numSamples && ones < 2; ++i)
        {
            const auto level = envelope.getNextSample();
            samples[i] *= static_cast<SampleType>(level);
            ones = level == 1.0f ? ones + 1 : 0;
        }
    }

    // Neither channel runs the unit nor fades it out: its controls are read by nothing until
    // a channel switches it on again, and that block's routing comes before its processing.
    bool silentInBothChannels() const
    {
        for (int channel = 0; channel < numChannels; ++channel)
            if (!unitOff.getUnchecked(channel) || envelopes.getUnchecked(channel)->isActive())
                return false;
        return true;
    }

    Unit& unit(int channel) { return static_cast<Unit&>(*dsps.getUnchecked(channel)); }

    juce::OwnedArray<dspBase> dsps;
    juce::OwnedArray<MapUI> maps;
    double sampleRate = 0.0;
    juce::Array<bool> previousUnitOff;
    juce::Array<bool> unitOff;
    juce::OwnedArray<juce::ADSR> envelopes;
    std::array<int, numChannels> onesInARow{};
};
