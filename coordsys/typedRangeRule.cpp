#include "coordsys/typedRangeRule.h"

namespace coordsys {

std::optional<std::string_view> typedRangeProblem(const viewRect& r) {
  // In the order the window reports them; a NaN end breaks every rule it is in.
  const struct {
    bool holds;
    std::string_view message;
  } rules[] = {
      {r.xmin < r.xmax, "xmax must be greater than xmin."},
      {r.ymin < r.ymax, "ymax must be greater than ymin."},
      {r.ymin >= -typedRangeLimit, "ymin must be larger than -1.0e150"},
      {r.xmin >= -typedRangeLimit, "xmin must be larger than -1.0e150"},
      {r.ymax <= typedRangeLimit, "ymax must be smaller than 1.0e150"},
      {r.xmax <= typedRangeLimit, "xmax must be smaller than 1.0e150"},
  };
  for (const auto& rule : rules) {
    if (!rule.holds) return rule.message;
  }
  return std::nullopt;
}

}  // namespace coordsys
