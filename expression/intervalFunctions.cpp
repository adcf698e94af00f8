/*
 * Computes the interval forms declared in the header. Intervals that reach across a pole or a
 * domain edge are settled first as the whole line or [NaN, NaN]. Otherwise the real function is
 * evaluated at the two bounds, and the two values are ordered by the function's monotony on that
 * piece. The periodic functions place each bound by its half-period index from halfPeriod: sine
 * and cosecant are cosine and secant shifted by pi/2, and cotangent is the tangent of pi/2 - x.
 * The factorial adds turning points from a fixed table, and keepingCosines maps plain sine and
 * cosine to overloads that send bound cosines through a caller's RecentValues.
 */
#include "expression/intervalFunctions.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

#include "expression/realFunctions.h"
#include "platform/checkedInt.h"

namespace {

constexpr double pi = std::numbers::pi;
constexpr double halfPi = pi / 2;
constexpr double twoPi = 2 * pi;

// fmin and fmax return the other argument when one is NaN, so ordered(NaN, 3) is [3, 3], and only
// two NaNs give [NaN, NaN].
Interval ordered(double a, double b) { return Interval(std::fmin(a, b), std::fmax(a, b)); }

// ordered() for two values that are neither NaN nor zero, where fmin and fmax
// come down to one comparison: the cosine of a finite double is never either.
Interval orderedNonZero(double a, double b) { return b < a ? Interval(b, a) : Interval(a, b); }

// The index of the half-period of `x`, floor(x / pi) after a shift; nothing
// when it does not fit an int (a NaN or a huge bound).
std::optional<std::int32_t> halfPeriod(double x) { return platform::toInt32(std::floor(x / pi)); }

// The remainder keeps the sign of k, so -3 % 2 is -1 and a negative odd index still counts as odd.
bool isEven(std::int32_t k) { return k % 2 == 0; }

enum class Monotony { Increasing, Decreasing };

// The inverse functions defined for |x| >= 1, monotonic on each side: NaN
// inside (-1, 1), unbounded across its edge.
Interval outsideUnitRange(const Interval& x, RealFunction f, Monotony monotony) {
  if (x.nanClass() == 1) return undefinedInterval();
  // x > 1 reads the lower bound and x < -1 the upper, so this branch takes only intervals wholly
  // on one side, where f is monotonic and its bound values are its extremes.
  if (x > 1 || x < -1) {
    const double a = f(x.lower()), b = f(x.upper());
    return monotony == Monotony::Increasing ? Interval(a, b) : Interval(b, a);
  }
  if (x > -1 && x < 1) return undefinedInterval();
  // Left are intervals that touch or cross ±1, or have one NaN bound; [1, 2] is not > 1, so it
  // also gives the whole line.
  return wholeLine();
}

struct FactorialExtremum {
  double position;
  double value;
};

// The minimum of x! on (-1, inf), then the one extremum in each (-1 - j, -j).
constexpr FactorialExtremum factorialExtrema[20] = {
    {0.46163214496836, 0.885603194410889},
    {-1.504083008264455, -3.54464361115501},
    {-2.57349847316239, 2.30240725833968},
    {-3.61072086844414, -0.888136358401242},
    {-4.6352933664369, 0.245127539834366},
    {-5.65323776174314, -0.0527796395873194},
    {-6.66716244155689, 0.00932459448261485},
    {-7.67841821307343, -0.00139739660894977},
    {-8.68778832503163, 0.000181878444909404},
    {-9.6957641638164, -2.09252904465267e-05},
    {-10.70267254000186, 2.15741610452285e-06},
    {-11.7087408382541, -2.0151991188921e-07},
    {-12.7141330612289, 1.72070857895308e-08},
    {-13.7189710257492, -1.35312401775144e-09},
    {-14.7233474573638, 9.86158056183057e-11},
    {-15.7273344160185, -6.69701008861597e-12},
    {-16.7309889063329, 4.25770143826298e-13},
    {-17.7343567239557, -2.54454270643421e-14},
    {-18.7374751599775, 1.43468317860862e-15},
    {-19.7403749447799, -7.65616413411857e-17},
};

}  // namespace

