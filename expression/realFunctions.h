#pragma once

// Real functions of the equation language that the C library lacks. None of
// them checks its argument: outside a domain they give NaN, at a pole an
// infinity, as the formulas and IEEE arithmetic produce them.

using RealFunction = double (*)(double);

double realAcosh(double x);
double realAcot(double x);
double realAcoth(double x);
double realAcsc(double x);
double realAcsch(double x);
double realAsec(double x);
double realAsech(double x);
double realAsinh(double x);
double realAtanh(double x);
double realCot(double x);
double realCoth(double x);
double realCsc(double x);
double realCsch(double x);
double realSec(double x);
double realSech(double x);

// Gamma(x + 1) with its sign; an infinity at the negative integers.
double factorial(double x);
// a to the power b, extended to negative bases with odd-denominator exponents.
double realPower(double a, double b);
double identity(double x);
