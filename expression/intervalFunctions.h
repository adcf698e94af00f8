#pragma once

// Interval versions of the equation language's functions: each returns an
// interval that holds the function's values over its argument, [-inf, +inf]
// across a pole or a domain edge, and [NaN, NaN] wholly outside the domain.
// They work in radians; the evaluator applies the degree conversions.

#include "expression/interval.h"
#include "expression/recentValues.h"

using IntervalFunction = Interval (*)(Interval);
// The same function with the cosines it computed kept in `cosines`: the same
// result, bit for bit, with fewer library calls when bounds repeat.
using IntervalFunctionKeepingCosines = Interval (*)(Interval, RecentValues& cosines);

Interval intervalAbs(Interval x);
Interval intervalAcos(Interval x);
Interval intervalAcosh(Interval x);
Interval intervalAcot(Interval x);
Interval intervalAcoth(Interval x);
Interval intervalAcsc(Interval x);
Interval intervalAcsch(Interval x);
Interval intervalAsec(Interval x);
Interval intervalAsech(Interval x);
Interval intervalAsin(Interval x);
Interval intervalAsinh(Interval x);
Interval intervalAtan(Interval x);
Interval intervalAtanh(Interval x);
Interval intervalCeil(Interval x);
Interval intervalCos(Interval x);
Interval intervalCosh(Interval x);
Interval intervalCot(Interval x);
Interval intervalCoth(Interval x);
Interval intervalCsc(Interval x);
Interval intervalCsch(Interval x);
Interval intervalExp(Interval x);
Interval intervalFloor(Interval x);
Interval intervalLn(Interval x);
Interval intervalLog(Interval x);
Interval intervalSin(Interval x);
Interval intervalSinh(Interval x);
Interval intervalSec(Interval x);
Interval intervalSech(Interval x);
Interval intervalSqrt(Interval x);
Interval intervalTan(Interval x);
Interval intervalTanh(Interval x);

// x! over x, from the factorial at the bounds and at its turning points.
Interval intervalFactorial(Interval x);

Interval intervalCos(Interval x, RecentValues& cosines);
Interval intervalSin(Interval x, RecentValues& cosines);
// The form of `f` that keeps its cosines, or null when it has none.
IntervalFunctionKeepingCosines keepingCosines(IntervalFunction f);
