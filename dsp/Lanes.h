#pragma once

#include <xsimd/xsimd.hpp>

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <type_traits>
#include <utility>

// Two channels of double side by side in one register. Every section is written once over a
// sample type V: double for one channel, TwoLanes for two. Each lane computes exactly what the
// one-channel code computes: the maths functions run per lane, so the two give the same bits.
using TwoLanes = xsimd::make_sized_batch_t<double, 2>;
static_assert(!std::is_void_v<TwoLanes>, "needs a SIMD register of two doubles (SSE2 or NEON64)");

namespace Lanes
{
// What a comparison of lanes gives: bool for one channel, a mask of lanes for two.
template <typename V> using Mask = decltype(std::declval<V>() < 0.0);

// The lanes' choice of a or b: per lane for TwoLanes, as the one-channel code's c ? a : b.
inline double select(bool condition, double a, double b)
{
    return condition ? a : b;
}
inline TwoLanes select(const TwoLanes::batch_bool_type& condition, const TwoLanes& a, const TwoLanes& b)
{
    return xsimd::select(condition, a, b);
}

// True only when true in every lane.
inline bool all(bool condition)
{
    return condition;
}
inline bool all(const TwoLanes::batch_bool_type& condition)
{
    return xsimd::all(condition);
}

// std::max's rule, b only when a < b, in every lane.
template <typename V> V maxOf(const V& a, const V& b)
{
    return select(a < b, b, a);
}

// The correctly rounded operations are the same in a register; the others run per lane.
inline double sqrt(double x)
{
    return std::sqrt(x);
}
inline TwoLanes sqrt(const TwoLanes& x)
{
    return xsimd::sqrt(x);
}

template <typename Function> double perLane(Function&& f, double x)
{
    return f(x);
}
template <typename Function> TwoLanes perLane(Function&& f, const TwoLanes& x)
{
    return TwoLanes{f(x.get(0)), f(x.get(1))};
}

template <typename V> V exp(const V& x)
{
    return perLane([](double v) { return std::exp(v); }, x);
}
template <typename V> V tan(const V& x)
{
    return perLane([](double v) { return std::tan(v); }, x);
}

// A struct made of doubles only (state, block values) and the same struct over TwoLanes: lane 0
// holds the first channel's struct, lane 1 the second's.
template <template <typename> class Struct> constexpr std::size_t doublesIn()
{
    constexpr std::size_t count = sizeof(Struct<double>) / sizeof(double);
    static_assert(sizeof(Struct<double>) == count * sizeof(double), "only doubles, no padding");
    static_assert(sizeof(Struct<TwoLanes>) == count * sizeof(TwoLanes), "only lanes, no padding");
    return count;
}

template <template <typename> class Struct>
Struct<TwoLanes> gather(const Struct<double>& first, const Struct<double>& second)
{
    constexpr auto count = doublesIn<Struct>();
    const auto a = std::bit_cast<std::array<double, count>>(first);
    const auto b = std::bit_cast<std::array<double, count>>(second);
    std::array<TwoLanes, count> lanes;
    for (std::size_t i = 0; i < count; ++i)
        lanes[i] = TwoLanes{a[i], b[i]};
    return std::bit_cast<Struct<TwoLanes>>(lanes);
}

template <template <typename> class Struct>
void scatter(const Struct<TwoLanes>& lanes, Struct<double>& first, Struct<double>& second)
{
    constexpr auto count = doublesIn<Struct>();
    const auto both = std::bit_cast<std::array<TwoLanes, count>>(lanes);
    std::array<double, count> a, b;
    for (std::size_t i = 0; i < count; ++i)
    {
        a[i] = both[i].get(0);
        b[i] = both[i].get(1);
    }
    first = std::bit_cast<Struct<double>>(a);
    second = std::bit_cast<Struct<double>>(b);
}

// Reads and writes sample i of one channel, or of two channels at once.
template <typename V> struct Channels;

template <> struct Channels<double>
{
    const double* in;
    double* out;

    double read(int i) const { return in[i]; }
    void write(int i, double y) const { out[i] = y; }
};

template <> struct Channels<TwoLanes>
{
    const double* in[2];
    double* out[2];

    TwoLanes read(int i) const { return TwoLanes{in[0][i], in[1][i]}; }
    void write(int i, const TwoLanes& y) const
    {
        out[0][i] = y.get(0);
        out[1][i] = y.get(1);
    }
};
} // namespace Lanes
