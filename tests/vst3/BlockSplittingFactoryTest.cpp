#include "BlockSplittingFactory.h"
#include "FakeAudioComponent.h"
#include "HostBlock.h"

#include <pluginterfaces/vst/ivsteditcontroller.h>

#include <gtest/gtest.h>

#include <cstring>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace
{
const TUID audioModuleClass = INLINE_UID(0xA0D10000, 1, 2, 3);
const TUID controllerClass = INLINE_UID(0xC0470000, 1, 2, 3);

// A factory of one audio component class and one edit controller class, as JUCE's is. It
// keeps the last object it made (without a reference), so that tests can look behind it.
class FakeFactory final : public IPluginFactory3
{
public:
    explicit FakeFactory(bool* destroyed) : destroyedFlag(destroyed) {}

    FUnknown* lastMade = nullptr;
    FakeAudioComponent* lastComponent = nullptr;

    tresult PLUGIN_API queryInterface(const TUID interfaceId, void** object) override
    {
        *object = nullptr;
        // Every factory interface, from FUnknown to IPluginFactory3, is answered with the same
        // pointer and one added reference.
        for (const auto* own : {FUnknown_iid, IPluginFactory_iid, IPluginFactory2_iid, IPluginFactory3_iid})
            if (FUnknownPrivate::iidEqual(interfaceId, own))
            {
                addRef();
                *object = static_cast<IPluginFactory3*>(this);
                return kResultOk;
            }
        return kNoInterface;
    }
    uint32 PLUGIN_API addRef() override { return referenceCount.addRef(); }
    uint32 PLUGIN_API release() override
    {
        return referenceCount.release([this] { delete this; });
    }

    tresult PLUGIN_API getFactoryInfo(PFactoryInfo*) override { return kResultOk; }
    int32 PLUGIN_API countClasses() override { return 2; }
    // Index 0 describes the audio class and index 1 the controller class; any other index is
    // refused.
    tresult PLUGIN_API getClassInfo(int32 index, PClassInfo* info) override
    {
        if (index == 0)
            *info = PClassInfo(audioModuleClass, PClassInfo::kManyInstances, kVstAudioEffectClass, "Rack");
        else if (index == 1)
            *info =
                PClassInfo(controllerClass, PClassInfo::kManyInstances, kVstComponentControllerClass, "Rack");
        else
            return kInvalidArgument;
        return kResultOk;
    }
    tresult PLUGIN_API createInstance(FIDString classId, FIDString interfaceId, void** object) override
    {
        *object = nullptr;
        FUnknown* made = nullptr;
        if (FUnknownPrivate::iidEqual(classId, audioModuleClass))
        {
            // Kept without a reference, so it is valid only while the object made from it is
            // alive.
            lastComponent = new FakeAudioComponent;
            made = static_cast<IComponent*>(lastComponent);
        }
        else if (FUnknownPrivate::iidEqual(classId, controllerClass))
            made = new FakeCompanion;
        else
            return kInvalidArgument;
        lastMade = made;
        const auto result = made->queryInterface(interfaceId, object);
        // The creation reference is released after the query, so the caller holds the only
        // reference, and an object whose query failed is released at once.
        made->release();
        return result;
    }
    tresult PLUGIN_API getClassInfo2(int32, PClassInfo2*) override { return kResultOk; }
    tresult PLUGIN_API getClassInfoUnicode(int32, PClassInfoW*) override { return kResultOk; }
    tresult PLUGIN_API setHostContext(FUnknown*) override { return kResultOk; }

private:
    // Private so that only release can end the factory; the flag lets a test see when that
    // happens.
    ~FakeFactory() { *destroyedFlag = true; }

    ComReferenceCount referenceCount;
    bool* destroyedFlag;
};

struct WrappedFactory
{
    WrappedFactory() : fake(new FakeFactory(&fakeDestroyed)), factory(BlockSplittingFactory::wrap(fake)) {}
    ~WrappedFactory()
    {
        // Null once a test has dropped the last reference itself, so it is not released twice.
        if (factory != nullptr)
            factory->release();
    }

    bool fakeDestroyed = false;
    FakeFactory* fake;
    IPluginFactory* factory;
};
} // namespace

TEST(BlockSplittingFactory, AudioComponentsComeBehindAStandInThatCutsLongBlocks)
{
    WrappedFactory wrapped;
    ASSERT_NE(wrapped.factory, static_cast<IPluginFactory*>(wrapped.fake));

    void* object = nullptr;
    ASSERT_EQ(wrapped.factory->createInstance(audioModuleClass, IAudioProcessor_iid, &object), kResultOk);
    auto processor = owned(static_cast<IAudioProcessor*>(object));
    EXPECT_NE(static_cast<FUnknown*>(processor.get()), wrapped.fake->lastMade);

    ProcessSetup setup{kRealtime, kSample32, 64, 48000.0};
    ASSERT_EQ(processor->setupProcessing(setup), kResultOk);
    HostBlock<Sample32> block(HostBlock<Sample32>::noise(2, 200, 1));
    ASSERT_EQ(processor->process(block.data), kResultOk);
    // A block of 200 under a set-up of 64 reaches the fake as 64, 64, 64 and 8: four calls, none
    // longer than 64.
    EXPECT_EQ(wrapped.fake->lastComponent->calls.size(), 4u);
    EXPECT_EQ(wrapped.fake->lastComponent->largestBlock, 64);
}

TEST(BlockSplittingFactory, OtherClassesAndRequestsGoOnAsTheWrappedFactoryAnswers)
{
    WrappedFactory wrapped;
    void* object = nullptr;
    ASSERT_EQ(wrapped.factory->createInstance(controllerClass, FUnknown_iid, &object), kResultOk);
    // A controller is not wrapped: the caller gets the fake's own object.
    EXPECT_EQ(object, wrapped.fake->lastMade);
    static_cast<FUnknown*>(object)->release();

    static const TUID unknownClass = INLINE_UID(9, 9, 9, 9);
    // The fake's refusal of an unknown class comes back unchanged.
    EXPECT_EQ(wrapped.factory->createInstance(unknownClass, FUnknown_iid, &object), kInvalidArgument);

    EXPECT_EQ(wrapped.factory->countClasses(), 2);
    PClassInfo info;
    ASSERT_EQ(wrapped.factory->getClassInfo(1, &info), kResultOk);
    EXPECT_STREQ(info.category, kVstComponentControllerClass);

    for (const auto* iid : {FUnknown_iid, IPluginFactory_iid, IPluginFactory2_iid, IPluginFactory3_iid})
    {
        void* found = nullptr;
        ASSERT_EQ(wrapped.factory->queryInterface(iid, &found), kResultOk);
        EXPECT_EQ(found, static_cast<IPluginFactory3*>(static_cast<BlockSplittingFactory*>(wrapped.factory)));
        static_cast<FUnknown*>(found)->release();
    }
}

TEST(BlockSplittingFactory, TheWrappedFactoryIsReleasedWithTheLastReference)
{
    WrappedFactory wrapped;
    // A balanced addRef and release leave the creation reference, so the fake stays alive.
    wrapped.factory->addRef();
    wrapped.factory->release();
    EXPECT_FALSE(wrapped.fakeDestroyed);
    wrapped.factory->release();
    // Set to null so the destructor does not release a factory that is already gone.
    wrapped.factory = nullptr;
    EXPECT_TRUE(wrapped.fakeDestroyed);
    EXPECT_EQ(BlockSplittingFactory::wrap(nullptr), nullptr);
}
