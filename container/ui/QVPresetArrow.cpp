/*
 * Builds the preset bar's arrows. The base sets the faded and full opacities and shows the given
 * picture in every state. Each subclass only chooses its picture.
 */
#include "QVPresetArrow.h"

#include "QVImages.h"

#include <ContainerBinaryData.h>

QVPresetArrow::QVPresetArrow(juce::Image image)
    : QVFadingImageButton(0.8f, 1.0f, 1.0f), arrowImage(std::move(image))
{
    installFade();
    setFadingImages(arrowImage, arrowImage, arrowImage);
}

ArrowUp::ArrowUp()
    : QVPresetArrow(
          QVImages::load(ContainerBinaryData::QVIconArrowUp_png, ContainerBinaryData::QVIconArrowUp_pngSize))
{
}

ArrowDown::ArrowDown()
    : QVPresetArrow(QVImages::load(ContainerBinaryData::QVIconArrowDown_png,
                                   ContainerBinaryData::QVIconArrowDown_pngSize))
{
}
