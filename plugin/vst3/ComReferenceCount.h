#pragma once

#include <pluginterfaces/base/ftypes.h>

#include <atomic>

// The reference count of a COM object made with new: one reference from the start, and the
// object deleted with its last.
class ComReferenceCount
{
public:
    Steinberg::uint32 addRef() { return ++references; }

    // Drops one reference; deleteObject runs when it was the last.
    template <typename DeleteObject> Steinberg::uint32 release(DeleteObject&& deleteObject)
    {
        const auto remaining = --references;
        if (remaining == 0)
            deleteObject();
        return remaining;
    }

private:
    std::atomic<Steinberg::uint32> references{1};
};
