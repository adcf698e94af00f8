#pragma once

// The Definite Integral tool's rules: which typed ranges and counts it takes,
// its sum with the bars that show it, and its result line.

#include <optional>
#include <string>
#include <string_view>

#include "coordsys/plotRecords.h"

class FunctionList;

namespace curvix {

// The sum of n values over [start, end].
struct IntegralRange {
  double start;
  double end;
  int intervals;
};

// The three fields, or nothing when one of them is refused: start and end
// must be finite numbers, the count a whole number from 1 to the engine's
// sample limit, and a range that runs forwards must give intervals of a
// finite, non-zero width. A range that does not run forwards is left to the
// engine, which refuses it with a message of its own.
std::optional<IntegralRange> readIntegralRange(std::string_view start, std::string_view end,
                                               std::string_view intervals);
inline constexpr std::string_view integralFieldsMessage =
    "Values for the range start end must be numbers.\nThe number of intervals must be a positive integer.";
// Why readIntegralRange refused the fields: a number of intervals above the
// sample limit, beside ends that are numbers, is told the limit; anything
// else gets integralFieldsMessage.
std::string integralFieldsRefusal(std::string_view start, std::string_view end, std::string_view intervals);

// Sum types, as the type box lists them; each is also the alignment of its
// bars on their sample points.
enum class SumType { left, midpoint, right };

// A sum of function `id` over `range` and the bars that show it: the
// engine's status, the value when it is 0, and a bar data set, one pen wide,
// one bar of the intervals' width per sample that evaluated, standing at the
// very point the sum sampled, as tall as the value it took there (with its
// sign, for an area too) and aligned on the point by the sum type. The
// colours are the caller's.
struct IntegralSum {
  int status = 0;
  double value = 0;
  dataSet bars;
};
IntegralSum integralSum(FunctionList& functions, int id, const IntegralRange& range, SumType type, bool area);

// The result line: "Area = ..." or "Integral = ..." with 7 significant
// digits, a value within 1e-8 of 0 as 0.
std::string integralResult(double value, bool area);

}  // namespace curvix
