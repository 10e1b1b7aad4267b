/*
 * Puts a proxy in front of a VST3 audio component so that process never hands the wrapped
 * component more samples than it accepted in setupProcessing. wrap collects six interface pointers
 * of the wrapped object up front, and each proxy method forwards to the one matching pointer.
 * setupProcessing records the block and sample size the wrapped component accepted, and process
 * passes both with every host block to the splitter, which calls the wrapped processor once per
 * piece.
 */
#include "BlockSplittingComponent.h"

#include "ComQuery.h"

#include <algorithm>
#include <iterator>
#include <utility>

using namespace Steinberg;
using namespace Steinberg::Vst;

IPtr<FUnknown> BlockSplittingComponent::wrap(const IPtr<FUnknown>& wrapped)
{
    // An empty pointer is handed back as it came, so callers can wrap the result of any factory
    // call without checking it first.
    if (wrapped == nullptr)
        return wrapped;
    auto identity = queryComInterface<FUnknown>(*wrapped, FUnknown_iid);
    auto component = queryComInterface<IComponent>(*wrapped, IComponent_iid);
    auto audioProcessor = queryComInterface<IAudioProcessor>(*wrapped, IAudioProcessor_iid);
    auto unitInfo = queryComInterface<IUnitInfo>(*wrapped, IUnitInfo_iid);
    auto connectionPoint = queryComInterface<IConnectionPoint>(*wrapped, IConnectionPoint_iid);
    auto contextRequirements =
        queryComInterface<IProcessContextRequirements>(*wrapped, IProcessContextRequirements_iid);
    // Without any one of the six interfaces the proxy could not forward every call it declares, so
    // the object is returned unwrapped and its blocks reach it unsplit; the references just taken
    // are released as the locals go out of scope.
    if (!identity || !component || !audioProcessor || !unitInfo || !connectionPoint || !contextRequirements)
        return wrapped;

    // The new proxy's reference count starts at one, which owned then takes over without adding
    // another.
    auto* proxy = new BlockSplittingComponent(std::move(identity), std::move(component),
                                              std::move(audioProcessor), std::move(unitInfo),
                                              std::move(connectionPoint), std::move(contextRequirements));
    // The proxy derives from five interfaces that each derive from FUnknown, so the cast goes
    // through IComponent to pick one base; queryInterface answers FUnknown with that same address,
    // keeping the object's identity consistent.
    return owned(static_cast<FUnknown*>(static_cast<IComponent*>(proxy)));
}

BlockSplittingComponent::BlockSplittingComponent(IPtr<FUnknown> identityIn, IPtr<IComponent> componentIn,
                                                 IPtr<IAudioProcessor> audioProcessorIn,
                                                 IPtr<IUnitInfo> unitInfoIn,
                                                 IPtr<IConnectionPoint> connectionPointIn,
                                                 IPtr<IProcessContextRequirements> contextRequirementsIn)
    : identity(std::move(identityIn)), component(std::move(componentIn)),
      audioProcessor(std::move(audioProcessorIn)), unitInfo(std::move(unitInfoIn)),
      connectionPoint(std::move(connectionPointIn)), contextRequirements(std::move(contextRequirementsIn))
{
}

tresult PLUGIN_API BlockSplittingComponent::queryInterface(const TUID interfaceId, void** object)
{
    if (object == nullptr)
        return kInvalidArgument;
    *object = nullptr;

    void* own = nullptr;
    // FUnknown, IPluginBase and IComponent all map to the IComponent base, so any query for the
    // object's identity yields one address.
    if (isSameIid(interfaceId, FUnknown_iid) || isSameIid(interfaceId, IPluginBase_iid) ||
        isSameIid(interfaceId, IComponent_iid))
        own = static_cast<IComponent*>(this);
    else if (isSameIid(interfaceId, IAudioProcessor_iid))
        own = static_cast<IAudioProcessor*>(this);
    else if (isSameIid(interfaceId, IUnitInfo_iid))
        own = static_cast<IUnitInfo*>(this);
    else if (isSameIid(interfaceId, IConnectionPoint_iid))
        own = static_cast<IConnectionPoint*>(this);
    else if (isSameIid(interfaceId, IProcessContextRequirements_iid))
        own = static_cast<IProcessContextRequirements*>(this);
    if (own != nullptr)
    {
        // The caller receives its own reference and releases it later; without this addRef the
        // proxy would be deleted one release too early.
        addRef();
        *object = own;
        return kResultOk;
    }
    // Interfaces the proxy does not implement are not refused outright; they may still come from
    // the wrapped object, subject to the address check in queryPassedThrough.
    return queryPassedThrough(interfaceId, object);
}

