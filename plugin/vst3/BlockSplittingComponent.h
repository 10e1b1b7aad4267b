/*
 * Declares the proxy, which is only made by wrap and only destroyed through release, since its
 * constructor and destructor are private. It holds one reference to each of six interfaces of the
 * wrapped object, fixed for its lifetime, next to its own reference count, the sizes last accepted
 * in setupProcessing and the splitter that process uses.
 */
#pragma once

#include "ComReferenceCount.h"
#include "OversizedBlockSplitter.h"

#include <pluginterfaces/base/smartpointer.h>
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivstmessage.h>
#include <pluginterfaces/vst/ivstunits.h>

#include <atomic>

// Stands in for a VST3 audio component towards the host: every call goes on to the wrapped
// component unchanged, except that a block longer than the one set up is cut into blocks of
// the set-up size. The host reaches the wrapped component through this object only: queries
// for any interface of the wrapped object itself answer with this object's own; other objects
// the wrapped component hands out (to its own edit controller) pass through.
class BlockSplittingComponent final : public Steinberg::Vst::IComponent,
                                      public Steinberg::Vst::IAudioProcessor,
                                      public Steinberg::Vst::IUnitInfo,
                                      public Steinberg::Vst::IConnectionPoint,
                                      public Steinberg::Vst::IProcessContextRequirements
{
public:
    // Wraps a component that offers every interface above; hands any other object back as it is.
    static Steinberg::IPtr<Steinberg::FUnknown> wrap(const Steinberg::IPtr<Steinberg::FUnknown>& component);

    // FUnknown
    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID interfaceId, void** object) override;
    // Counts references to the proxy only; the wrapped object's count is held separately through
    // the six pointers below.
    Steinberg::uint32 PLUGIN_API addRef() override;
    Steinberg::uint32 PLUGIN_API release() override;

    // IPluginBase and IComponent
    Steinberg::tresult PLUGIN_API initialize(Steinberg::FUnknown* context) override;
    Steinberg::tresult PLUGIN_API terminate() override;
    Steinberg::tresult PLUGIN_API getControllerClassId(Steinberg::TUID classId) override;
    Steinberg::tresult PLUGIN_API setIoMode(Steinberg::Vst::IoMode mode) override;
    Steinberg::int32 PLUGIN_API getBusCount(Steinberg::Vst::MediaType type,
                                            Steinberg::Vst::BusDirection direction) override;
    Steinberg::tresult PLUGIN_API getBusInfo(Steinberg::Vst::MediaType type,
                                             Steinberg::Vst::BusDirection direction, Steinberg::int32 index,
                                             Steinberg::Vst::BusInfo& bus) override;
    Steinberg::tresult PLUGIN_API getRoutingInfo(Steinberg::Vst::RoutingInfo& inInfo,
                                                 Steinberg::Vst::RoutingInfo& outInfo) override;
    Steinberg::tresult PLUGIN_API activateBus(Steinberg::Vst::MediaType type,
                                              Steinberg::Vst::BusDirection direction, Steinberg::int32 index,
                                              Steinberg::TBool state) override;
    Steinberg::tresult PLUGIN_API setActive(Steinberg::TBool state) override;
    // Forwarded unchanged: the prepared sizes are the proxy's only state of its own, and they are
    // set up again by the host, not saved.
    Steinberg::tresult PLUGIN_API setState(Steinberg::IBStream* state) override;
    Steinberg::tresult PLUGIN_API getState(Steinberg::IBStream* state) override;

    // IAudioProcessor
    Steinberg::tresult PLUGIN_API setBusArrangements(Steinberg::Vst::SpeakerArrangement* inputs,
                                                     Steinberg::int32 numIns,
                                                     Steinberg::Vst::SpeakerArrangement* outputs,
                                                     Steinberg::int32 numOuts) override;
    Steinberg::tresult PLUGIN_API getBusArrangement(Steinberg::Vst::BusDirection direction,
                                                    Steinberg::int32 index,
                                                    Steinberg::Vst::SpeakerArrangement& arrangement) override;
    Steinberg::tresult PLUGIN_API canProcessSampleSize(Steinberg::int32 symbolicSampleSize) override;
    Steinberg::uint32 PLUGIN_API getLatencySamples() override;
    // Rejects a maximum block size below one without forwarding; otherwise forwards and, on
    // success, records the block and sample size the splitter works with.
    Steinberg::tresult PLUGIN_API setupProcessing(Steinberg::Vst::ProcessSetup& setup) override;
    Steinberg::tresult PLUGIN_API setProcessing(Steinberg::TBool state) override;
    // Hands blocks up to the recorded size through directly and cuts longer ones into consecutive
    // pieces of at most that size.
    Steinberg::tresult PLUGIN_API process(Steinberg::Vst::ProcessData& data) override;
    Steinberg::uint32 PLUGIN_API getTailSamples() override;

    // IUnitInfo
    Steinberg::int32 PLUGIN_API getUnitCount() override;
    Steinberg::tresult PLUGIN_API getUnitInfo(Steinberg::int32 unitIndex,
                                              Steinberg::Vst::UnitInfo& info) override;
    Steinberg::int32 PLUGIN_API getProgramListCount() override;
    Steinberg::tresult PLUGIN_API getProgramListInfo(Steinberg::int32 listIndex,
                                                     Steinberg::Vst::ProgramListInfo& info) override;
    Steinberg::tresult PLUGIN_API getProgramName(Steinberg::Vst::ProgramListID listId,
                                                 Steinberg::int32 programIndex,
                                                 Steinberg::Vst::String128 name) override;
    Steinberg::tresult PLUGIN_API getProgramInfo(Steinberg::Vst::ProgramListID listId,
                                                 Steinberg::int32 programIndex,
                                                 Steinberg::Vst::CString attributeId,
                                                 Steinberg::Vst::String128 attributeValue) override;
    Steinberg::tresult PLUGIN_API hasProgramPitchNames(Steinberg::Vst::ProgramListID listId,
                                                       Steinberg::int32 programIndex) override;
    Steinberg::tresult PLUGIN_API getProgramPitchName(Steinberg::Vst::ProgramListID listId,
                                                      Steinberg::int32 programIndex,
                                                      Steinberg::int16 midiPitch,
                                                      Steinberg::Vst::String128 name) override;
    Steinberg::Vst::UnitID PLUGIN_API getSelectedUnit() override;
    Steinberg::tresult PLUGIN_API selectUnit(Steinberg::Vst::UnitID unitId) override;
    Steinberg::tresult PLUGIN_API getUnitByBus(Steinberg::Vst::MediaType type,
                                               Steinberg::Vst::BusDirection direction,
                                               Steinberg::int32 busIndex, Steinberg::int32 channel,
                                               Steinberg::Vst::UnitID& unitId) override;
    Steinberg::tresult PLUGIN_API setUnitProgramData(Steinberg::int32 listOrUnitId,
                                                     Steinberg::int32 programIndex,
                                                     Steinberg::IBStream* data) override;

    // IConnectionPoint
    Steinberg::tresult PLUGIN_API connect(Steinberg::Vst::IConnectionPoint* other) override;
    Steinberg::tresult PLUGIN_API disconnect(Steinberg::Vst::IConnectionPoint* other) override;
    Steinberg::tresult PLUGIN_API notify(Steinberg::Vst::IMessage* message) override;

    // IProcessContextRequirements
    Steinberg::uint32 PLUGIN_API getProcessContextRequirements() override;

