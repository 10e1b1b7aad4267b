#pragma once

#include "ComReferenceCount.h"

#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/base/smartpointer.h>

// Stands in for a VST3 plug-in factory: hands out the wrapped factory's classes, its audio
// components behind a BlockSplittingComponent, everything else as the wrapped factory makes it.
class BlockSplittingFactory final : public Steinberg::IPluginFactory3
{
public:
    // Takes over the reference it is given; answers with the same factory where it cannot
    // stand in for it (no factory, or one without the later factory interfaces).
    static Steinberg::IPluginFactory* wrap(Steinberg::IPluginFactory* factory);

    // FUnknown
    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID interfaceId, void** object) override;
    Steinberg::uint32 PLUGIN_API addRef() override;
    Steinberg::uint32 PLUGIN_API release() override;

    // IPluginFactory, IPluginFactory2, IPluginFactory3
    Steinberg::tresult PLUGIN_API getFactoryInfo(Steinberg::PFactoryInfo* info) override;
    Steinberg::int32 PLUGIN_API countClasses() override;
    Steinberg::tresult PLUGIN_API getClassInfo(Steinberg::int32 index, Steinberg::PClassInfo* info) override;
    Steinberg::tresult PLUGIN_API createInstance(Steinberg::FIDString classId,
                                                 Steinberg::FIDString interfaceId, void** object) override;
    Steinberg::tresult PLUGIN_API getClassInfo2(Steinberg::int32 index,
                                                Steinberg::PClassInfo2* info) override;
    Steinberg::tresult PLUGIN_API getClassInfoUnicode(Steinberg::int32 index,
                                                      Steinberg::PClassInfoW* info) override;
    Steinberg::tresult PLUGIN_API setHostContext(Steinberg::FUnknown* context) override;

private:
    explicit BlockSplittingFactory(Steinberg::IPtr<Steinberg::IPluginFactory3> wrapped);
    ~BlockSplittingFactory() = default;

    bool isAudioComponentClass(Steinberg::FIDString classId);

    ComReferenceCount referenceCount;
    const Steinberg::IPtr<Steinberg::IPluginFactory3> wrapped;
};