Interval intervalAbs(Interval x) {
  if (x.nanClass() == 2) return wholeLine();
  const double a = std::fabs(x.lower()), b = std::fabs(x.upper());
  // Across zero the minimum is 0 and the maximum the larger magnitude; otherwise both bounds share
  // a sign and ordered sorts their magnitudes, e.g. [-3, -1] gives [1, 3].
  if (x.lower() < 0 && 0 < x.upper()) return Interval(0, std::fmax(a, b));
  return ordered(a, b);
}

Interval intervalAcos(Interval x) {
  if (x > 1 || x < -1) return undefinedInterval();
  // Partial overlap with [-1, 1] gives the whole line; inside it acos falls, so acos(upper) is the
  // lower bound, e.g. [0, 1] gives [0, pi/2].
  if (x.lower() < -1 || x.upper() > 1) return wholeLine();
  return Interval(std::acos(x.upper()), std::acos(x.lower()));
}

Interval intervalAcosh(Interval x) {
  if (x < 1) return undefinedInterval();
  return Interval(realAcosh(x.lower()), realAcosh(x.upper()));
}

Interval intervalAcot(Interval x) { return Interval(realAcot(x.upper()), realAcot(x.lower())); }

Interval intervalAcoth(Interval x) { return outsideUnitRange(x, realAcoth, Monotony::Decreasing); }

Interval intervalAcsc(Interval x) { return outsideUnitRange(x, realAcsc, Monotony::Decreasing); }

Interval intervalAcsch(Interval x) {
  if (x.nanClass() == 1) return undefinedInterval();
  // contains answers 1 or 2 when zero is inside or unknown, and either way the pole may lie
  // within; otherwise acsch falls on each side of zero, so the bounds swap.
  if (x.contains(0) != 0) return wholeLine();
  return Interval(realAcsch(x.upper()), realAcsch(x.lower()));
}

Interval intervalAsec(Interval x) { return outsideUnitRange(x, realAsec, Monotony::Increasing); }

Interval intervalAsech(Interval x) {
  if (x.nanClass() == 1) return undefinedInterval();
  if (x.infinityClass() != 0) return wholeLine();
  if (x > 1 || x < 0) return undefinedInterval();
  // Both bounds outside (0, 1] with the domain between them.
  if (x.lower() < 0 && x.upper() > 1) return wholeLine();
  return Interval(realAsech(x.upper()), realAsech(x.lower()));
}

Interval intervalAsin(Interval x) {
  if (x > 1 || x < -1) return undefinedInterval();
  if (x.lower() < -1 || x.upper() > 1) return wholeLine();
  return Interval(std::asin(x.lower()), std::asin(x.upper()));
}

Interval intervalAsinh(Interval x) { return Interval(realAsinh(x.lower()), realAsinh(x.upper())); }

Interval intervalAtan(Interval x) { return Interval(std::atan(x.lower()), std::atan(x.upper())); }

Interval intervalAtanh(Interval x) {
  if (x.nanClass() == 1) return undefinedInterval();
  if (x.infinityClass() != 0) return wholeLine();
  if (x > 1 || x < -1) return undefinedInterval();
  // Both bounds outside (-1, 1) with the domain between them.
  if (x.lower() < -1 && x.upper() > 1) return wholeLine();
  return Interval(realAtanh(x.lower()), realAtanh(x.upper()));
}

Interval intervalCeil(Interval x) { return Interval(std::ceil(x.lower()), std::ceil(x.upper())); }

namespace {

// The cosine over x, with `cosine` giving the cosine of a bound.
template <typename Cosine>
Interval cosineOver(Interval x, Cosine cosine) {
  if (x.nanClass() == 1) return undefinedInterval();
  if (x.nanClass() == 2) return wholeLine();
  const double l = x.lower(), u = x.upper();
  if (u - l >= twoPi) return Interval(-1, 1);
  const auto kl = halfPeriod(l), ku = halfPeriod(u);
  if (!kl || !ku) return Interval(-1, 1);
  const double cl = cosine(l), cu = cosine(u);
  if (*kl == *ku) return orderedNonZero(cl, cu);
  // Widening to 64 bits keeps the difference of two int32 indices from overflowing; two or more
  // half-periods apart, both a maximum and a minimum lie inside.
  if (std::int64_t{*ku} - *kl >= 2) return Interval(-1, 1);
  // One extremum inside: a minimum after an even half-period, else a maximum.
  const Interval both = orderedNonZero(cl, cu);
  // An even kl puts (kl + 1) pi inside, an odd multiple of pi where the cosine is -1. E.g. [3, 4]:
  // kl = 0 and ku = 1, giving [-1, max(cos 3, cos 4)], about [-1, -0.654].
  if (isEven(*kl)) return Interval(-1, both.upper());
  return Interval(both.lower(), 1);
}

// One named function: std::cos is overloaded, so it could not be passed on by name as a template
// argument, and both forms of intervalCos call this same function.
double libraryCosine(double x) { return std::cos(x); }

}  // namespace

