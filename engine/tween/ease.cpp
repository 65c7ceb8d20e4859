/*
 * Evaluates the easing curves and translates between ease values and their names. Evaluate settles
 * the end points and fills in NaN parameters, then hands a progress strictly between 0 and 1 to
 * Compute, which picks the formula. The curves are worked out in double and narrowed to float once
 * at the end. Both name lookups scan the same constant table, and nothing here keeps mutable
 * state.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/log.h"

namespace Engine {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kHalfPi = kPi / 2.0;

// Four parabolas of equal steepness, with `n` equal to `d` squared so that they meet at height 1.
// At t = 1/d the first gives n/d² = 1, and the second gives 0.25 + 0.75 = 1. Changing one constant
// alone makes the curve jump at the joins.
double OutBounce(double t) {
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1.0 / d) return n * t * t;
    if (t < 2.0 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// The out curve turned half a revolution about the centre, so the small bounces come first.
double InBounce(double t) { return 1.0 - OutBounce(1.0 - t); }

// Elastic in its textbook form: an amplitude below 1 cannot reach the target, so it is
// raised to 1, and the phase shift follows from the amplitude.
void ElasticShape(double amplitude, double period, double& a, double& p, double& s) {
    // The shift `s` is chosen so that a * sin(2π * s / p) is 1, which makes the wave meet its
    // target exactly. With an amplitude of 1 the arcsine is π/2 and `s` is p/4, the same as in the
    // raised case. The period must be positive, since callers divide by it.
    p = period;
    a = amplitude;
    if (a < 1.0) {
        a = 1.0;
        s = p / 4.0;
    } else {
        s = p / (2.0 * kPi) * std::asin(1.0 / a);
    }
}

double InElastic(double t, double amplitude, double period) {
    // The exponential never reaches zero: at t = 0 it still leaves a factor of 2^-10, about 0.001.
    // The end points are therefore returned exactly.
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    double a, p, s;
    ElasticShape(amplitude, period > 0.0 ? period : 0.3, a, p, s);
    t -= 1.0;
    return -(a * std::pow(2.0, 10.0 * t) * std::sin((t - s) * (2.0 * kPi) / p));
}

double OutElastic(double t, double amplitude, double period) {
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    double a, p, s;
    ElasticShape(amplitude, period > 0.0 ? period : 0.3, a, p, s);
    return a * std::pow(2.0, -10.0 * t) * std::sin((t - s) * (2.0 * kPi) / p) + 1.0;
}

double InOutElastic(double t, double amplitude, double period) {
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    double a, p, s;
    ElasticShape(amplitude, period > 0.0 ? period : 0.3 * 1.5, a, p, s);
    // Maps progress to -1..1, with the growing half below zero and the decaying half above. Both
    // formulas give 0.5 at the middle, so the halves join.
    t = t * 2.0 - 1.0;
    if (t < 0.0) return -0.5 * (a * std::pow(2.0, 10.0 * t) * std::sin((t - s) * (2.0 * kPi) / p));
    return a * std::pow(2.0, -10.0 * t) * std::sin((t - s) * (2.0 * kPi) / p) * 0.5 + 1.0;
}

// For the in-out eases the two branches meet at 0.5 when t is 0.5. `k` is the overshoot for back
// eases and the amplitude for elastic ones; other curves ignore it.
double Compute(Ease ease, double t, double k, double period) {
    switch (ease) {
        case Ease::Unset:
        case Ease::Custom:
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0 - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -0.5 * (std::cos(kPi * t) - 1.0);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return -t * (t - 2.0);
        case Ease::InOutQuad: return t < 0.5 ? 2.0 * t * t : -2.0 * t * t + 4.0 * t - 1.0;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            const double u = t - 1.0;
            return u * u * u + 1.0;
        }
        case Ease::InOutCubic: {
            if (t < 0.5) return 4.0 * t * t * t;
            // Shifts the second half to run from -1 to 0, so the power term fades out at the
            // target: t = 0.75 gives u = -0.5 and 0.5 * -0.125 + 1 = 0.9375.
            const double u = 2.0 * t - 2.0;
            return 0.5 * u * u * u + 1.0;
        }
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: {
            const double u = t - 1.0;
            return 1.0 - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5) return 8.0 * t * t * t * t;
            const double u = 2.0 * t - 2.0;
            return 1.0 - 0.5 * u * u * u * u;
        }
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: {
            const double u = t - 1.0;
            return u * u * u * u * u + 1.0;
        }
        case Ease::InOutQuint: {
            if (t < 0.5) return 16.0 * t * t * t * t * t;
            const double u = 2.0 * t - 2.0;
            return 0.5 * u * u * u * u * u + 1.0;
        }
        case Ease::InExpo: return t <= 0.0 ? 0.0 : std::pow(2.0, 10.0 * (t - 1.0));
        case Ease::OutExpo: return t >= 1.0 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t);
        case Ease::InOutExpo:
            if (t <= 0.0) return 0.0;
            if (t >= 1.0) return 1.0;
            if (t < 0.5) return 0.5 * std::pow(2.0, 20.0 * t - 10.0);
            return 0.5 * (2.0 - std::pow(2.0, -20.0 * t + 10.0));
        // The circular curves need t within 0 to 1, since beyond it the square root would get a
        // negative argument and return NaN.
        case Ease::InCirc: return 1.0 - std::sqrt(1.0 - t * t);
        case Ease::OutCirc: {
            const double u = t - 1.0;
            return std::sqrt(1.0 - u * u);
        }
        case Ease::InOutCirc: {
            if (t < 0.5) return 0.5 * (1.0 - std::sqrt(1.0 - 4.0 * t * t));
            const double u = 2.0 * t - 2.0;
            return 0.5 * (std::sqrt(1.0 - u * u) + 1.0);
        }
        case Ease::InElastic: return InElastic(t, k, period);
        case Ease::OutElastic: return OutElastic(t, k, period);
        case Ease::InOutElastic: return InOutElastic(t, k, period);
        // Negative while t is below k / (k + 1), about 0.63 for the default overshoot, which is
        // the pull back before the move.
        case Ease::InBack: return t * t * ((k + 1.0) * t - k);
        case Ease::OutBack: {
            const double u = t - 1.0;
            return u * u * ((k + 1.0) * u + k) + 1.0;
        }
        case Ease::InOutBack: {
            // Each half is drawn at half height, which would halve the overshoot too. The larger
            // factor makes up for it, keeping the dip near 10% with the default of 1.70158.
            const double s = k * 1.525;
            if (t < 0.5) {
                const double u = 2.0 * t;
                return 0.5 * (u * u * ((s + 1.0) * u - s));
            }
            const double u = 2.0 * t - 2.0;
            return 0.5 * (u * u * ((s + 1.0) * u + s) + 2.0);
        }
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5 ? InBounce(t * 2.0) * 0.5 : OutBounce(t * 2.0 - 1.0) * 0.5 + 0.5;
    }
    // Reached only by a value outside the enumerators, for example one cast from an integer; it
    // reads as linear.
    return t;
}

// An ease added to the enum needs an entry here and a larger array size. Without the entry, Name
// reports it as "Linear" and FromName does not find it.
constexpr std::array<std::pair<Ease, std::string_view>, 33> kNames{{
    {Ease::Unset, "Unset"},         {Ease::Linear, "Linear"},         {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},     {Ease::InOutSine, "InOutSine"},   {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},     {Ease::InOutQuad, "InOutQuad"},   {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},   {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuart, "InQuart"},
    {Ease::OutQuart, "OutQuart"},   {Ease::InOutQuart, "InOutQuart"}, {Ease::InQuint, "InQuint"},
    {Ease::OutQuint, "OutQuint"},   {Ease::InOutQuint, "InOutQuint"}, {Ease::InExpo, "InExpo"},
    {Ease::OutExpo, "OutExpo"},     {Ease::InOutExpo, "InOutExpo"},   {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},     {Ease::InOutCirc, "InOutCirc"},   {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"}, {Ease::InOutElastic, "InOutElastic"}, {Ease::InBack, "InBack"},
    {Ease::OutBack, "OutBack"},     {Ease::InOutBack, "InOutBack"},   {Ease::InBounce, "InBounce"},
    {Ease::OutBounce, "OutBounce"}, {Ease::InOutBounce, "InOutBounce"}, {Ease::Custom, "Custom"},
}};

}  // namespace

float Easing::Evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
    // NaN would pass both range tests below, as its comparisons are false, and spread into the
    // tweened value.
    if (std::isnan(t)) return 0.0f;
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const bool elastic = ease == Ease::InElastic || ease == Ease::OutElastic || ease == Ease::InOutElastic;
    double k = overshootOrAmplitude;
    if (std::isnan(k)) k = elastic ? 1.0 : kBackOvershoot;
    // Zero is the request for the default period, which the elastic functions substitute
    // themselves because it differs between them.
    const double p = std::isnan(period) ? 0.0 : period;
    return static_cast<float>(Compute(ease, t, k, p));
}

Ease Easing::FromName(std::string_view name) {
    // The match is exact and case-sensitive, so "outback" ends in the warning and Linear.
    for (const auto& [ease, text] : kNames)
        if (text == name) return ease;
    Log::Warning("Ease: unknown ease \"" + std::string(name) + "\", using Linear");
    return Ease::Linear;
}

std::string_view Easing::Name(Ease ease) {
    for (const auto& [e, text] : kNames)
        if (e == ease) return text;
    return "Linear";
}

}  // namespace Engine
