#include "QVImageStore.h"

juce::Image QVImageStore::get(const char* data, int size)
{
    return get(data, size, nullptr);
}

juce::Image QVImageStore::get(const char* data, int size, const juce::ImageType& type)
{
    return get(data, size, &type);
}

juce::Image QVImageStore::get(const char* data, int size, const juce::ImageType* type)
{
    if (data == nullptr || size <= 0)
        return {};
    const auto asAsked = [type](const juce::Image& image)
    { return type != nullptr ? type->convert(image) : image; };
    auto& store = instance();
    if (const auto substitute = store.substituteFor(data); substitute.isValid())
        return asAsked(substitute);

    const auto typeID = type != nullptr ? type->getTypeID() : 0;
    if (auto held = store.find(data, typeID); held.isValid())
        return held;
    // Decoded outside the lock: the editor's largest filmstrips take tens of milliseconds.
    return store.keep(data, typeID,
                      asAsked(juce::ImageFileFormat::loadFrom(data, static_cast<size_t>(size))));
}

QVImageStore& QVImageStore::instance()
{
    static QVImageStore store;
    return store;
}

QVImageStore::~QVImageStore()
{
    // Only a picture leaked until the process ends outlives the store; it must not call it.
    for (const auto& entry : decoded)
        entry.second->listeners.remove(this);
}

juce::Image QVImageStore::substituteFor(const char* data)
{
    const std::lock_guard lock(mutex);
    const auto substitute = substitutes.find(data);
    return substitute != substitutes.end() ? substitute->second : juce::Image();
}

juce::Image QVImageStore::find(const char* data, int typeID)
{
    const std::lock_guard lock(mutex);
    const auto entry = decoded.find({data, typeID});
    // With no reference left, its last image is being freed on another thread right now.
    if (entry == decoded.end() || entry->second->getReferenceCount() == 0)
        return {};
    return juce::Image(entry->second);
}

juce::Image QVImageStore::keep(const char* data, int typeID, const juce::Image& picture)
{
    if (!picture.isValid())
        return {};
    const std::lock_guard lock(mutex);
    auto& entry = decoded[{data, typeID}];
    // Decoded on another thread meanwhile: that one is shared, this one goes.
    if (entry != nullptr && entry->getReferenceCount() > 0)
        return juce::Image(entry);
    entry = picture.getPixelData();
    entry->listeners.add(this);
    if (keepAlives > 0)
        keptAlive.push_back(picture);
    return picture;
}

void QVImageStore::imageDataBeingDeleted(juce::ImagePixelData* pixelData)
{
    const std::lock_guard lock(mutex);
    for (auto entry = decoded.begin(); entry != decoded.end(); ++entry)
        if (entry->second == pixelData)
        {
            decoded.erase(entry);
            return;
        }
}

QVImageStore::Substitution::Substitution(const char* dataToReplace, juce::Image picture) : data(dataToReplace)
{
    auto& store = instance();
    const std::lock_guard lock(store.mutex);
    replaced = std::exchange(store.substitutes[data], std::move(picture));
}

QVImageStore::Substitution::~Substitution()
{
    auto& store = instance();
    juce::Image substitute;
    {
        const std::lock_guard lock(store.mutex);
        auto& entry = store.substitutes[data];
        substitute = std::exchange(entry, std::move(replaced));
        if (!entry.isValid())
            store.substitutes.erase(data);
    }
    // Freed outside the lock: a picture of the store's own calls back into it as it goes.
}

QVImageStore::KeepAlive::KeepAlive()
{
    auto& store = instance();
    const std::lock_guard lock(store.mutex);
    ++store.keepAlives;
}

QVImageStore::KeepAlive::~KeepAlive()
{
    auto& store = instance();
    std::vector<juce::Image> kept;
    {
        const std::lock_guard lock(store.mutex);
        if (--store.keepAlives == 0)
            kept.swap(store.keptAlive);
    }
    // Freed outside the lock, as above.
}
