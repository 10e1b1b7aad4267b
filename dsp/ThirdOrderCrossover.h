/*
 * Splits one input into a low and a high branch and sums them. Each branch is a first-order
 * bilinear section (u or h) feeding a second-order recursion (p or z) whose numerator is applied
 * only at the output: (1, 2, 1)·inverseA0 for the low branch and (1, −2, 1)·highScale for the high
 * branch. The coefficients come from design for one cutoff. They can also come from select, which
 * blends two double designs lane by lane.
 */
#pragma once

#include "Lanes.h"

// Third-order Butterworth low-pass plus the matching high-pass at −40 dB, both branches at −6 dB,
// every recursion divided by its leading coefficient.
template <typename C> struct CrossoverCoefficients
{
    C lowGain{};  // 0.5/(1 + K)
    C highGain{}; // 0.5/(1 + T)
    C feedback{}; // (1 − K)/(1 + K)
    C a1{};       // of the second-order stages, over a0
    C a2{};
    C highScale{}; // 0.01·K²/a0
    // Scales the low branch's (1, 2, 1) numerator in process.
    C inverseA0{};

    // T = tan(pi·fc/fs).
    static CrossoverCoefficients design(double T) noexcept
    {
        constexpr double q = 1.0000000000000004;
        const double K = 1.0 / T;
        const double inverseOnePlusK = 1.0 / (1.0 + K);
        const double inverseA0 = 1.0 / ((K + q) * K + 1.0);
        return {0.5 * inverseOnePlusK,
                0.5 / (1.0 + T),
                (1.0 - K) * inverseOnePlusK,
                2.0 * (1.0 - K * K) * inverseA0,
                ((K - q) * K + 1.0) * inverseA0,
                0.01 * (K * K) * inverseA0,
                inverseA0};
    }

    // Per lane, on or off.
    template <typename Mask>
    static CrossoverCoefficients select(const Mask& on, const CrossoverCoefficients<double>& whenOn,
                                        const CrossoverCoefficients<double>& whenOff) noexcept
    {
        // A pointer to a member picks the same field from both designs, so each of the seven
        // fields is chosen per lane in one line.
        const auto pick = [&](double CrossoverCoefficients<double>::*field)
        { return Lanes::select(on, C(whenOn.*field), C(whenOff.*field)); };
        return {
            pick(&CrossoverCoefficients<double>::lowGain),  pick(&CrossoverCoefficients<double>::highGain),
            pick(&CrossoverCoefficients<double>::feedback), pick(&CrossoverCoefficients<double>::a1),
            pick(&CrossoverCoefficients<double>::a2),       pick(&CrossoverCoefficients<double>::highScale),
            pick(&CrossoverCoefficients<double>::inverseA0)};
    }
};

template <typename V> class ThirdOrderCrossover
{
public:
    template <typename C> V process(const V& x, const CrossoverCoefficients<C>& k) noexcept
    {
        // First-order low-pass: numerator lowGain·(1, 1), pole at −feedback.
        const V u = k.lowGain * (x + x1) - k.feedback * u1;
        // First-order high-pass on the same input pair and pole, numerator highGain·(1, −1).
        const V h = k.highGain * (x - x1) - h1 * k.feedback;
        // Recursions only; the second-order numerators are applied together in y.
        const V p = u - (k.a2 * p2 + k.a1 * p1);
        const V z = h - (k.a2 * z2 + k.a1 * z1);
        // Uses the old p1, p2, z1 and z2, so the state updates below must come after this line.
        const V y = k.highScale * (z - 2.0 * z1 + z2) + (p + 2.0 * p1 + p2) * k.inverseA0;
        x1 = x;
        u1 = u;
        h1 = h;
        p2 = p1;
        p1 = p;
        z2 = z1;
        z1 = z;
        return y;
    }

private:
    V x1{};
    V u1{};
    V h1{};
    V p1{};
    V p2{};
    V z1{};
    V z2{};
};
