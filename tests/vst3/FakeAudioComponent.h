/*
 * Defines the fakes that the VST3 tests put behind a wrapper. One is an audio component that
 * filters its audio and records what each process call brought. There are also interface ids that
 * only this component answers, and a companion it hands out as an object with its own identity.
 * Tests read and set the component's public fields directly between calls. Each object is ended
 * through its own release, which is why the destructors are private.
 */
#pragma once

#include "ComReferenceCount.h"

#include <pluginterfaces/base/smartpointer.h>
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivstmessage.h>
#include <pluginterfaces/vst/ivstprocesscontext.h>
#include <pluginterfaces/vst/ivstunits.h>

#include <array>
#include <vector>

// Interfaces only the fake itself knows, as a wrapper's private class id is, answered with
// its first and with a later base.
static const Steinberg::TUID fakePrivateIid = INLINE_UID(0x51A7E001, 0x0000ABCD, 0x12345678, 0x9ABCDEF0);
// Answered through a different base than fakePrivateIid, so hiding both covers an interface
// pointer at the object's start and one inside it.
static const Steinberg::TUID fakeOtherPrivateIid = INLINE_UID(0x51A7E003, 0x0000ABCD, 0x12345678, 0x9ABCDEF0);
// An interface the fake answers with a separate object of its own, as JUCE's component hands
// its edit controller the processor behind it.
static const Steinberg::TUID fakeCompanionIid = INLINE_UID(0x51A7E002, 0x0000ABCD, 0x12345678, 0x9ABCDEF0);

// What a fake component saw of one process call.
struct ProcessCall
{
    // The block length as it reached the fake, after any cutting by a wrapper.
    Steinberg::int32 numSamples = 0;
    // Each of these flags records only whether the pointer was non-null, not what it held.
    bool hadInputParameterChanges = false;
    bool hadOutputParameterChanges = false;
    bool hadInputEvents = false;
    bool hadOutputEvents = false;
    bool hadContext = false;
    // Zero unless hadContext is set, and then a copy of the host's context at that call.
    Steinberg::Vst::ProcessContext context{};
};

// A separate reference-counted object, standing for whatever a component hands out besides
// itself. It counts the queries it gets: the one JUCE's component hands out asserts on any.
class FakeCompanion final : public Steinberg::FUnknown
{
public:
    // Only queryInterface raises this; addRef and release leave it alone.
    int queriesReceived = 0;

    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID interfaceId, void** object) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return referenceCount.addRef(); }
    Steinberg::uint32 PLUGIN_API release() override
    {
        return referenceCount.release([this] { delete this; });
    }

private:
    // Its release callback deletes the companion when the last reference goes.
    ComReferenceCount referenceCount;
};