tresult BlockSplittingComponent::queryPassedThrough(const TUID interfaceId, void** object)
{
    auto found = queryComInterface<FUnknown>(*identity, interfaceId);
    if (!found)
        return kNoInterface;
    // An interface of the wrapped component itself would lead the host around the splitting.
    // Each is known by its address: the objects JUCE hands out besides assert on any query.
    const void* const wrappedInterfaces[]{identity.get(), component.get(),       audioProcessor.get(),
                                          unitInfo.get(), connectionPoint.get(), contextRequirements.get()};
    // Only exact address matches are refused; an interface at any other address, even one of the
    // wrapped object itself, is handed out.
    if (std::find(std::begin(wrappedInterfaces), std::end(wrappedInterfaces), found.get()) !=
        std::end(wrappedInterfaces))
        return kNoInterface;
    *object = found.take();
    return kResultOk;
}

uint32 PLUGIN_API BlockSplittingComponent::addRef()
{
    return referenceCount.addRef();
}

uint32 PLUGIN_API BlockSplittingComponent::release()
{
    // Deletion runs inside release once the count reaches zero; destroying the proxy then releases
    // its six held references to the wrapped object.
    return referenceCount.release([this] { delete this; });
}

tresult PLUGIN_API BlockSplittingComponent::setupProcessing(ProcessSetup& setup)
{
    // A component set up for blocks of nothing could not be given a piece of any block.
    if (setup.maxSamplesPerBlock < 1)
        return kInvalidArgument;
    // The setup goes on unchanged, so the wrapped component prepares for the host's full maximum
    // and only blocks beyond that maximum are ever split.
    const auto result = audioProcessor->setupProcessing(setup);
    if (result == kResultOk)
    {
        // The sizes are stored only after the wrapped component accepts them, so a refused setup
        // leaves the last accepted sizes in force. After a setup of 512 samples, a host block of
        // 1300 is processed as pieces of 512, 512 and 276.
        preparedBlockSize = setup.maxSamplesPerBlock;
        preparedSampleSize = setup.symbolicSampleSize;
    }
    return result;
}

tresult PLUGIN_API BlockSplittingComponent::process(ProcessData& data)
{
    // Both sizes are read on every call, so a later setupProcessing changes the piece size from
    // the next block on; blocks no longer than the prepared size reach the wrapped processor
    // unchanged.
    return splitter.process(data, preparedBlockSize, preparedSampleSize, *audioProcessor);
}

// Everything else goes on to the wrapped component as it is.

tresult PLUGIN_API BlockSplittingComponent::initialize(FUnknown* context)
{
    return component->initialize(context);
}

tresult PLUGIN_API BlockSplittingComponent::terminate()
{
    return component->terminate();
}

tresult PLUGIN_API BlockSplittingComponent::getControllerClassId(TUID classId)
{
    return component->getControllerClassId(classId);
}

tresult PLUGIN_API BlockSplittingComponent::setIoMode(IoMode mode)
{
    return component->setIoMode(mode);
}

int32 PLUGIN_API BlockSplittingComponent::getBusCount(MediaType type, BusDirection direction)
{
    return component->getBusCount(type, direction);
}

tresult PLUGIN_API BlockSplittingComponent::getBusInfo(MediaType type, BusDirection direction, int32 index,
                                                       BusInfo& bus)
{
    return component->getBusInfo(type, direction, index, bus);
}

tresult PLUGIN_API BlockSplittingComponent::getRoutingInfo(RoutingInfo& inInfo, RoutingInfo& outInfo)
{
    return component->getRoutingInfo(inInfo, outInfo);
}

tresult PLUGIN_API BlockSplittingComponent::activateBus(MediaType type, BusDirection direction, int32 index,
                                                        TBool state)
{
    return component->activateBus(type, direction, index, state);
}

tresult PLUGIN_API BlockSplittingComponent::setActive(TBool state)
{
    return component->setActive(state);
}

tresult PLUGIN_API BlockSplittingComponent::setState(IBStream* state)
{
    return component->setState(state);
}

tresult PLUGIN_API BlockSplittingComponent::getState(IBStream* state)
{
    return component->getState(state);
}

