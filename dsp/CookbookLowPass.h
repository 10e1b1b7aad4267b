#pragma once

// Cookbook second-order low-pass with a fixed Q, divided by 1 + alpha.
struct CookbookLowPassCoefficients
{
    double b = 0.0;
    double a1 = 0.0;
    double a2 = 0.0;

    // c = cos(w0) and alpha = sin(w0)/(2·Q), with w0 = 2·pi·f0/fs.
    static CookbookLowPassCoefficients design(double c, double alpha) noexcept
    {
        const double inverse = 1.0 / (1.0 + alpha);
        return {(1.0 - c) * inverse, -2.0 * c * inverse, (1.0 - alpha) * inverse};
    }
};

// Direct form I.
template <typename V> class CookbookLowPass
{
public:
    V process(const V& x, const CookbookLowPassCoefficients& k) noexcept
    {
        const V y = k.b * (0.5 * x + x1 + 0.5 * x2) - (k.a1 * y1 + k.a2 * y2);
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }

private:
    V x1{};
    V x2{};
    V y1{};
    V y2{};
};