private:
    // Takes over one reference to each interface; wrap has already checked that none is empty, so
    // the methods use them without checks.
    BlockSplittingComponent(Steinberg::IPtr<Steinberg::FUnknown> identity,
                            Steinberg::IPtr<Steinberg::Vst::IComponent> component,
                            Steinberg::IPtr<Steinberg::Vst::IAudioProcessor> audioProcessor,
                            Steinberg::IPtr<Steinberg::Vst::IUnitInfo> unitInfo,
                            Steinberg::IPtr<Steinberg::Vst::IConnectionPoint> connectionPoint,
                            Steinberg::IPtr<Steinberg::Vst::IProcessContextRequirements> contextRequirements);
    // Private, so no code outside the class can delete the proxy or make one on the stack while
    // the host holds references; release alone deletes it.
    ~BlockSplittingComponent() = default;

    // Answers queries for interfaces the proxy does not implement, handing out what the wrapped
    // object returns unless it is one of the six held pointers.
    Steinberg::tresult queryPassedThrough(const Steinberg::TUID interfaceId, void** object);

    // Starts at one, the reference wrap hands to its caller.
    ComReferenceCount referenceCount;
    // The wrapped object's FUnknown pointer: passed-through queries go to it, and its address is
    // among those they are compared against.
    const Steinberg::IPtr<Steinberg::FUnknown> identity;
    // This and the four pointers below are forwarded to and also compared by address in
    // queryPassedThrough, so each must stay the exact pointer the wrapped object returned.
    const Steinberg::IPtr<Steinberg::Vst::IComponent> component;
    const Steinberg::IPtr<Steinberg::Vst::IAudioProcessor> audioProcessor;
    const Steinberg::IPtr<Steinberg::Vst::IUnitInfo> unitInfo;
    const Steinberg::IPtr<Steinberg::Vst::IConnectionPoint> connectionPoint;
    const Steinberg::IPtr<Steinberg::Vst::IProcessContextRequirements> contextRequirements;

    // The block size the wrapped component is prepared for: until the host sets one up, the
    // size JUCE's VST3 wrapper prepares itself with when it is made.
    std::atomic<Steinberg::int32> preparedBlockSize{1024};
    // The symbolic sample size from the last accepted setup; kSample64 makes the splitter rewrite
    // 64-bit channel pointers, any other value 32-bit ones.
    std::atomic<Steinberg::int32> preparedSampleSize{Steinberg::Vst::kSample32};
    // Holds the rewritten bus and channel arrays and the advanced context that each piece points
    // to; they are overwritten piece by piece.
    OversizedBlockSplitter splitter;
};
