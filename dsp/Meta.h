#pragma once

// Receiver of a unit's descriptive key and value pairs.
struct Meta
{
    virtual ~Meta() = default;
    virtual void declare(const char* key, const char* value) = 0;
};
