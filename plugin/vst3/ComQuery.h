#pragma once

#include <pluginterfaces/base/funknown.h>
#include <pluginterfaces/base/smartpointer.h>

// The interface iid of object, held, or empty where object does not offer it.
template <typename Interface>
Steinberg::IPtr<Interface> queryComInterface(Steinberg::FUnknown& object, const Steinberg::TUID iid)
{
    void* found = nullptr;
    if (object.queryInterface(iid, &found) != Steinberg::kResultOk || found == nullptr)
        return {};
    return Steinberg::owned(static_cast<Interface*>(found));
}

inline bool isSameIid(const Steinberg::TUID iid, const Steinberg::TUID other)
{
    return Steinberg::FUnknownPrivate::iidEqual(iid, other);
}
