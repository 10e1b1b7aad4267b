/*
 * Rebuilds the whole editor view from the PNG files a run has written, so the pictures can be
 * checked together. It draws the rack and both face backgrounds, then one chosen frame of each
 * control strip, then the pictures shown only while lit. load reports each unreadable file. render
 * returns an invalid image at the first failure, which Main turns into exit code 1.
 */
#include "RackPreview.h"

#include <iostream>

namespace artwork
{

namespace
{
struct Placed
{
    const char* file;
    int x, y, w, h;
    int frame; // filmstrip frame; for two-state strips 0 off, 1 on
};

void drawFrame(juce::Graphics& g, const juce::Image& strip, const Placed& p)
{
    // Frames are read as a grid. The number of columns is the strip's width divided by the frame
    // width; frame n sits at column n % columns and row n / columns. For example, a Dsw strip 28
    // pixels wide has one column, so frame 1 is read from y 65.
    const auto columns = strip.getWidth() / p.w;
    g.drawImage(strip, p.x, p.y, p.w, p.h, (p.frame % columns) * p.w, (p.frame / columns) * p.h, p.w, p.h);
}
} // namespace

juce::Image RackPreview::load(const juce::String& fileName) const
{
    auto image = juce::ImageFileFormat::loadFrom(folder.getChildFile(fileName));
    if (!image.isValid())
        std::cerr << "cannot read " << folder.getChildFile(fileName).getFullPathName() << "\n";
    return image;
}

juce::Image RackPreview::render() const
{
    // Editor coordinates; channel 2 lies 241 pixels below channel 1.
    const std::initializer_list<Placed> controls{
        {"INSQUARE.png", 677, 22, 238, 53, 50},
        {"OUTSQUARE.png", 1198, 22, 228, 53, 61},
        {"Byp strip.png", 114, 16, 133, 62, 0},
        {"Link strip.png", 282, 16, 133, 62, 1},
        {"LRMS strip.png", 1677, 26, 293, 54, 0},
        {"Left insert1.png", 6, 182, 44, 49, 0},
        {"right insert1.png", 2053, 187, 44, 49, 0},
        {"left insert2.png", 6, 425, 44, 49, 0},
        {"right insert2.png", 2055, 425, 44, 49, 0},
        {"Pre Square.png", 351, 170, 89, 84, 62},
        {"Buzz Square.png", 489, 169, 87, 83, 35},
        {"Punch square.png", 625, 169, 87, 83, 71},
        {"Crunch Square.png", 762, 169, 87, 83, 44},
        {"Drive Square.png", 898, 169, 85, 83, 80},
        {"Low Square.png", 1029, 169, 90, 83, 58},
        {"High Square.png", 1163, 169, 93, 83, 41},
        {"Level Square.png", 1292, 169, 101, 83, 75},
        {"Mix Square.png", 1428, 169, 101, 83, 99},
        {"LBN selector.png", 253, 393, 21, 101, 0},
        {"knob1.png", 300, 419, 89, 88, 66},
        {"knob1.png", 433, 419, 89, 88, 40},
        {"Dsw1.png", 575, 417, 28, 65, 1},
        {"Dsw2.png", 610, 417, 28, 65, 0},
        {"Dsw3.png", 644, 417, 28, 65, 1},
        {"Dsw4.png", 679, 417, 28, 65, 0},
        {"Dsw5.png", 713, 417, 28, 65, 1},
        {"Dsw6.png", 747, 417, 28, 65, 1},
        {"Dsw7.png", 782, 417, 28, 65, 1},
        {"Dsw8.png", 816, 417, 28, 65, 0},
        {"knob2.png", 1257, 419, 87, 88, 70},
        {"knob2.png", 1374, 419, 87, 88, 53},
        {"knob2.png", 1487, 419, 87, 88, 99},
    };
    // Pictures shown only while their switch is on, at their natural size.
    const std::initializer_list<std::tuple<const char*, int, int>> lit{
        {"ON.png", 1854, 174},
        {"Phase onOstrine.png", 1491 + 8, 365 + 8},
        {"Ostrine onstomp.png", 1714, 457},
        {"Led OnLed.png", 1821, 388},
    };

    // The canvas is 10 pixels taller than the background, which is drawn at y 5 to match
    // RackArt::editorOffsetY. The grey fill shows through any gap.
    juce::Image rack(juce::Image::RGB, 2100, 574, true, juce::SoftwareImageType());
    juce::Graphics g(rack);
    g.fillAll(juce::Colour(0xff222222));
    // The backgrounds are drawn first so that the controls and lit pictures paint over them.
    for (const auto& [file, x, y] : std::initializer_list<std::tuple<const char*, int, int>>{
             {"VentrexRack bg.png", 0, 5}, {"KRX BG1.png", 53, 82}, {"Ostrine BG2.png", 53, 323}})
    {
        const auto image = load(file);
        if (!image.isValid())
            return {};
        g.drawImageAt(image, x, y);
    }
    for (const auto& placed : controls)
    {
        const auto strip = load(placed.file);
        if (!strip.isValid())
            return {};
        drawFrame(g, strip, placed);
    }
    for (const auto& [file, x, y] : lit)
    {
        const auto image = load(file);
        if (!image.isValid())
            return {};
        g.drawImageAt(image, x, y);
    }
    return rack;
}

} // namespace artwork
