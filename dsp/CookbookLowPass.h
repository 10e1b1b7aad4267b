#pragma once

// Cookbook second-order low-pass with a fixed Q.
struct CookbookLowPassCoefficients
{
    double oneMinusC = 0.0;
    double minusTwoC = 0.0;
    double oneMinusAlpha = 1.0;
    double onePlusAlpha = 1.0;

    // c = cos(w0) and alpha = sin(w0)/(2·Q), with w0 = 2·pi·f0/fs.
    static CookbookLowPassCoefficients design(double c, double alpha) noexcept
    {
        return {1.0 - c, -2.0 * c, 1.0 - alpha, 1.0 + alpha};
    }
};

// Direct form I.
class CookbookLowPass
{
public:
    double process(double x, const CookbookLowPassCoefficients& k) noexcept
    {
        const double y =
            (k.oneMinusC * (0.5 * x + x1 + 0.5 * x2) - (k.minusTwoC * y1 + k.oneMinusAlpha * y2)) /
            k.onePlusAlpha;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
    void clear() noexcept { x1 = x2 = y1 = y2 = 0.0; }

private:
    double x1 = 0.0;
    double x2 = 0.0;
    double y1 = 0.0;
    double y2 = 0.0;
};
