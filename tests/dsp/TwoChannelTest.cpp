// Two instances of a unit run side by side, one per lane: each channel must get the very samples
// that its own instance gives alone, whatever the other channel does.
#include "ControlTables.h"
#include "UnitRig.h"

#include <gtest/gtest.h>

#include <random>

namespace
{
// Draws one random value for each control in the unit's table. A control with a step of 1, or of
// kind "check", gets a uniform integer between its minimum and maximum, each truncated to int.
// Every other control gets a uniform real in its range. Controls are drawn in table order, so a
// given generator state always yields the same settings.
template <typename Unit> std::map<std::string, double> randomSettings(std::mt19937& random)
{
    std::map<std::string, double> settings;
    for (const auto& row : UnitTraits<Unit>::controls())
        settings[row.label] = row.step == 1.0 || row.kind == "check"
                                  ? std::uniform_int_distribution<int>(static_cast<int>(row.minimum),
                                                                       static_cast<int>(row.maximum))(random)
                                  : std::uniform_real_distribution<double>(row.minimum, row.maximum)(random);
    return settings;
}

template <typename Unit> class TwoChannels : public testing::Test
{
};

using Units = testing::Types<dspVXKrx1, dspVXOstrine>;
TYPED_TEST_SUITE(TwoChannels, Units);

TYPED_TEST(TwoChannels, EachChannelGetsTheSamplesOfItsOwnInstance)
{
    // Each rate seeds its own generator with the rate itself, so every run draws the same
    // settings.
    for (const int rate : {44100, 96000})
    {
        // Side by side in place, as the processor runs them, and each alone.
        UnitRig<TypeParam> first(rate), second(rate), firstAlone(rate), secondAlone(rate);
        std::mt19937 random(static_cast<std::uint32_t>(rate));
        // The two channels take two seconds of noise with different seeds and amplitudes, so any
        // leak from one lane into the other would change the bits.
        const auto firstInput = whiteNoise(static_cast<std::size_t>(2 * rate), 0.6, 1);
        const auto secondInput = whiteNoise(firstInput.size(), 0.3, 2);
        auto firstBuffer = firstInput, secondBuffer = secondInput;
        std::vector<double> firstExpected(firstInput.size()), secondExpected(secondInput.size());

        // The sizes cycle through seven values, including 1, 0 and odd sizes. For example, the
        // starts run 0, 64, 65, 165, then 165 again, because the 0 block advances nothing.
        const int blockSizes[] = {64, 1, 100, 0, 512, 7, 333};
        std::size_t start = 0;
        for (int block = 0; start < firstInput.size(); ++block)
        {
            // The first channel holds still for a second in the middle, so that one lane settles
            // while the other keeps moving; the second changes every few blocks.
            const bool firstHolds =
                start > static_cast<std::size_t>(rate) / 4 && start < static_cast<std::size_t>(rate) * 5 / 4;
            // Every third block draws new settings. While the first channel holds, its draw is
            // skipped, so the second channel's values come earlier in the generator's sequence.
            if (block % 3 == 0)
            {
                if (!firstHolds)
                {
                    const auto settings = randomSettings<TypeParam>(random);
                    first.set(settings);
                    firstAlone.set(settings);
                }
                const auto settings = randomSettings<TypeParam>(random);
                second.set(settings);
                secondAlone.set(settings);
            }
            // The last block is cut to what remains of the input.
            const int count = static_cast<int>(std::min<std::size_t>(
                static_cast<std::size_t>(blockSizes[block % 7]), firstInput.size() - start));

            // One pointer array serves as both input and output, so computeTwo works in place on
            // the two buffers.
            double* channels[2]{firstBuffer.data() + start, secondBuffer.data() + start};
            TypeParam::computeTwo(first.unit, second.unit, count, channels, channels);
            for (auto [alone, input, output] : {std::tuple{&firstAlone, &firstInput, &firstExpected},
                                                std::tuple{&secondAlone, &secondInput, &secondExpected}})
            {
                // The const_cast only fits compute's parameter type. The lone instances read the
                // untouched inputs and write into the expected vectors.
                double* in = const_cast<double*>(input->data() + start);
                double* out = output->data() + start;
                alone->unit.compute(count, &in, &out);
            }
            start += static_cast<std::size_t>(count);
        }
        // Compared bit for bit, with the rate printed on failure.
        EXPECT_TRUE(sameBits(firstBuffer, firstExpected)) << rate;
        EXPECT_TRUE(sameBits(secondBuffer, secondExpected)) << rate;
    }
}

// Instances at 44100 and 48000 pass through one computeTwo call. Each channel must still match a
// lone instance at its own rate.
TYPED_TEST(TwoChannels, InstancesAtDifferentRatesRunOneByOne)
{
    UnitRig<TypeParam> first(44100), second(48000), firstAlone(44100), secondAlone(48000);
    const auto input = whiteNoise(4096, 0.5);
    auto firstBuffer = input, secondBuffer = input;
    double* channels[2]{firstBuffer.data(), secondBuffer.data()};
    TypeParam::computeTwo(first.unit, second.unit, 4096, channels, channels);
    // A block size of 4096 makes each lone run a single call as well.
    EXPECT_TRUE(sameBits(firstBuffer, firstAlone.run(input, 4096)));
    EXPECT_TRUE(sameBits(secondBuffer, secondAlone.run(input, 4096)));
}
} // namespace
