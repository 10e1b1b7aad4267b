#include "QVFonts.h"

#include <ContainerBinaryData.h>

namespace
{
juce::Typeface::Ptr createTypeface(const char* data, int size)
{
    return juce::Typeface::createSystemTypefaceFor(data, static_cast<size_t>(size));
}

// Made together at the first use, and deleted by JUCE's shutdown: a typeface keeps the
// outline of every glyph it has drawn, and JUCE's leak check counts those when the program's
// statics go, after its shutdown. Held in statics, they would be reported as leaked by every
// Debug host that unloads the plug-in.
class Typefaces final : private juce::DeletedAtShutdown
{
public:
    Typefaces() = default;
    ~Typefaces() override { clearSingletonInstance(); }

    const juce::Typeface::Ptr light = createTypeface(ContainerBinaryData::QVFontInterLight_otf,
                                                     ContainerBinaryData::QVFontInterLight_otfSize);
    const juce::Typeface::Ptr lightItalic = createTypeface(
        ContainerBinaryData::QVFontInterLightItalic_otf, ContainerBinaryData::QVFontInterLightItalic_otfSize);
    const juce::Typeface::Ptr medium = createTypeface(ContainerBinaryData::QVFontInterMedium_otf,
                                                      ContainerBinaryData::QVFontInterMedium_otfSize);
    const juce::Typeface::Ptr bold =
        createTypeface(ContainerBinaryData::InterBold_ttf, ContainerBinaryData::InterBold_ttfSize);

    JUCE_DECLARE_SINGLETON(Typefaces, false)
    JUCE_DECLARE_NON_COPYABLE(Typefaces)
};

JUCE_IMPLEMENT_SINGLETON(Typefaces)
} // namespace

juce::Typeface::Ptr QVFonts::interLight()
{
    return Typefaces::getInstance()->light;
}

juce::Typeface::Ptr QVFonts::interLightItalic()
{
    return Typefaces::getInstance()->lightItalic;
}

juce::Typeface::Ptr QVFonts::interMedium()
{
    return Typefaces::getInstance()->medium;
}

juce::Typeface::Ptr QVFonts::interBold()
{
    return Typefaces::getInstance()->bold;
}
