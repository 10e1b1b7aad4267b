// The store of the editor's pictures. Also run in the ThreadSanitizer build, where threads
// asking for one picture at once must not race.
#include "QVImageStore.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace
{
// Builds a 5 by 3 picture whose colour alternates with the parity of x + y, so any shift, flip or
// wrong size shows up when pixels are compared: (0,0) is red and (1,0) is blue.
juce::Image checkerboard()
{
    juce::Image image(juce::Image::ARGB, 5, 3, true, juce::SoftwareImageType());
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            image.setPixelAt(x, y, (x + y) % 2 == 0 ? juce::Colours::red : juce::Colours::blue);
    return image;
}

// Encodes the image as PNG bytes in memory. These bytes are what the store is handed to decode.
juce::MemoryBlock pngOf(const juce::Image& image)
{
    juce::MemoryOutputStream stream;
    juce::PNGImageFormat().writeImageToStream(image, stream);
    return stream.getMemoryBlock();
}

// The sizes are compared first, so the pixel loop never reads outside the smaller image. After
// that every colour must match exactly, which lossless PNG allows.
bool samePixels(const juce::Image& a, const juce::Image& b)
{
    if (a.getBounds() != b.getBounds())
        return false;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt(x, y) != b.getPixelAt(x, y))
                return false;
    return true;
}

// Notes when a picture's pixels are freed.
struct FreeingWatch final : juce::ImagePixelData::Listener
{
    void imageDataChanged(juce::ImagePixelData*) override {}
    // JUCE calls this as the pixel data is destroyed, which is how the tests see the store let a
    // picture go.
    void imageDataBeingDeleted(juce::ImagePixelData*) override { freed = true; }
    bool freed = false;
};

// An embedded picture of known pixels: the bytes of a PNG, at an address of their own.
class QVImageStoreTest : public ::testing::Test
{
protected:
    // With no type, the store's overload that takes no type is called, so the same fixture
    // exercises both overloads.
    juce::Image picture(const juce::ImageType* type = nullptr) const
    {
        return type != nullptr ? QVImageStore::get(data(), size(), *type) : QVImageStore::get(data(), size());
    }
    const char* data() const { return static_cast<const char*>(png.getData()); }
    int size() const { return static_cast<int>(png.getSize()); }

    // Declared before png, so it is initialised first and png can be encoded from it.
    const juce::Image original = checkerboard();
    const juce::MemoryBlock png = pngOf(original);
};
} // namespace

TEST_F(QVImageStoreTest, EveryoneAskingGetsOneSharedDecoding)
{
    const auto first = picture();
    const auto second = picture();
    ASSERT_TRUE(first.isValid());
    EXPECT_TRUE(samePixels(first, original));
    // One shared decoding means both images hold the very same pixel data, not just equal pixels.
    EXPECT_EQ(first.getPixelData(), second.getPixelData());

    const juce::SoftwareImageType software;
    const auto firstSoftware = picture(&software);
    // Pixel data made for a requested type must report that type's id.
    EXPECT_EQ(firstSoftware.getPixelData()->createType()->getTypeID(), software.getTypeID());
    EXPECT_EQ(firstSoftware.getPixelData(), picture(&software).getPixelData());
    EXPECT_TRUE(samePixels(firstSoftware, original));
}

TEST_F(QVImageStoreTest, APictureIsFreedWithItsLastImageAndDecodedAgainWhenAskedFor)
{
    FreeingWatch watch; // outlives the images it watches
    auto first = picture();
    auto second = picture();
    ASSERT_TRUE(first.isValid());
    // The watch is attached to the shared pixel data, so it hears of the freeing only once no
    // image refers to that data.
    first.getPixelData()->listeners.add(&watch);

    first = {};
    EXPECT_FALSE(watch.freed) << "freed while another image still shows it";
    second = {};
    EXPECT_TRUE(watch.freed) << "the store keeps a picture nothing shows";

    // Once freed, the same bytes must decode again.
    EXPECT_TRUE(samePixels(picture(), original));
}

TEST_F(QVImageStoreTest, AKeepAliveKeepsWhatIsDecodedMeanwhileUntilItGoes)
{
    FreeingWatch watch; // outlives the images it watches
    {
        // While this lives, pixels released by their last image are kept. The check after the
        // block shows they go with it.
        const QVImageStore::KeepAlive keepAlive;
        auto shown = picture();
        ASSERT_TRUE(shown.isValid());
        shown.getPixelData()->listeners.add(&watch);
        const auto* pixels = shown.getPixelData();
        shown = {};
        EXPECT_FALSE(watch.freed);
        // Asking again within the KeepAlive returns the kept pixels, not a fresh decoding.
        EXPECT_EQ(picture().getPixelData(), pixels);
    }
    EXPECT_TRUE(watch.freed);
}

TEST_F(QVImageStoreTest, BytesOfNoPictureGiveNoImage)
{
    const char text[] = "not a picture at all";
    const char zeros[64]{};
    const struct
    {
        const char* what;
        const char* data;
        int size;
    } cases[]{
        {"text", text, static_cast<int>(sizeof text)},
        {"zeros", zeros, static_cast<int>(sizeof zeros)},
        {"no bytes", data(), 0},
        {"a negative count", data(), -1},
        {"no address", nullptr, size()},
    };
    // Each case is asked twice, so a failed decoding is not remembered as an entry that a second
    // request would return.
    for (const auto& c : cases)
        for (int attempt = 0; attempt < 2; ++attempt)
        {
            EXPECT_FALSE(QVImageStore::get(c.data, c.size).isValid()) << c.what;
            EXPECT_FALSE(QVImageStore::get(c.data, c.size, juce::SoftwareImageType()).isValid()) << c.what;
        }
}

TEST_F(QVImageStoreTest, ASubstitutionServesWhileItLastsAndLeavesHeldPicturesAlone)
{
    const auto real = picture();
    const auto substitute = juce::Image(juce::Image::RGB, 2, 2, true, juce::SoftwareImageType());
    const auto inner = juce::Image(juce::Image::RGB, 4, 4, true, juce::SoftwareImageType());
    {
        // Given the address picture() passes, the substitution replaces what picture() returns,
        // while images already handed out, such as real, keep their pixels.
        const QVImageStore::Substitution substitution(data(), substitute);
        EXPECT_EQ(picture().getPixelData(), substitute.getPixelData());
        EXPECT_TRUE(samePixels(real, original));
        {
            // Substitutions nest: the inner one serves until it goes, and then the outer one
            // serves again.
            const QVImageStore::Substitution nested(data(), inner);
            EXPECT_EQ(picture().getPixelData(), inner.getPixelData());
        }
        EXPECT_EQ(picture().getPixelData(), substitute.getPixelData());
    }
    // With every substitution gone, the store returns the decoding that real still holds.
    EXPECT_EQ(picture().getPixelData(), real.getPixelData());
}

TEST_F(QVImageStoreTest, ThreadsAskingAtOnceShareOneDecoding)
{
    std::vector<juce::Image> pictures(4);
    std::vector<std::thread> threads;
    for (auto& p : pictures)
        threads.emplace_back([&p, this] { p = picture(); });
    for (auto& t : threads)
        t.join();

    ASSERT_TRUE(samePixels(pictures.front(), original));
    for (const auto& p : pictures)
        EXPECT_EQ(p.getPixelData(), pictures.front().getPixelData());
}
