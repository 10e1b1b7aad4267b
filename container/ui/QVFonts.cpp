#include "QVFonts.h"

#include <ContainerBinaryData.h>

namespace
{
juce::Typeface::Ptr createTypeface(const char* data, int size)
{
    return juce::Typeface::createSystemTypefaceFor(data, static_cast<size_t>(size));
}
} // namespace

juce::Typeface::Ptr QVFonts::interLight()
{
    static const auto typeface = createTypeface(ContainerBinaryData::QVFontInterLight_otf,
                                                ContainerBinaryData::QVFontInterLight_otfSize);
    return typeface;
}

juce::Typeface::Ptr QVFonts::interLightItalic()
{
    static const auto typeface = createTypeface(ContainerBinaryData::QVFontInterLightItalic_otf,
                                                ContainerBinaryData::QVFontInterLightItalic_otfSize);
    return typeface;
}

juce::Typeface::Ptr QVFonts::interMedium()
{
    static const auto typeface = createTypeface(ContainerBinaryData::QVFontInterMedium_otf,
                                                ContainerBinaryData::QVFontInterMedium_otfSize);
    return typeface;
}

juce::Typeface::Ptr QVFonts::interBold()
{
    static const auto typeface =
        createTypeface(ContainerBinaryData::InterBold_ttf, ContainerBinaryData::InterBold_ttfSize);
    return typeface;
}
