#include "BlockSplittingComponent.h"
#include "FakeAudioComponent.h"
#include "HostBlock.h"

#include <gtest/gtest.h>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace
{
struct InterfaceCase
{
    const char* name;
    const int8* iid;
};

// Every interface JUCE's audio component offers a host.
const InterfaceCase hostInterfaces[]{
    {"FUnknown", FUnknown_iid},
    {"IPluginBase", IPluginBase_iid},
    {"IComponent", IComponent_iid},
    {"IAudioProcessor", IAudioProcessor_iid},
    {"IUnitInfo", IUnitInfo_iid},
    {"IConnectionPoint", IConnectionPoint_iid},
    {"IProcessContextRequirements", IProcessContextRequirements_iid},
};

// The interface iid of object, or null; the reference it adds is released at once (the
// object stays alive through the test's own reference).
void* queried(FUnknown& object, const TUID iid)
{
    void* found = nullptr;
    if (object.queryInterface(iid, &found) == kResultOk && found != nullptr)
        static_cast<FUnknown*>(found)->release();
    return found;
}

// A fake component behind a stand-in; the test keeps the fake alive through the stand-in only.
struct WrappedFake
{
    WrappedFake()
    {
        auto* created = new FakeAudioComponent(&fakeDestroyed);
        fake = created;
        proxy =
            BlockSplittingComponent::wrap(owned(static_cast<FUnknown*>(static_cast<IComponent*>(created))));
    }

    IAudioProcessor& processor()
    {
        return *static_cast<IAudioProcessor*>(queried(*proxy, IAudioProcessor_iid));
    }

    tresult setUp(int32 blockSize, int32 sampleSize = kSample32)
    {
        ProcessSetup setup{kRealtime, sampleSize, blockSize, 48000.0};
        return processor().setupProcessing(setup);
    }

    // The pieces the fake is handed for one block of numSamples.
    std::vector<int32> piecesOf(int32 numSamples)
    {
        fake->calls.clear();
        if (fake->setUpSampleSize == kSample64)
        {
            HostBlock<Sample64> block(HostBlock<Sample64>::noise(2, numSamples, 1));
            EXPECT_EQ(processor().process(block.data), kResultOk);
        }
        else
        {
            HostBlock<Sample32> block(HostBlock<Sample32>::noise(2, numSamples, 1));
            EXPECT_EQ(processor().process(block.data), kResultOk);
        }
        std::vector<int32> pieces;
        for (const auto& call : fake->calls)
            pieces.push_back(call.numSamples);
        return pieces;
    }

    bool fakeDestroyed = false;
    FakeAudioComponent* fake = nullptr;
    IPtr<FUnknown> proxy;
};
} // namespace

// A host may ask any interface it holds for any other: it always reaches the stand-in, one
// object with one identity, never the wrapped component behind it.
TEST(BlockSplittingComponent, EveryInterfaceLeadsToTheStandInAndNeverAround)
{
    WrappedFake wrapped;
    ASSERT_NE(wrapped.proxy.get(), static_cast<FUnknown*>(static_cast<IComponent*>(wrapped.fake)));
    const auto* identity = queried(*wrapped.proxy, FUnknown_iid);
    ASSERT_EQ(identity, wrapped.proxy.get());

    for (const auto& from : hostInterfaces)
    {
        auto* held = static_cast<FUnknown*>(queried(*wrapped.proxy, from.iid));
        ASSERT_NE(held, nullptr) << from.name;
        for (const auto& to : hostInterfaces)
        {
            SCOPED_TRACE(std::string(from.name) + " asked for " + to.name);
            auto* reached = queried(*held, to.iid);
            EXPECT_EQ(reached, queried(*wrapped.proxy, to.iid));
            ASSERT_NE(reached, nullptr);
            EXPECT_EQ(queried(*static_cast<FUnknown*>(reached), FUnknown_iid), identity);
        }
    }

    // The wrapped component's own private interfaces stay hidden; a separate object it hands
    // out (as JUCE's hands its edit controller the processor) passes through, unasked.
    for (const auto* privateIid : {fakePrivateIid, fakeOtherPrivateIid})
    {
        void* hidden = &wrapped;
        EXPECT_EQ(wrapped.proxy->queryInterface(privateIid, &hidden), kNoInterface);
        EXPECT_EQ(hidden, nullptr);
    }
    void* companion = nullptr;
    ASSERT_EQ(wrapped.proxy->queryInterface(fakeCompanionIid, &companion), kResultOk);
    const auto heldCompanion = owned(static_cast<FUnknown*>(companion));
    EXPECT_EQ(static_cast<FakeCompanion*>(heldCompanion.get())->queriesReceived, 0);
    EXPECT_NE(queried(*heldCompanion, FUnknown_iid), identity);
    static const TUID unknownIid = INLINE_UID(1, 2, 3, 4);
    EXPECT_EQ(queried(*wrapped.proxy, unknownIid), nullptr);
}

TEST(BlockSplittingComponent, TheWrappedComponentLivesAsLongAsAnyReferenceToTheStandIn)
{
    WrappedFake wrapped;
    void* processor = nullptr;
    void* connection = nullptr;
    ASSERT_EQ(wrapped.proxy->queryInterface(IAudioProcessor_iid, &processor), kResultOk);
    ASSERT_EQ(wrapped.proxy->queryInterface(IConnectionPoint_iid, &connection), kResultOk);

    wrapped.proxy = nullptr;
    static_cast<FUnknown*>(processor)->release();
    EXPECT_FALSE(wrapped.fakeDestroyed);
    static_cast<FUnknown*>(connection)->release();
    EXPECT_TRUE(wrapped.fakeDestroyed);
}

TEST(BlockSplittingComponent, AnObjectWithoutTheComponentsInterfacesIsHandedBackAsItIs)
{
    auto companion = owned(static_cast<FUnknown*>(new FakeCompanion));
    EXPECT_EQ(BlockSplittingComponent::wrap(companion).get(), companion.get());
    EXPECT_EQ(BlockSplittingComponent::wrap(nullptr).get(), nullptr);
}

// Blocks are cut to the size last set up; before any set-up, to the size JUCE's wrapper
// prepares itself with; a set-up the wrapped component refuses changes nothing.
TEST(BlockSplittingComponent, BlocksAreCutToTheSizeTheWrappedComponentIsSetUpFor)
{
    WrappedFake wrapped;
    EXPECT_EQ(wrapped.piecesOf(2500), (std::vector<int32>{1024, 1024, 452}));

    ASSERT_EQ(wrapped.setUp(256), kResultOk);
    EXPECT_EQ(wrapped.fake->setUpBlockSize, 256);
    EXPECT_EQ(wrapped.piecesOf(600), (std::vector<int32>{256, 256, 88}));

    EXPECT_EQ(wrapped.setUp(0), kInvalidArgument);
    EXPECT_EQ(wrapped.fake->setUpBlockSize, 256) << "a set-up for blocks of nothing is not handed on";
    wrapped.fake->refusesDoublePrecision = true;
    EXPECT_EQ(wrapped.setUp(100, kSample64), kResultFalse);
    EXPECT_EQ(wrapped.piecesOf(600), (std::vector<int32>{256, 256, 88}));

    wrapped.fake->refusesDoublePrecision = false;
    ASSERT_EQ(wrapped.setUp(100, kSample64), kResultOk);
    EXPECT_EQ(wrapped.piecesOf(250), (std::vector<int32>{100, 100, 50}));
}