tresult PLUGIN_API BlockSplittingComponent::setBusArrangements(SpeakerArrangement* inputs, int32 numIns,
                                                               SpeakerArrangement* outputs, int32 numOuts)
{
    // The arrangement decides each bus's channel count in later process calls; a split block whose
    // buses exceed the splitter's bus or channel bounds gets silenced output instead of being
    // processed.
    return audioProcessor->setBusArrangements(inputs, numIns, outputs, numOuts);
}

tresult PLUGIN_API BlockSplittingComponent::getBusArrangement(BusDirection direction, int32 index,
                                                              SpeakerArrangement& arrangement)
{
    return audioProcessor->getBusArrangement(direction, index, arrangement);
}

tresult PLUGIN_API BlockSplittingComponent::canProcessSampleSize(int32 sampleSize)
{
    return audioProcessor->canProcessSampleSize(sampleSize);
}

uint32 PLUGIN_API BlockSplittingComponent::getLatencySamples()
{
    // The latency is passed on as reported: pieces run one after another within the same host call
    // and are written at their own offsets, so splitting adds no delay.
    return audioProcessor->getLatencySamples();
}

tresult PLUGIN_API BlockSplittingComponent::setProcessing(TBool state)
{
    return audioProcessor->setProcessing(state);
}

uint32 PLUGIN_API BlockSplittingComponent::getTailSamples()
{
    return audioProcessor->getTailSamples();
}

int32 PLUGIN_API BlockSplittingComponent::getUnitCount()
{
    return unitInfo->getUnitCount();
}

tresult PLUGIN_API BlockSplittingComponent::getUnitInfo(int32 unitIndex, UnitInfo& info)
{
    return unitInfo->getUnitInfo(unitIndex, info);
}

int32 PLUGIN_API BlockSplittingComponent::getProgramListCount()
{
    return unitInfo->getProgramListCount();
}

tresult PLUGIN_API BlockSplittingComponent::getProgramListInfo(int32 listIndex, ProgramListInfo& info)
{
    return unitInfo->getProgramListInfo(listIndex, info);
}

tresult PLUGIN_API BlockSplittingComponent::getProgramName(ProgramListID listId, int32 programIndex,
                                                           String128 name)
{
    return unitInfo->getProgramName(listId, programIndex, name);
}

tresult PLUGIN_API BlockSplittingComponent::getProgramInfo(ProgramListID listId, int32 programIndex,
                                                           Vst::CString attributeId, String128 attributeValue)
{
    return unitInfo->getProgramInfo(listId, programIndex, attributeId, attributeValue);
}

tresult PLUGIN_API BlockSplittingComponent::hasProgramPitchNames(ProgramListID listId, int32 programIndex)
{
    return unitInfo->hasProgramPitchNames(listId, programIndex);
}

tresult PLUGIN_API BlockSplittingComponent::getProgramPitchName(ProgramListID listId, int32 programIndex,
                                                                int16 midiPitch, String128 name)
{
    return unitInfo->getProgramPitchName(listId, programIndex, midiPitch, name);
}

UnitID PLUGIN_API BlockSplittingComponent::getSelectedUnit()
{
    return unitInfo->getSelectedUnit();
}

tresult PLUGIN_API BlockSplittingComponent::selectUnit(UnitID unitId)
{
    return unitInfo->selectUnit(unitId);
}

tresult PLUGIN_API BlockSplittingComponent::getUnitByBus(MediaType type, BusDirection direction,
                                                         int32 busIndex, int32 channel, UnitID& unitId)
{
    return unitInfo->getUnitByBus(type, direction, busIndex, channel, unitId);
}

tresult PLUGIN_API BlockSplittingComponent::setUnitProgramData(int32 listOrUnitId, int32 programIndex,
                                                               IBStream* data)
{
    return unitInfo->setUnitProgramData(listOrUnitId, programIndex, data);
}

tresult PLUGIN_API BlockSplittingComponent::connect(IConnectionPoint* other)
{
    // The wrapped component receives the host's other point as given and sends its messages to it
    // directly, without going through the proxy.
    return connectionPoint->connect(other);
}

tresult PLUGIN_API BlockSplittingComponent::disconnect(IConnectionPoint* other)
{
    return connectionPoint->disconnect(other);
}

tresult PLUGIN_API BlockSplittingComponent::notify(IMessage* message)
{
    return connectionPoint->notify(message);
}

uint32 PLUGIN_API BlockSplittingComponent::getProcessContextRequirements()
{
    return contextRequirements->getProcessContextRequirements();
}
