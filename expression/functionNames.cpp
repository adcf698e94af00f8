/*
 * Maps a function name to its real and interval implementations through one constant table that is
 * searched linearly. Both lookups go through findEntry, so a name outside the table yields null
 * from each. The parser relies on the table's prefix rule and on its longest name when it scans
 * letter runs.
 */
#include "expression/functionNames.h"

#include <cmath>

namespace {

// One row pairs a name with the two implementations that the lookups return together.
struct FunctionTableEntry {
  std::string_view name;
  RealFunction realFunction;
  IntervalFunction intervalFunction;
};

// The C library's functions are wrapped so that every entry has exactly the
// RealFunction type, whatever overloads <cmath> declares.
double cAbs(double x) { return std::fabs(x); }
double cAcos(double x) { return std::acos(x); }
double cAsin(double x) { return std::asin(x); }
double cAtan(double x) { return std::atan(x); }
double cCeil(double x) { return std::ceil(x); }
double cCos(double x) { return std::cos(x); }
double cCosh(double x) { return std::cosh(x); }
double cExp(double x) { return std::exp(x); }
double cFloor(double x) { return std::floor(x); }
double cLog(double x) { return std::log(x); }
double cLog10(double x) { return std::log10(x); }
double cSin(double x) { return std::sin(x); }
double cSinh(double x) { return std::sinh(x); }
double cSqrt(double x) { return std::sqrt(x); }
double cTan(double x) { return std::tan(x); }
double cTanh(double x) { return std::tanh(x); }

// A name is a proper prefix of another only where the longer one adds a final
// "h" or "t"; the parser's name search depends on that.
constexpr FunctionTableEntry functionTable[] = {
    {"abs", cAbs, intervalAbs},         {"acos", cAcos, intervalAcos},
    {"acosh", realAcosh, intervalAcosh}, {"acot", realAcot, intervalAcot},
    {"acoth", realAcoth, intervalAcoth}, {"acsc", realAcsc, intervalAcsc},
    {"acsch", realAcsch, intervalAcsch}, {"asec", realAsec, intervalAsec},
    {"asech", realAsech, intervalAsech}, {"asin", cAsin, intervalAsin},
    {"asinh", realAsinh, intervalAsinh}, {"atan", cAtan, intervalAtan},
    {"atanh", realAtanh, intervalAtanh}, {"ceil", cCeil, intervalCeil},
    {"cos", cCos, intervalCos},         {"cosh", cCosh, intervalCosh},
    {"cot", realCot, intervalCot},       {"coth", realCoth, intervalCoth},
    {"csc", realCsc, intervalCsc},       {"csch", realCsch, intervalCsch},
    {"exp", cExp, intervalExp},         {"floor", cFloor, intervalFloor},
    {"ln", cLog, intervalLn},           {"log", cLog10, intervalLog},
    {"sin", cSin, intervalSin},         {"sinh", cSinh, intervalSinh},
    {"sec", realSec, intervalSec},       {"sech", realSech, intervalSech},
    {"sqr", cSqrt, intervalSqrt},       {"sqrt", cSqrt, intervalSqrt},
    {"tan", cTan, intervalTan},         {"tanh", cTanh, intervalTanh},
};

// Compares whole names exactly over all 32 rows and returns the first match, so "si", "Sin" or
// "sine" find nothing.
const FunctionTableEntry* findEntry(std::string_view name) {
  for (const auto& entry : functionTable)
    if (entry.name == name) return &entry;
  return nullptr;
}

}  // namespace

// Gives null for an unknown name, which the parser's prefix search takes to mean no name of that
// length.
RealFunction realFunctionByName(std::string_view name) {
  const auto* entry = findEntry(name);
  return entry ? entry->realFunction : nullptr;
}

// Same search as the real lookup, so both return null for the same names.
IntervalFunction intervalFunctionByName(std::string_view name) {
  const auto* entry = findEntry(name);
  return entry ? entry->intervalFunction : nullptr;
}
