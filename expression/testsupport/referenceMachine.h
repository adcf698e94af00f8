#pragma once

// The evaluators' operator-precedence machine in its plain form: one walk
// over the infix tokens with value, operator, function and flag stacks, and
// an "=" token appended to end the formula. Tests and the fuzzer hold the
// compiled evaluators to it, result for result and bit for bit.

#include <vector>

#include "expression/interval.h"
#include "expression/token.h"

int referenceEvaluate(std::vector<Token> tokens, const double values[26], double* out);
int referenceEvaluateInterval(std::vector<Token> tokens, const Interval ranges[26], Interval* out);