Interval intervalCos(Interval x) { return cosineOver(x, libraryCosine); }

Interval intervalCos(Interval x, RecentValues& cosines) {
  // A repeated bound is answered with the value stored for its bit pattern, so the result matches
  // intervalCos without a cache.
  return cosineOver(x, [&cosines](double bound) { return cosines.of(libraryCosine, bound); });
}

Interval intervalCosh(Interval x) {
  if (x.nanClass() == 1) return undefinedInterval();
  const double l = x.lower(), u = x.upper();
  if (l >= 0) return Interval(std::cosh(l), std::cosh(u));
  // Across zero the minimum is cosh(0) = 1; otherwise the bounds lie at or below zero, where cosh
  // falls, so they swap.
  if (l < 0 && 0 < u) return Interval(1, std::fmax(std::cosh(l), std::cosh(u)));
  return Interval(std::cosh(u), std::cosh(l));
}

// The interval subtraction gives [pi/2 - u, pi/2 - l], so the bounds reach intervalTan reversed
// and in order.
Interval intervalCot(Interval x) { return intervalTan(intervalHalfPi() - x); }

Interval intervalCoth(Interval x) {
  if (x.nanClass() == 1) return undefinedInterval();
  // Only an interval strictly on one side of zero avoids the pole; [0, 1] fails both tests and
  // gives the whole line.
  if (x > 0 || x < 0) return Interval(realCoth(x.upper()), realCoth(x.lower()));
  return wholeLine();
}

Interval intervalCsc(Interval x) { return intervalSec(x - intervalHalfPi()); }

Interval intervalCsch(Interval x) {
  if (x.nanClass() == 1) return undefinedInterval();
  if (x.contains(0) != 0) return wholeLine();
  return Interval(realCsch(x.upper()), realCsch(x.lower()));
}

Interval intervalExp(Interval x) { return Interval(std::exp(x.lower()), std::exp(x.upper())); }

Interval intervalFloor(Interval x) { return Interval(std::floor(x.lower()), std::floor(x.upper())); }

Interval intervalLn(Interval x) { return Interval(std::log(x.lower()), std::log(x.upper())); }

Interval intervalLog(Interval x) { return Interval(std::log10(x.lower()), std::log10(x.upper())); }

Interval intervalSin(Interval x) { return intervalCos(x - intervalHalfPi()); }

Interval intervalSin(Interval x, RecentValues& cosines) { return intervalCos(x - intervalHalfPi(), cosines); }

IntervalFunctionKeepingCosines keepingCosines(IntervalFunction f) {
  // static_cast picks the one-argument overload, so each comparison has a single address;
  // returning the name then picks the two-argument overload through the return type, and every
  // other function gives null.
  if (f == static_cast<IntervalFunction>(intervalCos)) return intervalCos;
  if (f == static_cast<IntervalFunction>(intervalSin)) return intervalSin;
  return nullptr;
}

Interval intervalSinh(Interval x) { return Interval(std::sinh(x.lower()), std::sinh(x.upper())); }

