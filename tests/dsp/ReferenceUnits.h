/*
 * Unit keeps the controls by label and runs a signal in blocks. Before each block it calls
 * startBlock, where a unit copies the controls and derives its targets. It then calls sample for
 * each input, where the unit first advances its smoothers and ramps and then passes the sample
 * through its stages. Krx1 and Ostrine supply those two overrides, and each stage owns a
 * FirstOrder, Peak or Clipper instance holding that section's state, which must be run exactly
 * once per sample. Values given to set take effect at the next block start.
 */
#pragma once

// The two units written out the plain way, formula by formula: every coefficient designed anew
// on every sample with pow, tan and sin, every section dividing by its a0. Slow and obviously
// right; the units must give the same output but for rounding.

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace Reference
{
constexpr double pi = 3.141592653589793;

// The units design no section above 0.45 of the working rate.
inline double limitHalf(double angle)
{
    // At 22050 Hz an 18500 Hz corner is above 0.45 · 22050 = 9922.5 Hz and is designed at 9922.5
    // Hz; at 44100 Hz it passes unchanged.
    return angle < 0.45 * pi ? angle : 0.45 * pi;
}
inline double limitFull(double angle)
{
    // The same cap for angles given as 2πf/fs, so both limits stop at the same frequency.
    return angle < 0.9 * pi ? angle : 0.9 * pi;
}

inline double sgn(double u)
{
    return u > 0.0 ? 1.0 : (u < 0.0 ? -1.0 : 0.0);
}

struct FirstOrder
{
    // The previous input and output.
    double x1 = 0.0, y1 = 0.0;

    double process(double x, double b0, double b1, double a0, double a1)
    {
        // Every call divides by a0, so callers pass coefficients that are not normalised.
        const double y = (b0 * x + b1 * x1 - a1 * y1) / a0;
        x1 = x;
        y1 = y;
        return y;
    }
    // K is the cotangent of the prewarped half-angle; at DC the low-pass settles to g·x (the
    // numerator sums to 2g, the denominator to 2), while the high-pass numerator sums to zero and
    // blocks DC.
    double lowPassK(double x, double K, double g) { return process(x, g, g, 1.0 + K, 1.0 - K); }
    double highPassK(double x, double K, double g) { return process(x, g * K, -g * K, 1.0 + K, 1.0 - K); }
    double lowShelf(double x, double w, double A, double invA)
    {
        const double s = std::sin(w), c = std::cos(w);
        // At DC the numerator sums to 2As and the denominator to 2s/A, so the gain there is A²;
        // toward the top of the band it tends to 1.
        return process(x, 1.0 + c + A * s, A * s - 1.0 - c, 1.0 + c + s * invA, s * invA - 1.0 - c);
    }
    double highShelf(double x, double w, double A, double invA)
    {
        const double s = std::sin(w), c = std::cos(w);
        // The mirror image: both sums are 2s at DC, giving unity, and evaluated at Nyquist the
        // gain is 2A(1+c) over 2(1+c)/A, which is A².
        return process(x, s + A * (1.0 + c), s - A * (1.0 + c), s + (1.0 + c) * invA, s - (1.0 + c) * invA);
    }
    double lowShelfDb(double x, double w, double G)
    {
        // A = 10^(G/40), so A² is G dB: G = -20 gives A ≈ 0.316 and a shelf gain of 0.1.
        const double A = std::pow(10.0, G / 40.0);
        return lowShelf(x, w, A, 1.0 / A);
    }
    double highShelfDb(double x, double w, double G)
    {
        const double A = std::pow(10.0, G / 40.0);
        return highShelf(x, w, A, 1.0 / A);
    }
};

// Peak from (s² + n·s + 1)/(s² + d·s + 1), direct form II.
struct Peak
{
    // Direct form II state: the last two values of the internal signal w.
    double w1 = 0.0, w2 = 0.0;

    double fromDamping(double x, double K, double n, double d, double gain)
    {
        // Bilinear transform with K = cot(πf0/fs), which maps f0 onto the prototype's centre, so
        // the gain there is n/d; b1 equals a1, and at DC both coefficient sums are 4, giving unity
        // away from the band.
        const double a0 = (K + d) * K + 1.0, a1 = 2.0 * (1.0 - K * K), a2 = (K - d) * K + 1.0;
        const double b0 = (K + n) * K + 1.0, b1 = a1, b2 = (K - n) * K + 1.0;
        const double w = x - (a2 * w2 + a1 * w1) / a0;
        // gain scales only the output, so a caller can fold a level into this section.
        const double y = gain * (b0 * w + b1 * w1 + b2 * w2) / a0;
        w2 = w1;
        w1 = w;
        return y;
    }
    // Centre f0, bandwidth B, gain G dB.
    double design(double x, double f0, double B, double G, double fs, double gain = 1.0)
    {
        // a turns bandwidth B into damping; a boost puts g·a in the numerator and a cut puts it in
        // the denominator, so the centre gain is g or 1/g. G = 0 gives g = 1 and a flat section,
        // and G = -20 gives a centre gain of 0.1.
        const double K = 1.0 / std::tan(limitHalf(pi * f0 / fs));
        const double a = pi * B / (fs * std::sin(limitFull(2.0 * pi * f0 / fs)));
        const double g = std::pow(10.0, std::fabs(G) / 20.0);
        return G > 0.0 ? fromDamping(x, K, g * a, a, gain) : fromDamping(x, K, a, g * a, gain);
    }
};

struct Clipper
{
    // The clipper works on u = P·x and limits at u = ±1, so its threshold in x is 1/P.
    static constexpr double P = 15.848931924611133;
    // The last two inputs.
    double x1 = 0.0, x2 = 0.0;

    // F1 is the integral of the hard clip (u inside ±1, sgn(u) outside) and F2 the integral of u
    // times the clip; both branches meet at ±1 (F1 = 0.5, F2 = 1/3).
    static double F1(double u) { return -1.0 <= u && u <= 1.0 ? u * u / 2.0 : u * sgn(u) - 0.5; }
    static double F2(double u)
    {
        return -1.0 <= u && u <= 1.0 ? u * u * u / 3.0 : (u * u / 2.0 - 1.0 / 6.0) * sgn(u);
    }
    static double D(double a, double b, double difference, double twiceB)
    {
        // When neighbouring values lie within about 0.032 (squared difference ≤ 0.001) the
        // division would lose precision, so half the clip of (a + 2b)/3 is used instead; inside ±1
        // both forms equal (a + 2b)/6.
        if (difference * difference <= 0.001)
            return 0.5 * std::clamp((a + twiceB) / 3.0, -1.0, 1.0);
        return (a * (F1(a) - F1(b)) + F2(b) - F2(a)) / (difference * difference);
    }
    double process(double x)
    {
        const double u0 = P * x, u1 = P * x1, u2 = P * x2;
        // Two half-segments on either side of u1; inside ±1 the output is (u0 + 4u1 + u2)/6, so a
        // steady input c gives P·c.
        const double y = D(u0, u1, (x - x1) * P, 2.0 * P * x1) + D(u2, u1, (x1 - x2) * P, 2.0 * P * x1);
        x2 = x1;
        x1 = x;
        return y;
    }
};

inline double smooth(double& y, double fs, double weightedTarget)
{
    // Decays by 1 − 44.1/fs per sample, and callers pass the target times 44.1/fs, so it settles
    // at the target; a weighted target of 1323/fs · cs settles at 30·cs.
    y = (1.0 - 44.1 / fs) * y + weightedTarget;
    return y;
}

inline double ramp(double& y, double target, double step)
{
    // Moves y one step toward the target and lands on it exactly, never past it; a step of 100/fs
    // crosses 0 to 1 in fs/100 samples.
    y = y + step < target ? y + step : std::max(y - step, target);
    return y;
}

inline double outputLaw(double wet, double r)
{
    // Equals wet · (r − (1 − r)²): r = 1 passes the wet signal, r = 0 inverts it, and r = 0.5
    // gives a quarter of it.
    return (0.0 - wet * (1.0 - r)) * (1.0 - r) + r * wet;
}

// Controls by label with their initial values; runs a signal in blocks, block values taken at the
// start of each block.
class Unit
{
public:
    // The rate is clamped to 1…192000 before any design uses it.
    Unit(int rate, std::map<std::string, double> initial)
        : fs(std::clamp(rate, 1, 192000)), controls(std::move(initial))
    {
    }
    virtual ~Unit() = default;

    void set(const std::map<std::string, double>& values)
    {
        // at() throws std::out_of_range for a label the constructor did not list, so no new
        // control can be added.
        for (const auto& [label, value] : values)
            controls.at(label) = value;
    }

    // blockSize must be nonzero because start advances by it; the last block may be shorter than
    // the others.
    std::vector<double> run(const std::vector<double>& input, std::size_t blockSize)
    {
        std::vector<double> output(input.size());
        for (std::size_t start = 0; start < input.size(); start += blockSize)
        {
            // Control values are read here, so a set() between runs acts from the next block on.
            startBlock();
            for (std::size_t i = start; i < std::min(input.size(), start + blockSize); ++i)
                output[i] = sample(input[i]);
        }
        return output;
    }

protected:
    virtual void startBlock() = 0;
    virtual double sample(double x) = 0;
    double control(const char* label) const { return controls.at(label); }

    const double fs;

private:
    std::map<std::string, double> controls;
};

class Krx1 final : public Unit
{
public:
    explicit Krx1(int rate)
        : Unit(rate, {{"buzz", 0},
                      {"crunch", 0},
                      {"drive", 0},
                      {"high", 0},
                      {"level", 1},
                      {"low", 0},
                      {"mix", 1},
                      {"phase", 0},
                      {"preamp", 0},
                      {"punch", 0}})
    {
    }

private:
    void startBlock() override
    {
        // Copies the controls once per block; sample() reads only these copies.
        buzz = control("buzz"), crunch = control("crunch"), high = control("high"), level = control("level");
        low = control("low"), mix = control("mix"), phase = control("phase"), preamp = control("preamp");
        punch = control("punch");
        // Boost and cut get different ranges by the sign of the block value: punch 1 aims at +24
        // dB, punch -1 at -28 dB.
        kp = punch >= 0.0 ? 24.0 : 28.0;
        kl = low >= 0.0 ? 9.0 : 12.0;
        kh = high >= 0.0 ? 15.0 : 20.0;
        // rp runs from 1 at punch 0 to 0 at ±1; punch 0.25 gives rp = 0.5 and a boost bandwidth of
        // (10000 − 1100) · 0.5 + 1100 = 5550 Hz.
        rp = 1.0 - std::sqrt(std::fabs(punch));
        // Drive 1 gives 10^1.6 and drive 0.5 gives 10^0.8.
        gd = std::pow(10.0, 1.6 * control("drive"));
    }

    double sample(double x) override
    {
        // Every smoother and the phase ramp advance before the signal does, so the first sample
        // already uses one step of each.
        const double sigma = 44.1 / fs;
        smooth(cs, fs, sigma * crunch);
        // cg follows the already smoothed cs and settles at 1323/44.1 = 30 times it, so crunch 1
        // reaches 30 dB.
        smooth(cg, fs, 1323.0 / fs * cs);
        smooth(ps, fs, sigma * kp * punch);
        // Settles at (preamp + 1)/2: preamp -1, 0 and 1 give qs = 0, 0.5 and 1.
        smooth(qs, fs, 22.05 / fs * (preamp + 1.0));
        // 661.5/44.1 = 15, so buzz ±1 settles at ±15 dB.
        smooth(bs, fs, 661.5 / fs * buzz);
        smooth(ds, fs, sigma * gd);
        smooth(ls, fs, sigma * kl * low);
        smooth(hs, fs, sigma * kh * high);
        // At 100/fs per sample the phase weight crosses its range in 10 ms.
        ramp(r, 1.0 - phase, 100.0 / fs);
        smooth(vs, fs, sigma * level);
        smooth(ms, fs, sigma * mix);

        // Pre-amp.
        double v = preampLowPass.lowPassK(
            x, 1.0 / std::tan(limitHalf(pi / fs * (6670.0 + 1775.0 * (1.0 - qs)))), 0.031622776601683805);
        v = preampHighPass.highPassK(
            v, 1.0 / std::tan(limitHalf(pi / fs * (20.0 + 338.0 * std::pow(qs, 6.0)))), 1.0);
        v *= std::pow(10.0, 1.8 * qs);

        // Buzz, punch, crunch and drive.
        const double buzzShelf = buzzShelfSection.lowShelfDb(v, limitFull(2.0 * pi * 284.0 / fs), bs);
        const double buzzPeak = buzzPeakSection.design(v, 53.0, 275.0, bs, fs);
        v = buzz >= 0.0 ? buzzPeak : buzzShelf;
        // B0 follows the sign of the smoothed gain ps, while kp follows the block value of punch.
        const double B0 = ps >= 0.0 ? 1100.0 : 542.0;
        v = punchPeak.design(v, 690.0, (10000.0 - B0) * rp + B0, ps, fs);
        // The centre rises from 1000 to 4870 Hz and the bandwidth narrows from 20000 to 17000 Hz
        // as cs goes from 0 to 1; the smoothed drive ds is this section's output gain, which puts
        // the drive before the clipper.
        v = crunchPeak.design(v, 1000.0 + 3870.0 * cs * cs, 17000.0 + 3000.0 * (1.0 - std::sqrt(cs)), cg, fs,
                              ds);

        v = clipper.process(v);
        const double K57 = 1.0 / std::tan(limitHalf(pi * 57.0 / fs));
        // Both high-passes share K57; only the first applies a fixed gain.
        v = firstHighPass.highPassK(v, K57, 0.06309573444801933);
        v = secondHighPass.highPassK(v, K57, 1.0);

        // Low and high.
        const double lowShelf = lowShelfSection.lowShelfDb(v, limitFull(2.0 * pi * 227.0 / fs), ls);
        const double lowPeak = lowPeakSection.design(v, 80.0, 320.0, ls, fs);
        // The same pattern as buzz: both sections always run, and the block sign of low picks one.
        v = low >= 0.0 ? lowPeak : lowShelf;
        const double highShelf = highShelfSection.highShelfDb(v, limitFull(2.0 * pi * 1875.0 / fs), hs);
        const double highPeak = highPeakSection.design(v, 5557.0, 10732.0, hs, fs);
        v = high >= 0.0 ? highPeak : highShelf;

        // Fixed voicing.
        v = voicingShelf.lowShelf(v, limitFull(2.0 * pi * 57.0 / fs), 1.1329871910788283, 0.8826225114229242);
        // The same fs·sin term Peak::design uses; n and d come pre-divided by it, and d larger
        // than n makes this a fixed cut at 813 Hz.
        const double midCutScale = fs * std::sin(limitFull(2.0 * pi * 813.0 / fs));
        v = midCut.fromDamping(v, 1.0 / std::tan(limitHalf(pi * 813.0 / fs)), 6126.105674500097 / midCutScale,
                               25833.573425706873 / midCutScale, 1.0);
        const double T = std::tan(limitHalf(pi * 18500.0 / fs));
        // A first-order low-pass in tangent form: both numerator taps are T, giving a DC gain of
        // 2T/2T = 1.
        v = topLowPass.process(v, T, T, 1.0 + T, T - 1.0);

        const double w0 = limitFull(2.0 * pi * 5550.0 / fs);
        // A second-order low-pass with Q = 1.454; the numerator and denominator both sum to 2(1 −
        // c), so DC passes at unity.
        const double s = std::sin(w0), c = std::cos(w0), alpha = s / (2.0 * 1.454);
        const double cookbook =
            ((1.0 - c) * (0.5 * v + cx1 + 0.5 * cx2) - (-2.0 * c * cy1 + (1.0 - alpha) * cy2)) /
            (1.0 + alpha);
        cx2 = cx1, cx1 = v, cy2 = cy1, cy1 = cookbook;
        v = cookbook;

        const double K = 1.0 / std::tan(limitHalf(pi * 2500.0 / fs));
        const double q = 1.414213562373095;
        const double a0 = (K + q) * K + 1.0, a1 = 2.0 * (1.0 - K * K), a2 = (K - q) * K + 1.0;
        // Direct form II with damping √2: at DC w settles to v·a0/4, and the taps 1, 2, 1 times
        // the factor over a0 give about 10 times v.
        const double w = v - (a2 * bw2 + a1 * bw1) / a0;
        v = (w + 2.0 * bw1 + bw2) * (10.000000000000002 / a0);
        bw2 = bw1, bw1 = w;

        const double W = vs * ms * v;
        // The wet part W is level times mix times the chain; the dry input is added after the
        // phase law with weight 1 − ms, so the phase flip never touches it.
        return outputLaw(W, r) + x * (1.0 - ms);
    }

    double buzz = 0, crunch = 0, high = 0, level = 0, low = 0, mix = 0, phase = 0, preamp = 0, punch = 0;
    double kp = 0, kl = 0, kh = 0, rp = 0, gd = 0;
    // All smoothers start at 0, so level and mix also glide up from 0 at the start of a run.
    double cs = 0, cg = 0, ps = 0, qs = 0, bs = 0, ds = 0, ls = 0, hs = 0, r = 0, vs = 0, ms = 0;
    FirstOrder preampLowPass, preampHighPass, buzzShelfSection, firstHighPass, secondHighPass;
    FirstOrder lowShelfSection, highShelfSection, voicingShelf, topLowPass;
    Peak buzzPeakSection, punchPeak, crunchPeak, lowPeakSection, highPeakSection, midCut;
    Clipper clipper;
    double cx1 = 0, cx2 = 0, cy1 = 0, cy2 = 0, bw1 = 0, bw2 = 0;
};

class Ostrine final : public Unit
{
public:
    explicit Ostrine(int rate)
        : Unit(rate, {{"amplifierDrive", 0},
                      {"brightSwitch", 0},
                      {"cleanAmp", 0},
                      {"closeMiking", 0},
                      {"high", 1},
                      {"lowDrive", 1},
                      {"midBoostI", 1},
                      {"midBoostII", 1},
                      {"mix", 1},
                      {"output", 1},
                      {"phase", 0},
                      {"presenceDrive", 0},
                      {"sideSelector", 1},
                      {"speakerEdge", 1},
                      {"vintageTube", 0}})
    {
    }

private:
    // Truncates toward zero: 0.9 is off, while -1 and 1.5 are on.
    static bool on(double value) { return std::trunc(value) != 0.0; }

    void startBlock() override
    {
        const double midBoostI = control("midBoostI"), midBoostII = control("midBoostII");
        clean = on(control("cleanAmp"));
        // Kept apart from clean: cleanAmp -1 voices the clean amp without the trim, and 1.5 gets
        // both.
        cleanTrim = control("cleanAmp") >= 1.0;
        // Compares exactly: any pair other than (1, 0), (0, 1) or (1, 1) gives row 3.
        row = (midBoostI == 1.0 && midBoostII == 0.0)   ? 0
              : (midBoostII == 1.0 && midBoostI == 0.0) ? 1
              : (midBoostI == 1.0 && midBoostII == 1.0) ? 2
                                                        : 3;
        // Exactly 1 and independent of the row: (1, 0.5) is row 3 with the +3p term on.
        mb = midBoostI == 1.0;
        lowDriveOn = on(control("lowDrive"));
        brightOn = on(control("brightSwitch"));
        vintageOn = on(control("vintageTube"));
        speakerEdgeOn = on(control("speakerEdge"));
        closeMikingOn = on(control("closeMiking"));
        // Ramp targets (tS, tR): selector 2 gives (1, 1), 1 or 1.5 gives (0, 1), 0 or 0.5 gives
        // (0, 0).
        tS = control("sideSelector") >= 2.0 ? 1.0 : 0.0;
        tR = control("sideSelector") >= 1.0 ? 1.0 : 0.0;
        outputSquared = control("output") * control("output");
        // amplifierDrive 0, 0.25 and 1 give -40, -20 and 0 dB.
        driveDb = -40.0 * (1.0 - std::sqrt(control("amplifierDrive")));
        presenceDrive = control("presenceDrive");
        // high 1 is flat and 0 is -36 dB.
        highDb = -36.0 * (1.0 - control("high"));
        mix = control("mix");
        phase = control("phase");
    }

    double sample(double x) override
    {
        static constexpr double rows[4][5] = {{540, 4500, 667, 9000, 11485},
                                              {423, 3120, 456, 5681, 11985},
                                              {374, 3107, 482, 6347, 8785},
                                              {752, 5400, 353, 9344, 14585}};
        const double sigma = 44.1 / fs;
        ramp(r, 1.0 - phase, 100.0 / fs);
        smooth(os, fs, sigma * outputSquared);
        smooth(as, fs, sigma * driveDb);
        smooth(ps, fs, sigma * presenceDrive);
        // At 10/fs per sample the tone paths cross over in 100 ms.
        ramp(S, tS, 10.0 / fs);
        ramp(R, tR, 10.0 / fs);
        smooth(hs, fs, sigma * highDb);
        smooth(ms, fs, sigma * mix);

        const double N = x * 0.011091748152624011;
        double pathTwo =
            toneShelf.lowShelf(N, limitFull(2.0 * pi * 300.0 / fs), 0.7079457843841379, 1.4125375446227544);
        const double notchScale = fs * std::sin(limitFull(2.0 * pi * 790.0 / fs));
        // d larger than n makes this a fixed cut at 790 Hz after the 300 Hz shelf.
        pathTwo =
            toneNotch.fromDamping(pathTwo, 1.0 / std::tan(limitHalf(pi * 790.0 / fs)),
                                  471.23889803846896 / notchScale, 29733.164372212494 / notchScale, 1.0);
        const double T300 = std::tan(limitHalf(pi * 300.0 / fs));
        // Path zero is a first-order high-pass at 300 Hz: taps 1 and -1 block DC, and at Nyquist
        // the gain is 2/2 = 1.
        const double pathZero = toneHighPass.process(N, 1.0, -1.0, 1.0 + T300, T300 - 1.0);
        // S weighs path two against the rest, and R weighs the plain signal against path zero;
        // both are ramps, so a selector change crossfades rather than jumps.
        double v = S * pathTwo + (1.0 - S) * ((1.0 - R) * pathZero + R * N);

        // Presence.
        const double I = ps * ps * ps;
        const double F0 = clean ? rows[row][2] : rows[row][0];
        const double F1 = clean ? rows[row][3] : rows[row][1];
        const double f0 = (F1 - F0) * I + F0;
        const double B = clean ? I * 31660.0 + 18340.0 : I * rows[row][4] + 7015.0;
        const double G = ps * ps * (clean ? 21.0 : 25.0) + (mb ? 3.0 * ps : 0.0) + 21.0;
        v = presence.design(v, f0, B, G, fs);
        // Applied after the presence peak, and only when cleanAmp is at least 1.
        if (cleanTrim)
            v *= 0.19952623149688797;

        // The shelf runs every sample but its output is used only while lowDrive is off.
        const double lowCut =
            lowDrive.lowShelf(v, limitFull(2.0 * pi * 224.0 / fs), 0.31622776601683794, 3.162277660168379);
        v = (lowDriveOn ? v : lowCut) * 100.0;

        const double brightened = bright.lowShelfDb(v, limitFull(2.0 * pi * 2600.0 / fs), as);
        // With bright off the drive is a flat gain 10^(as/20), 0.01 at -40 dB; with it on the same
        // dB go into a low shelf at 2600 Hz, so only the lows are lowered.
        v = brightOn ? brightened : v * std::pow(10.0, as / 20.0);

        v = clipper.process(v);
        const double tube =
            vintage.lowPassK(v, 1.0 / std::tan(limitHalf(pi * 1300.0 / fs)), 0.06309573444801933);
        // When off, the same fixed gain is applied flat, and lowPassK's DC gain is that gain too,
        // so the switch changes only the highs.
        v = vintageOn ? tube : v * 0.06309573444801933;

        // Corner at 4340 Hz with speaker edge on and 3340 Hz with it off.
        v = speaker(v, std::tan(limitHalf(pi * (speakerEdgeOn ? 4340.0 : 3340.0) / fs)));

        const double miked = closeMiking.highShelf(v, limitFull(2.0 * pi * 680.0 / fs), 0.7079457843841379,
                                                   1.4125375446227544);
        v = closeMikingOn ? miked : v;
        // Always in the chain; at high 1, hs is 0 and the shelf is flat.
        v = highShelf.highShelfDb(v, limitFull(2.0 * pi * 3350.0 / fs), hs);

        const double W = v * ms * os * 63.09573444801931;
        // The dry path has its own fixed gain and the whole sum takes the final factor, so even
        // mix 0 scales the input.
        return (outputLaw(W, r) + (1.0 - ms) * (x * 3.9810717055349722)) * 0.251188643150958;
    }

    // Third-order Butterworth crossover at the T given.
    double speaker(double x, double T)
    {
        // u and h are first-order low- and high-pass parts of x at K; each then goes through its
        // own second-order section with damping of about 1, and the high branch enters the sum
        // weighted by 0.01·K².
        const double K = 1.0 / T, q = 1.0000000000000004;
        const double a0 = (K + q) * K + 1.0, a1 = 2.0 * (1.0 - K * K), a2 = (K - q) * K + 1.0;
        const double u = (0.5 * (x + sx1) - (1.0 - K) * su1) / (1.0 + K);
        const double h = 0.5 * K * (x - sx1) / (1.0 + K) - (1.0 - K) * sh1 / (1.0 + K);
        const double p = u - (a2 * sp2 + a1 * sp1) / a0;
        const double z = h - (a2 * sz2 + a1 * sz1) / a0;
        const double y = (0.01 * K * K * (z - 2.0 * sz1 + sz2) + p + 2.0 * sp1 + sp2) / a0;
        // All state moves only after y is computed, because the lines above read the previous
        // values.
        sx1 = x, su1 = u, sh1 = h, sp2 = sp1, sp1 = p, sz2 = sz1, sz1 = z;
        return y;
    }

    // Flags set in startBlock; sample() reads these, never the controls.
    bool clean = false, cleanTrim = false, mb = false;
    bool lowDriveOn = false, brightOn = false, vintageOn = false, speakerEdgeOn = false,
         closeMikingOn = false;
    int row = 0;
    double tS = 0, tR = 0, outputSquared = 0, driveDb = 0, presenceDrive = 0, highDb = 0, mix = 0, phase = 0;
    // Smoothed and ramped values, advanced once per sample and starting from 0.
    double r = 0, os = 0, as = 0, ps = 0, S = 0, R = 0, hs = 0, ms = 0;
    FirstOrder toneShelf, toneHighPass, lowDrive, bright, vintage, closeMiking, highShelf;
    Peak toneNotch, presence;
    Clipper clipper;
    double sx1 = 0, su1 = 0, sh1 = 0, sp1 = 0, sp2 = 0, sz1 = 0, sz2 = 0;
};
} // namespace Reference
