/*
 * Gives the fakes their interface lookup and the component its processing. Each process call is
 * recorded, run through a one-pole filter in the set-up sample size, and answered with the silence
 * flags and result a test chose beforehand. setupProcessing decides whether later blocks are read
 * as 32-bit or 64-bit samples.
 */
#include "FakeAudioComponent.h"

#include <algorithm>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace
{
bool isIid(const TUID interfaceId, const TUID candidate)
{
    return FUnknownPrivate::iidEqual(interfaceId, candidate);
}

template <typename Sample> Sample** channelsOf(AudioBusBuffers& bus)
{
    // The sample type picks which of the bus's two buffer pointer arrays is read.
    if constexpr (sizeof(Sample) == sizeof(Sample64))
        return reinterpret_cast<Sample**>(bus.channelBuffers64);
    else
        return reinterpret_cast<Sample**>(bus.channelBuffers32);
}
} // namespace

tresult PLUGIN_API FakeCompanion::queryInterface(const TUID interfaceId, void** object)
{
    // Counted before the check, so refused queries count too.
    ++queriesReceived;
    *object = nullptr;
    if (!isIid(interfaceId, FUnknown_iid) && !isIid(interfaceId, fakeCompanionIid))
        return kNoInterface;
    addRef();
    *object = this;
    return kResultOk;
}

FakeAudioComponent::~FakeAudioComponent()
{
    if (destroyedFlag != nullptr)
        *destroyedFlag = true;
}

tresult PLUGIN_API FakeAudioComponent::queryInterface(const TUID interfaceId, void** object)
{
    *object = nullptr;
    // Handed out as a new object whose creation reference goes to the caller; no reference is
    // added to the component.
    if (isIid(interfaceId, fakeCompanionIid))
    {
        *object = new FakeCompanion;
        return kResultOk;
    }
    // FUnknown is answered through IComponent, so that pointer is the component's identity.
    if (isIid(interfaceId, FUnknown_iid) || isIid(interfaceId, IPluginBase_iid) ||
        isIid(interfaceId, IComponent_iid) || isIid(interfaceId, fakePrivateIid))
        *object = static_cast<IComponent*>(this);
    else if (isIid(interfaceId, IAudioProcessor_iid))
        *object = static_cast<IAudioProcessor*>(this);
    else if (isIid(interfaceId, IUnitInfo_iid))
        *object = static_cast<IUnitInfo*>(this);
    else if (isIid(interfaceId, IConnectionPoint_iid) || isIid(interfaceId, fakeOtherPrivateIid))
        *object = static_cast<IConnectionPoint*>(this);
    else if (isIid(interfaceId, IProcessContextRequirements_iid))
        *object = static_cast<IProcessContextRequirements*>(this);
    else
        return kNoInterface;
    addRef();
    return kResultOk;
}

tresult PLUGIN_API FakeAudioComponent::setupProcessing(ProcessSetup& setup)
{
    // A refused set-up returns before any field changes, so later blocks keep the earlier size and
    // sample type.
    if (refusesDoublePrecision && setup.symbolicSampleSize == kSample64)
        return kResultFalse;
    setUpBlockSize = setup.maxSamplesPerBlock;
    setUpSampleSize = setup.symbolicSampleSize;
    return kResultOk;
}

tresult PLUGIN_API FakeAudioComponent::process(ProcessData& data)
{
    ProcessCall call;
    call.numSamples = data.numSamples;
    call.hadInputParameterChanges = data.inputParameterChanges != nullptr;
    call.hadOutputParameterChanges = data.outputParameterChanges != nullptr;
    call.hadInputEvents = data.inputEvents != nullptr;
    call.hadOutputEvents = data.outputEvents != nullptr;
    call.hadContext = data.processContext != nullptr;
    if (call.hadContext)
        call.context = *data.processContext;
    // Read by the index this call is about to take: with flags {0, 3}, the first call reports 0,
    // the second 3 and every later one 0.
    const auto flags = calls.size() < silenceFlagsToReport.size() ? silenceFlagsToReport[calls.size()] : 0;
    calls.push_back(call);
    largestBlock = std::max(largestBlock, data.numSamples);

    if (setUpSampleSize == kSample64)
        filter<Sample64>(data);
    else
        filter<Sample32>(data);
    for (int32 bus = 0; data.outputs != nullptr && bus < data.numOutputs; ++bus)
        data.outputs[bus].silenceFlags = flags;
    return resultOfProcess;
}

template <typename Sample> void FakeAudioComponent::filter(ProcessData& data)
{
    if (data.numInputs < 1 || data.numOutputs < 1)
        return;
    auto** inputs = channelsOf<Sample>(data.inputs[0]);
    auto** outputs = channelsOf<Sample>(data.outputs[0]);
    // Only the first bus is filtered, on at most eight channels; channels the input lacks are read
    // as silence.
    const auto channels =
        std::min<std::size_t>(filterState.size(), static_cast<std::size_t>(data.outputs[0].numChannels));
    for (std::size_t channel = 0; channel < channels; ++channel)
        for (int32 i = 0; i < data.numSamples; ++i)
        {
            const auto in =
                channel < static_cast<std::size_t>(data.inputs[0].numChannels) ? inputs[channel][i] : 0;
            // Each output is half the last one plus the input: inputs 1, 1, 1 give 1, 1.5, 1.75,
            // and the state carries into the next block.
            filterState[channel] = 0.5 * filterState[channel] + static_cast<double>(in);
            outputs[channel][i] = static_cast<Sample>(filterState[channel]);
        }
}