Interval intervalSec(Interval x) {
  if (x.nanClass() == 1) return undefinedInterval();
  if (x.nanClass() == 2) return wholeLine();
  const double l = x.lower(), u = x.upper();
  // The last pole at or below u, then the last extremum (a multiple of pi).
  const auto k = halfPeriod(u - halfPi);
  const auto m = halfPeriod(u - pi);
  if (!k || !m) return wholeLine();
  // k pi + pi/2 is the last pole at or below u; when it is not inside, the next pole lies above u,
  // so no pole is inside.
  if (x.contains(*k * pi + halfPi) != 0) return wholeLine();
  const double a = realSec(l), b = realSec(u);
  if (x.contains(*m * pi + pi) != 0) {
    // (m + 1) pi is the last multiple of pi at or below u. For an even m, sec there is -1, the
    // maximum of a negative branch; for an odd m it is 1, a minimum. E.g. [2.5, 3.5]: k = 0 and m
    // = 0, pi is inside, and the result is about [-1.248, -1].
    if (isEven(*m)) return Interval(std::fmin(a, b), -1);
    return Interval(1, std::fmax(a, b));
  }
  return ordered(a, b);
}

Interval intervalSech(Interval x) {
  const double l = x.lower(), u = x.upper();
  if (l < 0 && 0 < u) return Interval(std::fmin(realSech(l), realSech(u)), 1);
  if (u > 0) return Interval(realSech(u), realSech(l));
  return Interval(realSech(l), realSech(u));
}

// The power x^[0.5, 0.5] written out: realPower of a negative base with
// exponent 0.5 is NaN, so a negative bound leaves the result unbounded, or
// undefined when both are negative.
Interval intervalSqrt(Interval x) {
  if (x.nanClass() == 1) return undefinedInterval();
  if (x.infinityClass() != 0) return wholeLine();
  const double l = x.lower(), u = x.upper();
  // With one NaN bound the other decides: [NaN, -1] is undefined and [NaN, 4] the whole line.
  if (x.nanClass() == 2) return (std::isnan(l) ? u : l) < 0 ? undefinedInterval() : wholeLine();
  if (u < 0) return undefinedInterval();
  if (l < 0) return wholeLine();
  return Interval(std::sqrt(l), std::sqrt(u));
}

Interval intervalTan(Interval x) {
  if (x.nanClass() == 1) return undefinedInterval();
  if (x.nanClass() == 2) return wholeLine();
  const double l = x.lower(), u = x.upper();
  if (u - l >= pi) return wholeLine();
  // halfPeriod(b + pi/2) numbers the branch between consecutive poles; e.g. [1, 2] gives indices 0
  // and 1, so the pole at pi/2 is inside.
  const auto kl = halfPeriod(l + halfPi), ku = halfPeriod(u + halfPi);
  if (!kl || !ku || *kl != *ku) return wholeLine();
  const double tl = std::tan(l), tu = std::tan(u);
  if (tu >= tl) return Interval(tl, tu);
  // The bounds straddle a pole that rounding hid from the index test.
  return wholeLine();
}

Interval intervalTanh(Interval x) {
  if (x.infinityClass() != 0) return wholeLine();
  return Interval(std::tanh(x.lower()), std::tanh(x.upper()));
}

Interval intervalFactorial(Interval x) {
  if (x.nanClass() == 1) return undefinedInterval();
  const double l = x.lower(), u = x.upper();
  const double a = factorial(l), b = factorial(u);
  const FactorialExtremum& minimum = factorialExtrema[0];
  if (l >= minimum.position) return Interval(a, b);
  if (l > -1) {
    if (x.contains(minimum.position) != 0) return Interval(minimum.value, std::fmax(a, b));
    return Interval(b, a);
  }
  // Here l <= -1. The interval avoids every pole only when floor(u) < l, which places it inside
  // (n, n + 1) with n <= -2; a u of 0 or more gives n >= 0 > l.
  const double n = std::floor(u);
  // A pole inside, or the interval reaches past -1.
  if (x.contains(n) != 0) return wholeLine();
  // Row j holds the extremum of (-1 - j, -j): n = -2 gives row 1, the turning point near -1.504.
  const double row = -1 - n;
  if (row > 19) return Interval(std::fmin(std::fmin(a, b), 0.0), std::fmax(std::fmax(a, b), 0.0));
  const FactorialExtremum& extremum = factorialExtrema[static_cast<int>(row)];
  // E.g. [-1.8, -1.2]: n = -2 and row 1, and the turning point at -1.504 is inside, so its value
  // -3.545 becomes the upper bound over end values near -5.8.
  if (x.contains(extremum.position) != 0)
    return Interval(std::fmin(std::fmin(a, b), extremum.value), std::fmax(std::fmax(a, b), extremum.value));
  return ordered(a, b);
}
