#pragma once

#include <array>
#include <bit>
#include <cstdint>

// Keeps the coefficients designed from a set of smoothed values and reuses them while those values
// stay the same bit for bit, so that settled controls cost no trigonometry.
template <typename Coefficients, std::size_t KeyCount> class CoefficientCache
{
public:
    template <typename Design, typename... Keys> const Coefficients& get(Design&& design, Keys... keys)
    {
        static_assert(sizeof...(Keys) == KeyCount);
        const std::array<std::uint64_t, KeyCount> bits{
            std::bit_cast<std::uint64_t>(static_cast<double>(keys))...};
        if (!valid || bits != keyBits)
        {
            coefficients = design();
            keyBits = bits;
            valid = true;
        }
        return coefficients;
    }
    void invalidate() noexcept { valid = false; }

private:
    Coefficients coefficients{};
    std::array<std::uint64_t, KeyCount> keyBits{};
    bool valid = false;
};
