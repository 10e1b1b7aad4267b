#pragma once

#include <juce_graphics/juce_graphics.h>

#include <map>
#include <mutex>
#include <utility>
#include <vector>

// The editor's embedded pictures, each decoded once and shared by everything that shows it
// while anything does, then freed with its last image, on the thread that lets go of it: the
// message thread, where the components holding the pictures are made and destroyed. Threads may
// ask for a picture at once, but its last image must not go on one thread while another asks
// for it: nothing can take back a picture whose count has reached nought.
// Not juce::ImageCache: that cache is a DeletedAtShutdown singleton whose timer dies with
// JUCE's shutdown on whichever thread a host lets go of the plug-in from.
class QVImageStore final : private juce::ImagePixelData::Listener
{
public:
    // The picture the bytes hold, as decoded, or as an image of the given type; null when they
    // hold none.
    static juce::Image get(const char* data, int size);
    static juce::Image get(const char* data, int size, const juce::ImageType& type);

    // While it exists, the store hands out the given picture for the bytes in place of their
    // own, so that a test can show pictures of known content.
    class Substitution
    {
    public:
        Substitution(const char* data, juce::Image picture);
        ~Substitution();

        Substitution(const Substitution&) = delete;
        Substitution& operator=(const Substitution&) = delete;

    private:
        const char* data;
        juce::Image replaced;
    };

    // While one exists, the store keeps every picture it decodes meanwhile as if something still
    // showed it, so that a test opening editor after editor decodes the pictures once.
    class KeepAlive
    {
    public:
        KeepAlive();
        ~KeepAlive();

        KeepAlive(const KeepAlive&) = delete;
        KeepAlive& operator=(const KeepAlive&) = delete;
    };

private:
    QVImageStore() = default;
    ~QVImageStore() override;

    static QVImageStore& instance();
    // With no type, the picture stays of the kind the decoder made.
    static juce::Image get(const char* data, int size, const juce::ImageType* type);

    juce::Image substituteFor(const char* data);
    juce::Image find(const char* data, int typeID);
    juce::Image keep(const char* data, int typeID, const juce::Image& decoded);

    void imageDataChanged(juce::ImagePixelData*) override {}
    void imageDataBeingDeleted(juce::ImagePixelData* pixelData) override;

    std::mutex mutex;
    // Keyed by the bytes and the id of the type asked for (0: as decoded). Not owned: each entry leaves as
    // its picture is freed.
    std::map<std::pair<const char*, int>, juce::ImagePixelData*> decoded;
    std::map<const char*, juce::Image> substitutes;
    int keepAlives = 0;
    std::vector<juce::Image> keptAlive;
};
