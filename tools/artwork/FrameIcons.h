#pragma once

#include "PictureSet.h"

namespace artwork
{

// The maker's frame pictures: logos, header and menu icons, drawn light on
// transparent ground for the frame's dark bands, and the product logo of the
// About panel.
class FrameIcons
{
public:
    void addPictures(PictureSet& pictures) const;
    void addAboutLogo(PictureSet& pictures) const;
};

} // namespace artwork
