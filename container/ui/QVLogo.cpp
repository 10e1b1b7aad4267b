/*
 * The header's logo as a fading button, at full opacity except dimmed to 0.8 under the mouse.
 */
#include "QVLogo.h"

#include "QVImages.h"

#include <ContainerBinaryData.h>

QVLogo::QVLogo()
    : QVFadingImageButton(1.0f, 0.8f, 1.0f),
      logoImage(
          QVImages::load(ContainerBinaryData::QVHeaderLogo_png, ContainerBinaryData::QVHeaderLogo_pngSize))
{
    installFade();
    setFadingImages(logoImage, logoImage, logoImage);
}
