/*
 * Describes every embedded image in one table, with its pixel size, how its frames are laid out
 * and whether it must be fully opaque. Three parameterised suites run over subsets of that table:
 * every image decodes at its listed size, each framed image differs between neighbouring frames,
 * and each opaque one has full alpha on a sampled grid. frameArea and frameCount turn a table row
 * into frame rectangles, and picturesWhere filters the rows for the instantiations. A last test
 * checks that control pictures match the background face around their place in the editor.
 */
#include <BinaryData.h>
#include <ContainerBinaryData.h>

#include <juce_graphics/juce_graphics.h>

#include <gtest/gtest.h>

#include <vector>

namespace
{

// How frames are cut from an image; frameArea and frameCount switch on it.
enum class Layout
{
    single,    // one picture
    filmstrip, // 100 frames, 10 x 10, row by row
    stacked    // frames stacked vertically
};

// One table row. frameWidth and frameHeight stay zero for single pictures and are read only when
// the layout is framed.
struct Picture
{
    const char* name;
    const char* data;
    int size;
    int width;
    int height;
    Layout layout = Layout::single;
    int frameWidth = 0;
    int frameHeight = 0;
    bool opaque = false; // drawn without transparency over the whole frame
};

using BD = Layout;

const std::vector<Picture>& pictures()
{
// Expands to the symbol's own name as a string, then its bytes and its size, filling the first
// three fields; that name later also names each test.
#define RES(ns, sym) #sym, ns::sym, ns::sym##Size
    // Built once on first call and handed out by reference, so every suite and every filter reads
    // the same rows.
    static const std::vector<Picture> all{
        {RES(BinaryData, Phase_onOstrine_png), 19, 20},
        {RES(BinaryData, Phase_onKRX_png), 15, 16},
        {RES(BinaryData, Byp_strip_png), 133, 124, BD::stacked, 133, 62},
        {RES(BinaryData, INSQUARE_png), 2380, 530, BD::filmstrip, 238, 53},
        {RES(BinaryData, LRMS_strip_png), 293, 108, BD::stacked, 293, 54},
        {RES(BinaryData, Link_strip_png), 133, 124, BD::stacked, 133, 62},
        {RES(BinaryData, Left_insert1_png), 44, 49},
        {RES(BinaryData, left_insert2_png), 44, 49},
        {RES(BinaryData, right_insert1_png), 44, 49},
        {RES(BinaryData, right_insert2_png), 44, 49},
        {RES(BinaryData, OUTSQUARE_png), 2280, 530, BD::filmstrip, 228, 53},
        {RES(BinaryData, VentrexRack_bg_png), 2100, 564},
        {RES(BinaryData, Ostrine_BG1_png), 1995, 241},
        {RES(BinaryData, Ostrine_BG2_png), 1995, 241},
        {RES(BinaryData, Ostrine_onstomp_png), 72, 74},
        {RES(BinaryData, Dsw1_png), 28, 130, BD::stacked, 28, 65, true},
        {RES(BinaryData, Dsw2_png), 28, 130, BD::stacked, 28, 65, true},
        {RES(BinaryData, Dsw3_png), 28, 130, BD::stacked, 28, 65, true},
        {RES(BinaryData, Dsw4_png), 28, 130, BD::stacked, 28, 65, true},
        {RES(BinaryData, Dsw5_png), 28, 130, BD::stacked, 28, 65, true},
        {RES(BinaryData, Dsw6_png), 28, 130, BD::stacked, 28, 65, true},
        {RES(BinaryData, Dsw7_png), 28, 130, BD::stacked, 28, 65, true},
        {RES(BinaryData, Dsw8_png), 28, 130, BD::stacked, 28, 65, true},
        {RES(BinaryData, LBN_selector_png), 21, 303, BD::stacked, 21, 101, true},
        {RES(BinaryData, Led_OnLed_png), 31, 30},
        {RES(BinaryData, knob1_png), 890, 880, BD::filmstrip, 89, 88, true},
        {RES(BinaryData, knob2_png), 870, 880, BD::filmstrip, 87, 88, true},
        {RES(BinaryData, Buzz_Square_png), 870, 830, BD::filmstrip, 87, 83, true},
        {RES(BinaryData, Crunch_Square_png), 870, 830, BD::filmstrip, 87, 83, true},
        {RES(BinaryData, Drive_Square_png), 850, 830, BD::filmstrip, 85, 83, true},
        {RES(BinaryData, High_Square_png), 930, 830, BD::filmstrip, 93, 83, true},
        {RES(BinaryData, Level_Square_png), 1010, 830, BD::filmstrip, 101, 83, true},
        {RES(BinaryData, Low_Square_png), 900, 830, BD::filmstrip, 90, 83, true},
        {RES(BinaryData, Mix_Square_png), 1010, 830, BD::filmstrip, 101, 83, true},
        {RES(BinaryData, ON_png), 81, 59},
        {RES(BinaryData, KRX_BG1_png), 1995, 241},
        {RES(BinaryData, KRX_BG2_png), 1995, 241},
        {RES(BinaryData, Pre_Square_png), 890, 840, BD::filmstrip, 89, 84, true},
        {RES(BinaryData, Punch_square_png), 870, 830, BD::filmstrip, 87, 83, true},
        {RES(BinaryData, __ABOUTLOGO___png), 600, 172},
        {RES(ContainerBinaryData, QVFooterLogo_png), 84, 75},
        {RES(ContainerBinaryData, QVHeaderAdvancedOff_png), 366, 75},
        {RES(ContainerBinaryData, QVHeaderAdvancedOn_png), 366, 75},
        {RES(ContainerBinaryData, QVHeaderZintor_png), 70, 73},
        {RES(ContainerBinaryData, QVHeaderIconHeartOutline_png), 60, 56},
        {RES(ContainerBinaryData, QVHeaderIconHeartSolid_png), 60, 56},
        {RES(ContainerBinaryData, QVHeaderLogo_png), 323, 75},
        {RES(ContainerBinaryData, QVHeaderPresetBG_png), 750, 74},
        {RES(ContainerBinaryData, QVHeaderUpdateNotification_png), 96, 75},
        {RES(ContainerBinaryData, QVIconAbout_png), 75, 75},
        {RES(ContainerBinaryData, QVIconArrowDown__Copy_png), 83, 45},
        {RES(ContainerBinaryData, QVIconArrowDown_png), 118, 90},
        {RES(ContainerBinaryData, QVIconArrowRight_png), 105, 193},
        {RES(ContainerBinaryData, QVIconArrowUp__Copy_png), 83, 45},
        {RES(ContainerBinaryData, QVIconArrowUp_png), 118, 90},
        {RES(ContainerBinaryData, QVIconManual_png), 66, 75},
        {RES(ContainerBinaryData, QVIconSecretPreset_png), 170, 140},
        {RES(ContainerBinaryData, QVIconUpdate_png), 90, 75},
        {RES(ContainerBinaryData, QVIconX_png), 38, 38},
    };
#undef RES
    return all;
}

juce::Image decode(const Picture& picture)
{
    // Decodes from memory by whatever format the bytes carry; bytes that fail to decode give an
    // invalid Image, which each test asserts against.
    return juce::ImageFileFormat::loadFrom(picture.data, static_cast<size_t>(picture.size));
}

// Frame rectangles in image pixels. In a filmstrip, frames run ten to a row, so frame 23 of
// INSQUARE (238 by 53) is column 3, row 2, at (714, 106). In a stack, frame k starts k frame
// heights down, so Dsw1 frame 1 sits at (0, 65).
juce::Rectangle<int> frameArea(const Picture& picture, int index)
{
    if (picture.layout == Layout::filmstrip)
        return {(index % 10) * picture.frameWidth, (index / 10) * picture.frameHeight, picture.frameWidth,
                picture.frameHeight};
    return {0, index * picture.frameHeight, picture.frameWidth, picture.frameHeight};
}

int frameCount(const Picture& picture)
{
    // A filmstrip always holds 100 frames. A stack holds as many as fit its height, e.g. 130 / 65
    // = 2 for the Dsw switches and 303 / 101 = 3 for the selector. A single picture counts as one
    // frame.
    switch (picture.layout)
    {
    case Layout::filmstrip:
        return 100;
    case Layout::stacked:
        return picture.height / picture.frameHeight;
    case Layout::single:
        break;
    }
    return 1;
}

// Compares two areas pixel by pixel and stops at the first difference; only a's size is used, so b
// must be at least as large and lie inside the image.
bool samePixels(const juce::Image& image, juce::Rectangle<int> a, juce::Rectangle<int> b)
{
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (image.getPixelAt(a.getX() + x, a.getY() + y) != image.getPixelAt(b.getX() + x, b.getY() + y))
                return false;
    return true;
}

// Takes a plain function pointer, to which the captureless lambdas at the instantiations convert,
// and copies the matching rows.
std::vector<Picture> picturesWhere(bool (*keep)(const Picture&))
{
    std::vector<Picture> kept;
    for (const auto& picture : pictures())
        if (keep(picture))
            kept.push_back(picture);
    return kept;
}

// Names each instance after its symbol, which holds only letters, digits and underscores, as test
// names require.
std::string nameOf(const testing::TestParamInfo<Picture>& info)
{
    return info.param.name;
}

// Separate fixture types let each suite be instantiated over its own subset of the table.
class EveryPicture : public testing::TestWithParam<Picture>
{
};
class FramedPicture : public testing::TestWithParam<Picture>
{
};
class OpaquePicture : public testing::TestWithParam<Picture>
{
};

// Found by Google Test through argument lookup, so failure messages print the picture's name
// instead of its raw bytes.
void PrintTo(const Picture& picture, std::ostream* out)
{
    *out << picture.name;
}

} // namespace