// A VST3 audio component with every interface JUCE's offers. Its processing is a one-pole
// filter per channel, so that the output of a block depends on every block before it; it
// records every process call and the largest block it was handed.
class FakeAudioComponent final : public Steinberg::Vst::IComponent,
                                 public Steinberg::Vst::IAudioProcessor,
                                 public Steinberg::Vst::IUnitInfo,
                                 public Steinberg::Vst::IConnectionPoint,
                                 public Steinberg::Vst::IProcessContextRequirements
{
public:
    // Made with one reference, which the caller owns; destroyed flags its end in *destroyed.
    explicit FakeAudioComponent(bool* destroyed = nullptr) : destroyedFlag(destroyed) {}

    // Grows by one with each process call, and the fake never clears it; tests clear it between
    // the blocks they compare.
    std::vector<ProcessCall> calls;
    // The largest numSamples over all calls since construction; clearing calls does not reset it.
    Steinberg::int32 largestBlock = 0;
    // 1024 until an accepted set-up replaces it.
    Steinberg::int32 setUpBlockSize = 1024;
    // Decides whether process reads the 32-bit or the 64-bit buffers; only an accepted set-up
    // changes it.
    Steinberg::int32 setUpSampleSize = Steinberg::Vst::kSample32;
    // While true, a 64-bit set-up is refused with kResultFalse; 32-bit set-ups are still taken.
    bool refusesDoublePrecision = false;
    // Output silence flags the fake reports for the calls, in turn (all clear after the last).
    std::vector<Steinberg::uint64> silenceFlagsToReport;
    // Returned from every process call, after the call is recorded and its audio filtered.
    Steinberg::tresult resultOfProcess = Steinberg::kResultOk;

    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID interfaceId, void** object) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return referenceCount.addRef(); }
    Steinberg::uint32 PLUGIN_API release() override
    {
        return referenceCount.release([this] { delete this; });
    }

    Steinberg::tresult PLUGIN_API setupProcessing(Steinberg::Vst::ProcessSetup& setup) override;
    Steinberg::tresult PLUGIN_API process(Steinberg::Vst::ProcessData& data) override;

    // Nothing else does anything.
    Steinberg::tresult PLUGIN_API initialize(Steinberg::FUnknown*) override { return Steinberg::kResultOk; }
    Steinberg::tresult PLUGIN_API terminate() override { return Steinberg::kResultOk; }
    Steinberg::tresult PLUGIN_API getControllerClassId(Steinberg::TUID) override
    {
        return Steinberg::kResultOk;
    }
    Steinberg::tresult PLUGIN_API setIoMode(Steinberg::Vst::IoMode) override { return Steinberg::kResultOk; }
    Steinberg::int32 PLUGIN_API getBusCount(Steinberg::Vst::MediaType, Steinberg::Vst::BusDirection) override
    {
        // One bus of each type and direction, and getBusInfo leaves its info untouched.
        return 1;
    }
    Steinberg::tresult PLUGIN_API getBusInfo(Steinberg::Vst::MediaType, Steinberg::Vst::BusDirection,
                                             Steinberg::int32, Steinberg::Vst::BusInfo&) override
    {
        return Steinberg::kResultOk;
    }
    Steinberg::tresult PLUGIN_API getRoutingInfo(Steinberg::Vst::RoutingInfo&,
                                                 Steinberg::Vst::RoutingInfo&) override
    {
        return Steinberg::kResultOk;
    }
    Steinberg::tresult PLUGIN_API activateBus(Steinberg::Vst::MediaType, Steinberg::Vst::BusDirection,
                                              Steinberg::int32, Steinberg::TBool) override
    {
        return Steinberg::kResultOk;
    }
    Steinberg::tresult PLUGIN_API setActive(Steinberg::TBool) override { return Steinberg::kResultOk; }
    Steinberg::tresult PLUGIN_API setState(Steinberg::IBStream*) override { return Steinberg::kResultOk; }
    Steinberg::tresult PLUGIN_API getState(Steinberg::IBStream*) override { return Steinberg::kResultOk; }
    Steinberg::tresult PLUGIN_API setBusArrangements(Steinberg::Vst::SpeakerArrangement*, Steinberg::int32,
                                                     Steinberg::Vst::SpeakerArrangement*,
                                                     Steinberg::int32) override
    {
        return Steinberg::kResultOk;
    }
    Steinberg::tresult PLUGIN_API getBusArrangement(Steinberg::Vst::BusDirection, Steinberg::int32,
                                                    Steinberg::Vst::SpeakerArrangement&) override
    {
        return Steinberg::kResultOk;
    }
    Steinberg::tresult PLUGIN_API canProcessSampleSize(Steinberg::int32) override
    {
        // Accepts both sample sizes; refusing 64-bit is left to setupProcessing.
        return Steinberg::kResultOk;
    }
    // No latency and, below, no tail, so a wrapper has neither to report.
    Steinberg::uint32 PLUGIN_API getLatencySamples() override { return 0; }
    Steinberg::tresult PLUGIN_API setProcessing(Steinberg::TBool) override { return Steinberg::kResultOk; }
    Steinberg::uint32 PLUGIN_API getTailSamples() override { return 0; }
    // One unit with no program lists, so the program queries below answer kResultFalse.
    Steinberg::int32 PLUGIN_API getUnitCount() override { return 1; }
    Steinberg::tresult PLUGIN_API getUnitInfo(Steinberg::int32, Steinberg::Vst::UnitInfo&) override
    {
        return Steinberg::kResultOk;
    }
    Steinberg::int32 PLUGIN_API getProgramListCount() override { return 0; }
    Steinberg::tresult PLUGIN_API getProgramListInfo(Steinberg::int32,
                                                     Steinberg::Vst::ProgramListInfo&) override
    {
        return Steinberg::kResultFalse;
    }
    Steinberg::tresult PLUGIN_API getProgramName(Steinberg::Vst::ProgramListID, Steinberg::int32,
                                                 Steinberg::Vst::String128) override
    {
        return Steinberg::kResultFalse;
    }
    Steinberg::tresult PLUGIN_API getProgramInfo(Steinberg::Vst::ProgramListID, Steinberg::int32,
                                                 Steinberg::Vst::CString, Steinberg::Vst::String128) override
    {
        return Steinberg::kResultFalse;
    }
    Steinberg::tresult PLUGIN_API hasProgramPitchNames(Steinberg::Vst::ProgramListID,
                                                       Steinberg::int32) override
    {
        return Steinberg::kResultFalse;
    }
    Steinberg::tresult PLUGIN_API getProgramPitchName(Steinberg::Vst::ProgramListID, Steinberg::int32,
                                                      Steinberg::int16, Steinberg::Vst::String128) override
    {
        return Steinberg::kResultFalse;
    }
    Steinberg::Vst::UnitID PLUGIN_API getSelectedUnit() override { return 0; }
    Steinberg::tresult PLUGIN_API selectUnit(Steinberg::Vst::UnitID) override { return Steinberg::kResultOk; }
    Steinberg::tresult PLUGIN_API getUnitByBus(Steinberg::Vst::MediaType, Steinberg::Vst::BusDirection,
                                               Steinberg::int32, Steinberg::int32,
                                               Steinberg::Vst::UnitID&) override
    {
        return Steinberg::kResultFalse;
    }
    Steinberg::tresult PLUGIN_API setUnitProgramData(Steinberg::int32, Steinberg::int32,
                                                     Steinberg::IBStream*) override
    {
        return Steinberg::kResultFalse;
    }
    // Connections and messages are accepted and ignored.
    Steinberg::tresult PLUGIN_API connect(Steinberg::Vst::IConnectionPoint*) override
    {
        return Steinberg::kResultOk;
    }
    Steinberg::tresult PLUGIN_API disconnect(Steinberg::Vst::IConnectionPoint*) override
    {
        return Steinberg::kResultOk;
    }
    Steinberg::tresult PLUGIN_API notify(Steinberg::Vst::IMessage*) override { return Steinberg::kResultOk; }
    // No context flags are asked for; a process call still records any context pointer it is
    // given.
    Steinberg::uint32 PLUGIN_API getProcessContextRequirements() override { return 0; }

private:
    // Private so that only the last release ends the object; it sets *destroyed when a flag was
    // given.
    ~FakeAudioComponent();
    template <typename Sample> void filter(Steinberg::Vst::ProcessData& data);

    ComReferenceCount referenceCount;
    bool* destroyedFlag;
    // One filter state per channel, up to eight, kept across process calls; channels beyond eight
    // are not processed.
    std::array<double, 8> filterState{};
};
