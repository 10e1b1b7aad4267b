/*
 * Wraps a VST3 plug-in factory so that each audio effect class it creates comes back behind a
 * BlockSplittingComponent. It answers the factory interfaces itself and forwards class listing and
 * host context unchanged; createInstance alone alters results, and only for classes whose category
 * is the audio effect class.
 */
#include "BlockSplittingFactory.h"

#include "BlockSplittingComponent.h"
#include "ComQuery.h"

#include <pluginterfaces/vst/ivstaudioprocessor.h>

#include <cstring>
#include <utility>

using namespace Steinberg;

IPluginFactory* BlockSplittingFactory::wrap(IPluginFactory* factory)
{
    if (factory == nullptr)
        return factory;
    // owned takes over the caller's reference: on fallback take hands it straight back, otherwise
    // it is dropped on return and the query's reference stays in the new factory.
    auto held = owned(factory);
    auto latest = queryComInterface<IPluginFactory3>(*held, IPluginFactory3_iid);
    if (!latest)
        return held.take();
    return new BlockSplittingFactory(std::move(latest));
}

BlockSplittingFactory::BlockSplittingFactory(IPtr<IPluginFactory3> wrappedIn) : wrapped(std::move(wrappedIn))
{
}

tresult PLUGIN_API BlockSplittingFactory::queryInterface(const TUID interfaceId, void** object)
{
    if (object == nullptr)
        return kInvalidArgument;
    *object = nullptr;
    // All four factory interfaces resolve to the single IPluginFactory3 base; any other iid is
    // refused here rather than asked of the wrapped factory.
    if (!isSameIid(interfaceId, FUnknown_iid) && !isSameIid(interfaceId, IPluginFactory_iid) &&
        !isSameIid(interfaceId, IPluginFactory2_iid) && !isSameIid(interfaceId, IPluginFactory3_iid))
        return kNoInterface;
    addRef();
    *object = static_cast<IPluginFactory3*>(this);
    return kResultOk;
}

uint32 PLUGIN_API BlockSplittingFactory::addRef()
{
    return referenceCount.addRef();
}

uint32 PLUGIN_API BlockSplittingFactory::release()
{
    return referenceCount.release([this] { delete this; });
}

tresult PLUGIN_API BlockSplittingFactory::createInstance(FIDString classId, FIDString interfaceId,
                                                         void** object)
{
    // Bad arguments and non-effect classes are left to the wrapped factory, which also supplies
    // their error codes.
    if (object == nullptr || classId == nullptr || interfaceId == nullptr || !isAudioComponentClass(classId))
        return wrapped->createInstance(classId, interfaceId, object);

    *object = nullptr;
    void* created = nullptr;
    // The instance is created as FUnknown so it can be wrapped whatever interface was asked for;
    // the requested one is then taken from the proxy.
    const auto result = wrapped->createInstance(classId, FUnknown_iid, &created);
    if (result != kResultOk)
        return result;
    if (created == nullptr)
        return kNoInterface;
    const auto component = BlockSplittingComponent::wrap(owned(static_cast<FUnknown*>(created)));
    // component drops its reference on return, leaving the caller's from queryInterface as the
    // only one; if that query fails, the new object is deleted.
    return component->queryInterface(interfaceId, object);
}

bool BlockSplittingFactory::isAudioComponentClass(FIDString classId)
{
    for (int32 index = 0; index < wrapped->countClasses(); ++index)
    {
        PClassInfo info;
        if (wrapped->getClassInfo(index, &info) == kResultOk && isSameIid(info.cid, classId) &&
            std::strncmp(info.category, kVstAudioEffectClass, PClassInfo::kCategorySize) == 0)
            return true;
    }
    return false;
}

// Everything else goes on to the wrapped factory as it is.

tresult PLUGIN_API BlockSplittingFactory::getFactoryInfo(PFactoryInfo* info)
{
    return wrapped->getFactoryInfo(info);
}

int32 PLUGIN_API BlockSplittingFactory::countClasses()
{
    return wrapped->countClasses();
}

tresult PLUGIN_API BlockSplittingFactory::getClassInfo(int32 index, PClassInfo* info)
{
    return wrapped->getClassInfo(index, info);
}

tresult PLUGIN_API BlockSplittingFactory::getClassInfo2(int32 index, PClassInfo2* info)
{
    return wrapped->getClassInfo2(index, info);
}

tresult PLUGIN_API BlockSplittingFactory::getClassInfoUnicode(int32 index, PClassInfoW* info)
{
    return wrapped->getClassInfoUnicode(index, info);
}

tresult PLUGIN_API BlockSplittingFactory::setHostContext(FUnknown* context)
{
    return wrapped->setHostContext(context);
}