TEST_P(EveryPicture, DecodesAtItsSize)
{
    const auto& picture = GetParam();
    const auto image = decode(picture);
    ASSERT_TRUE(image.isValid());
    EXPECT_EQ(image.getWidth(), picture.width);
    EXPECT_EQ(image.getHeight(), picture.height);
    // Framed pictures must split into whole frames, e.g. 2380 % 238 = 0 and 530 % 53 = 0 for
    // INSQUARE; this checks divisibility only, not the ten-by-ten grid.
    if (picture.layout != Layout::single)
    {
        EXPECT_EQ(picture.width % picture.frameWidth, 0);
        EXPECT_EQ(picture.height % picture.frameHeight, 0);
    }
}

TEST_P(FramedPicture, ShowsADifferentFrameForEveryStep)
{
    const auto& picture = GetParam();
    const auto image = decode(picture);
    ASSERT_TRUE(image.isValid());
    // Without a second frame, the loop below would compare nothing and the test would pass empty.
    ASSERT_GE(frameCount(picture), 2);
    // Each frame is checked against the one before it, so any two neighbouring steps that draw the
    // same picture are caught.
    for (int k = 1; k < frameCount(picture); ++k)
        EXPECT_FALSE(samePixels(image, frameArea(picture, k - 1), frameArea(picture, k)))
            << "frames " << k - 1 << " and " << k;
}

