/*
 * Reads the Definite Integral tool's three typed fields into a range, says why they were refused,
 * asks the function list for a Riemann sum along with its samples, and formats the result.
 * readIntegralRange and integralFieldsRefusal read the fields with the same helpers, so the
 * refusal text fits a case that readIntegralRange turned down.
 */
#include "curvix/definiteIntegralRules.h"

#include <cmath>
#include <utility>

#include "curvix/joinText.h"
#include "curvix/toolFields.h"
#include "curvix/zeroSnap.h"
#include "graphmodel/engineLimits.h"
#include "graphmodel/functionList.h"
#include "platform/numberText.h"

namespace curvix {

std::optional<IntegralRange> readIntegralRange(std::string_view start, std::string_view end,
                                               std::string_view intervals) {
  const std::optional<double> a = readNumberField(start);
  if (!a || !std::isfinite(*a)) return std::nullopt;
  const std::optional<double> b = readNumberField(end);
  if (!b || !std::isfinite(*b)) return std::nullopt;
  const std::optional<int> n = readCountField(intervals);
  if (!n || *n < 1 || *n > graphmodel::maxSampleIntervals) return std::nullopt;
  const double width = (*b - *a) / *n;
  // Example: start -1e308 and end 1e308 give a difference of infinity, so the width is infinite
  // and the range is refused. When start is not below end, the width check is skipped, so an equal
  // start and end passes here.
  if (*a < *b && !(std::isfinite(width) && width > 0)) return std::nullopt;
  return IntegralRange{*a, *b, *n};
}

std::string integralFieldsRefusal(std::string_view start, std::string_view end, std::string_view intervals) {
  const std::optional<double> a = readNumberField(start);
  const std::optional<double> b = readNumberField(end);
  const bool endsAreNumbers = a && b && std::isfinite(*a) && std::isfinite(*b);
  // The limit is named only when both ends are usable numbers, so a bad end and a large count
  // together get the general message.
  if (endsAreNumbers && countAbove(intervals, graphmodel::maxSampleIntervals))
    return countLimitMessage("intervals", graphmodel::maxSampleIntervals);
  return std::string(integralFieldsMessage);
}

IntegralSum integralSum(FunctionList& functions, int id, const IntegralRange& range, SumType type, bool area) {
  IntegralSum sum;
  dataSet& bars = sum.bars;
  bars.type = coordsys::code(coordsys::dataSetType::bars);
  bars.penWidth = 1;
  // Each bar spans exactly one interval, as the sum's own step does.
  bars.barWidth = (range.end - range.start) / range.intervals;
  bars.barAlignment = static_cast<int>(type);
  polyline samples;
  sum.status = functions.riemannSumWithSamples(id, range.start, range.end, range.intervals, &sum.value,
                                               static_cast<int>(type), area, &samples);
  // A sum with no evaluated sample adds no run, so the data set never holds an empty run.
  if (!samples.empty()) bars.runs.push_back(std::move(samples));
  return sum;
}

std::string integralResult(double value, bool area) {
  return joinText(area ? "Area = " : "Integral = ", platform::formatGeneral(snapToZero(value), 7));
}

}  // namespace curvix
