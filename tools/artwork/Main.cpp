/*
 * Draws every picture of the rack and its unit faces into a folder, or with --preview composes a
 * rack view from pictures already written there. Each face adds its pictures to one shared
 * PictureSet, which writes them all at the end. The preview reads those files back by name.
 */
#include "FrameIcons.h"
#include "KrxFace.h"
#include "OstrineFace.h"
#include "PictureSet.h"
#include "RackArt.h"
#include "RackPreview.h"

#include <juce_events/juce_events.h>

#include <iostream>

namespace
{
// Exit code 2 marks wrong arguments; 1 means a drawing, reading or writing step failed, and 0
// means success.
int usage()
{
    std::cerr << "usage: VentrexArtwork <images folder>\n"
                 "       VentrexArtwork --preview <images folder> <rack picture.png>\n";
    return 2;
}

juce::File argumentFile(const char* argument)
{
    // Relative arguments resolve against the working directory; absolute ones are kept as given by
    // getChildFile.
    return juce::File::getCurrentWorkingDirectory().getChildFile(juce::String::fromUTF8(argument));
}

int drawAll(const juce::File& folder)
{
    // createDirectory also succeeds when the folder already exists, so a rerun overwrites the
    // earlier pictures.
    if (!folder.createDirectory())
    {
        std::cerr << "cannot create " << folder.getFullPathName() << "\n";
        return 1;
    }
    artwork::PictureSet pictures;
    artwork::RackArt().addPictures(pictures);
    artwork::KrxFace().addPictures(pictures);
    artwork::OstrineFace().addPictures(pictures);
    artwork::FrameIcons icons;
    icons.addAboutLogo(pictures);
    icons.addPictures(pictures);
    return pictures.writeAll(folder) ? 0 : 1;
}

int preview(const juce::File& folder, const juce::File& target)
{
    const auto rack = artwork::RackPreview(folder).render();
    return rack.isValid() && artwork::writePng(rack, target) ? 0 : 1;
}
} // namespace

int main(int argc, char* argv[])
{
    // Keeps JUCE's GUI subsystems initialised for the whole run, before any image or font is made.
    const juce::ScopedJuceInitialiser_GUI juce;
    if (argc == 2)
        return drawAll(argumentFile(argv[1]));
    if (argc == 4 && juce::String(argv[1]) == "--preview")
        return preview(argumentFile(argv[2]), argumentFile(argv[3]));
    return usage();
}
