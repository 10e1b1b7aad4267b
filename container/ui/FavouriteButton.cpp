/*
 * Builds the preset bar's heart from two pictures decoded once from the embedded binary data and
 * held in the button's own fields, so that the fading image button can switch between them.
 */
#include "FavouriteButton.h"

#include "QVImages.h"

#include <ContainerBinaryData.h>

FavouriteButton::FavouriteButton()
    : QVFadingImageButton(0.8f, 1.0f, 1.0f),
      heartSolidImage(QVImages::load(ContainerBinaryData::QVHeaderIconHeartSolid_png,
                                     ContainerBinaryData::QVHeaderIconHeartSolid_pngSize)),
      heartOutlineImage(QVImages::load(ContainerBinaryData::QVHeaderIconHeartOutline_png,
                                       ContainerBinaryData::QVHeaderIconHeartOutline_pngSize))
{
    // A click flips the toggle state itself, and that flip alone chooses the solid heart; the
    // button starts untoggled, so the outline shows first.
    setClickingTogglesState(true);
    setToggleState(false, juce::dontSendNotification);
    installFade();
    // A toggled-on image button draws its down picture.
    setFadingImages(heartOutlineImage, heartOutlineImage, heartSolidImage);
}
