#pragma once

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

// Complex response of a linear process at frequency f: a cosine runs for one second to settle,
// then one second (a whole number of cycles for whole-hertz f) is correlated with e^(−jωn).
template <typename Process>
std::complex<double> steadySineResponse(Process&& process, double f, int fs, double amplitude = 1.0)
{
    const std::size_t length = static_cast<std::size_t>(fs);
    std::vector<double> input(2 * length);
    const double w = 2.0 * std::numbers::pi * f / fs;
    for (std::size_t n = 0; n < input.size(); ++n)
        input[n] = amplitude * std::cos(w * static_cast<double>(n));
    const std::vector<double> output = process(input);

    std::complex<double> sum = 0.0;
    for (std::size_t n = length; n < 2 * length; ++n)
        sum += output[n] * std::polar(1.0, -w * static_cast<double>(n));
    // At DC and Nyquist the cosine has no conjugate partner.
    const double scale = (f == 0.0 || 2.0 * f == fs) ? 1.0 : 2.0;
    return sum * scale / (static_cast<double>(length) * amplitude);
}

// Complex responses at several whole-hertz frequencies at once: over one second the tones are
// orthogonal, so one run of a linear process measures them all.
template <typename Process>
std::vector<std::complex<double>> multiToneResponse(Process&& process, const std::vector<double>& frequencies,
                                                    int fs, double amplitude)
{
    const std::size_t length = static_cast<std::size_t>(fs);
    std::vector<double> input(2 * length, 0.0);
    for (const double f : frequencies)
        for (std::size_t n = 0; n < input.size(); ++n)
            input[n] += amplitude * std::cos(2.0 * std::numbers::pi * f / fs * static_cast<double>(n));
    const std::vector<double> output = process(input);

    std::vector<std::complex<double>> responses;
    for (const double f : frequencies)
    {
        const double w = 2.0 * std::numbers::pi * f / fs;
        std::complex<double> sum = 0.0;
        for (std::size_t n = length; n < 2 * length; ++n)
            sum += output[n] * std::polar(1.0, -w * static_cast<double>(n));
        responses.push_back(sum * 2.0 / (static_cast<double>(length) * amplitude));
    }
    return responses;
}

// Analogue prototypes evaluated on the pre-warped frequency axis of the bilinear transform.
namespace Prototype
{
inline double warp(double f, double fs)
{
    return std::tan(std::numbers::pi * f / fs);
}

// (s² + n·s + 1)/(s² + d·s + 1) at s = jΩ, Ω relative to the centre.
inline std::complex<double> peak(double f, double f0, double bandwidth, double gainDb, double fs)
{
    const double a = std::numbers::pi * bandwidth / (fs * std::sin(2.0 * std::numbers::pi * f0 / fs));
    const double g = std::pow(10.0, std::abs(gainDb) / 20.0);
    const double n = gainDb > 0 ? g * a : a;
    const double d = gainDb > 0 ? a : g * a;
    const std::complex<double> s(0.0, warp(f, fs) / warp(f0, fs));
    return (s * s + n * s + 1.0) / (s * s + d * s + 1.0);
}

inline std::complex<double> lowPass(double f, double fc, double gain, double fs)
{
    const std::complex<double> s(0.0, warp(f, fs) / warp(fc, fs));
    return gain / (s + 1.0);
}

inline std::complex<double> highPass(double f, double fc, double gain, double fs)
{
    const std::complex<double> s(0.0, warp(f, fs) / warp(fc, fs));
    return gain * s / (s + 1.0);
}

// First-order shelves: 10^(G/20) at DC (low) or at Nyquist (high), 1 at the other end.
inline std::complex<double> lowShelf(double f, double f0, double gainDb, double fs)
{
    const double A = std::pow(10.0, gainDb / 40.0);
    const double t = warp(f0, fs);
    const std::complex<double> s(0.0, warp(f, fs));
    return (s + A * t) / (s + t / A);
}

inline std::complex<double> highShelf(double f, double f0, double gainDb, double fs)
{
    const double A = std::pow(10.0, gainDb / 40.0);
    const double t = warp(f0, fs);
    const std::complex<double> s(0.0, warp(f, fs));
    return (A * s + t) / (s / A + t);
}

// Second-order low-pass 1/(s² + s/Q + 1).
inline std::complex<double> secondOrderLowPass(double f, double fc, double Q, double gain, double fs)
{
    const std::complex<double> s(0.0, warp(f, fs) / warp(fc, fs));
    return gain / (s * s + s / Q + 1.0);
}

// Third-order Butterworth low-pass plus the high-pass at −40 dB, both at −6 dB.
inline std::complex<double> crossover(double f, double fc, double fs)
{
    const std::complex<double> s(0.0, warp(f, fs) / warp(fc, fs));
    const std::complex<double> cubic = (s + 1.0) * (s * s + s + 1.0);
    return 0.5 * (1.0 + 0.01 * s * s * s) / cubic;
}

// The antialiased clipper inside its linear range: P·(1 + 4·z⁻¹ + z⁻²)/6 with P = +24 dB.
inline std::complex<double> linearClipper(double f, double fs)
{
    const std::complex<double> z1 = std::polar(1.0, -2.0 * std::numbers::pi * f / fs);
    return 15.848931924611133 * (1.0 + 4.0 * z1 + z1 * z1) / 6.0;
}

inline double dB(std::complex<double> h)
{
    return 20.0 * std::log10(std::abs(h));
}
} // namespace Prototype
