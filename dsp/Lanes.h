#pragma once

#include <xsimd/xsimd.hpp>

#include <cmath>
#include <cstddef>
#include <cstring>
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

// The correctly rounded operations are the same in a register; the others run per lane.
inline double sqrt(double x)
{
    return std::sqrt(x);
}
inline TwoLanes sqrt(const TwoLanes& x)
{
    return xsimd::sqrt(x);
}

inline double abs(double x)
{
    return std::fabs(x);
}
inline TwoLanes abs(const TwoLanes& x)
{
    return xsimd::abs(x);
}

// The magnitude of x with the sign of y.
inline double copySign(double x, double y)
{
    return std::copysign(x, y);
}
inline TwoLanes copySign(const TwoLanes& x, const TwoLanes& y)
{
    return xsimd::copysign(x, y);
}

// a unless b is greater (or either is NaN): the rule of the processor's own min and max.
inline double max(double a, double b)
{
    return a > b ? a : b;
}
inline TwoLanes max(const TwoLanes& a, const TwoLanes& b)
{
    return xsimd::max(a, b);
}
inline double min(double a, double b)
{
    return a < b ? a : b;
}
inline TwoLanes min(const TwoLanes& a, const TwoLanes& b)
{
    return xsimd::min(a, b);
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
// holds the first channel's struct, lane 1 the second's. The structs are copied through their
// bytes, two doubles at a time.
template <template <typename> class Struct> constexpr std::size_t doublesIn()
{
    constexpr std::size_t count = sizeof(Struct<double>) / sizeof(double);
    static_assert(sizeof(Struct<double>) == count * sizeof(double), "only doubles, no padding");
    static_assert(sizeof(Struct<TwoLanes>) == count * sizeof(TwoLanes), "only lanes, no padding");
    static_assert(std::is_trivially_copyable_v<Struct<double>> &&
                  std::is_trivially_copyable_v<Struct<TwoLanes>>);
    return count;
}

namespace Bytes
{
inline TwoLanes loadPair(const unsigned char* from)
{
    double pair[2];
    std::memcpy(pair, from, sizeof pair);
    return TwoLanes::load_unaligned(pair);
}
inline void storePair(unsigned char* to, const TwoLanes& lanes)
{
    double pair[2];
    lanes.store_unaligned(pair);
    std::memcpy(to, pair, sizeof pair);
}
} // namespace Bytes

template <template <typename> class Struct>
void gather(Struct<TwoLanes>& lanes, const Struct<double>& first, const Struct<double>& second)
{
    constexpr auto count = doublesIn<Struct>();
    const auto* a = reinterpret_cast<const unsigned char*>(&first);
    const auto* b = reinterpret_cast<const unsigned char*>(&second);
    auto* out = reinterpret_cast<unsigned char*>(&lanes);
    std::size_t i = 0;
    for (; i + 1 < count; i += 2)
    {
        const auto pairOfFirst = Bytes::loadPair(a + i * sizeof(double));
        const auto pairOfSecond = Bytes::loadPair(b + i * sizeof(double));
        Bytes::storePair(out + i * sizeof(TwoLanes), xsimd::zip_lo(pairOfFirst, pairOfSecond));
        Bytes::storePair(out + (i + 1) * sizeof(TwoLanes), xsimd::zip_hi(pairOfFirst, pairOfSecond));
    }
    if (i < count)
    {
        double last[2];
        std::memcpy(&last[0], a + i * sizeof(double), sizeof(double));
        std::memcpy(&last[1], b + i * sizeof(double), sizeof(double));
        std::memcpy(out + i * sizeof(TwoLanes), last, sizeof last);
    }
}

template <template <typename> class Struct>
void scatter(const Struct<TwoLanes>& lanes, Struct<double>& first, Struct<double>& second)
{
    constexpr auto count = doublesIn<Struct>();
    const auto* in = reinterpret_cast<const unsigned char*>(&lanes);
    auto* a = reinterpret_cast<unsigned char*>(&first);
    auto* b = reinterpret_cast<unsigned char*>(&second);
    std::size_t i = 0;
    for (; i + 1 < count; i += 2)
    {
        const auto lane = Bytes::loadPair(in + i * sizeof(TwoLanes));
        const auto next = Bytes::loadPair(in + (i + 1) * sizeof(TwoLanes));
        Bytes::storePair(a + i * sizeof(double), xsimd::zip_lo(lane, next));
        Bytes::storePair(b + i * sizeof(double), xsimd::zip_hi(lane, next));
    }
    if (i < count)
    {
        std::memcpy(a + i * sizeof(double), in + i * sizeof(TwoLanes), sizeof(double));
        std::memcpy(b + i * sizeof(double), in + i * sizeof(TwoLanes) + sizeof(double), sizeof(double));
    }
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