TEST_P(OpaquePicture, CoversItsWholeFrame)
{
    const auto& picture = GetParam();
    const auto image = decode(picture);
    ASSERT_TRUE(image.isValid());
    // Samples every third pixel in each direction; ASSERT stops at the first transparent pixel
    // instead of reporting thousands.
    for (int y = 0; y < image.getHeight(); y += 3)
        for (int x = 0; x < image.getWidth(); x += 3)
            ASSERT_EQ(image.getPixelAt(x, y).getAlpha(), 0xff) << "at " << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(ResourceTables, EveryPicture, testing::ValuesIn(pictures()), nameOf);
INSTANTIATE_TEST_SUITE_P(ResourceTables, FramedPicture,
                         testing::ValuesIn(picturesWhere([](const Picture& p)
                                                         { return p.layout != Layout::single; })),
                         nameOf);
INSTANTIATE_TEST_SUITE_P(ResourceTables, OpaquePicture,
                         testing::ValuesIn(picturesWhere([](const Picture& p) { return p.opaque; })), nameOf);

// A control cut from a face must meet the face around it without a seam:
// the corners of its frames carry the face's own pixels at its place.
TEST(FacePictures, ControlsMatchTheFaceAtTheirPlace)
{
    struct Case
    {
        const char* control;
        const char* controlData;
        int controlSize;
        const char* faceData;
        int faceSize;
        juce::Rectangle<int> place; // in the editor, channel 1; the face lies at (53, 82)
    };
#define RES(sym) BinaryData::sym, BinaryData::sym##Size
    const std::vector<Case> cases{
        {"Pre-Amp", RES(Pre_Square_png), RES(KRX_BG1_png), {351, 170, 89, 84}},
        {"Mix", RES(Mix_Square_png), RES(KRX_BG2_png), {1428, 169, 101, 83}},
        {"Amplifier Drive", RES(knob1_png), RES(Ostrine_BG1_png), {433, 178, 89, 88}},
        {"Output Trim", RES(knob2_png), RES(Ostrine_BG1_png), {1374, 178, 87, 88}},
        {"Mix (Ostrine)", RES(knob2_png), RES(Ostrine_BG2_png), {1487, 178, 87, 88}},
        {"DIP 8", RES(Dsw8_png), RES(Ostrine_BG1_png), {816, 176, 28, 65}},
        {"Tone selector", RES(LBN_selector_png), RES(Ostrine_BG1_png), {253, 152, 21, 101}},
    };
#undef RES
    for (const auto& c : cases)
    {
        const auto strip = juce::ImageFileFormat::loadFrom(c.controlData, static_cast<size_t>(c.controlSize));
        const auto face = juce::ImageFileFormat::loadFrom(c.faceData, static_cast<size_t>(c.faceSize));
        ASSERT_TRUE(strip.isValid() && face.isValid()) << c.control;
        // Moves the editor place into the face's own coordinates, e.g. Pre-Amp's (351, 170)
        // becomes (298, 88).
        const auto onFace = c.place.translated(-53, -82);
        const auto w = onFace.getWidth();
        const auto h = onFace.getHeight();
        // One pixel in from each corner of the strip's first frame, which starts at the strip's
        // origin, is compared with the face pixel at the same spot.
        for (const auto& [x, y] :
             {std::pair{1, 1}, std::pair{w - 2, 1}, std::pair{1, h - 2}, std::pair{w - 2, h - 2}})
        {
            const auto mine = strip.getPixelAt(x, y);
            const auto theirs = face.getPixelAt(onFace.getX() + x, onFace.getY() + y);
            // Sum of per-channel differences over red, green and blue; alpha is ignored and a
            // total of up to 24 is allowed.
            const auto difference = std::abs(mine.getRed() - theirs.getRed()) +
                                    std::abs(mine.getGreen() - theirs.getGreen()) +
                                    std::abs(mine.getBlue() - theirs.getBlue());
            EXPECT_LE(difference, 24) << c.control << " at " << x << ", " << y;
        }
    }
}
