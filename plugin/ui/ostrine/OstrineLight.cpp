/*
 * Decodes the embedded lit-LED picture once at construction and paints it at its natural size,
 * centred in the component's bounds.
 */
#include "OstrineLight.h"

#include "CentredPicture.h"
#include "EmbeddedImage.h"

#include <BinaryData.h>

OstrineLight::OstrineLight()
    : image(EmbeddedImage{BinaryData::Led_OnLed_png, BinaryData::Led_OnLed_pngSize}.decode())
{
}

void OstrineLight::paint(juce::Graphics& g)
{
    drawCentredAtNaturalSize(g, image, getLocalBounds().toFloat());
}
