#include "coordsys/coordAxis.h"

#include <cmath>
#include <limits>

namespace {

// 1 -> 2 -> 5 -> 10 -> ...; any other start doubles until it meets the pattern.
double nextUnit(double v) {
  const double g = std::log10(v * 0.5);
  return std::fabs(g - std::nearbyint(g)) <= 1e-9 ? v * 2.5 : v * 2;
}

// What a scale with settings of its own starts from.
std::unique_ptr<coordsys::axisSettings> standaloneSettings() {
  auto settings = std::make_unique<coordsys::axisSettings>();
  settings->tickUnit = 0.2;
  settings->minorTickUnit = 0.1;
  return settings;
}

}  // namespace

coordAxis::coordAxis() : coordAxis(-1, 1) {}

coordAxis::coordAxis(double minValue, double maxValue) : own_(standaloneSettings()), settings_(own_.get()) {
  if (!setRange(minValue, maxValue)) setRange(-1, 1);
}

coordAxis::coordAxis(coordsys::axisSettings& settings) : settings_(&settings) {}

bool coordAxis::setRange(double minValue, double maxValue) {
  // An infinite end has no decade to start the units from, and its tick runs
  // would never end.
  if (!(minValue < maxValue) || !std::isfinite(minValue) || !std::isfinite(maxValue)) return false;
  // The decade of the units must be a normal number for any tick count.
  const double range = maxValue - minValue;
  if (!std::isfinite(range) || range / maxTicksLimit < std::numeric_limits<double>::min()) return false;
  min = minValue;
  max = maxValue;
  autoTickUnit(2);
  autoTickUnit(1);
  return true;
}

bool coordAxis::setTickUnit(double u) {
  if (!coordsys::isValidTickUnit(u)) return false;
  tickUnit = u;
  autoScale = false;
  return true;
}

bool coordAxis::setMinorTickUnit(double u) {
  if (!coordsys::isValidTickUnit(u)) return false;
  minorTickUnit = u;
  minorAutoScale = false;
  return true;
}

bool coordAxis::setMaxTicks(int n) {
  if (!coordsys::isValidMaxTicks(n)) return false;
  maxTicks = n;
  return true;
}

bool coordAxis::setMaxMinorTicks(int n) {
  if (!coordsys::isValidMaxMinorTicks(n)) return false;
  maxMinorTicks = n;
  return true;
}

double coordAxis::autoTickUnit(int kind) {
  const double range = max - min;
  // Fields written directly can leave no decade to start from; keep the units.
  const double ideal = range / maxTicks;
  if (!std::isfinite(ideal) || !(ideal >= std::numeric_limits<double>::min())) return 0;
  const int e = static_cast<int>(std::floor(std::log10(ideal)));
  const double u0 = e < 0 ? 1 / std::pow(10.0, -e) : std::pow(10.0, e);
  double m = u0;
  if (minorAutoScale) {
    while (range > 5 * maxTicks * m) m = nextUnit(m);
    minorTickUnit = m;
    if (kind == 2) return m;
  }
  if (!autoScale) return 0;
  double u = u0;
  while (range > maxTicks * u) u = nextUnit(u);
  // A major tick must not fall between two minor ones.
  if (minorAutoScale && std::fabs(u - 2.5 * m) < 1e-9) u *= 2;
  tickUnit = u;
  return u;
}

int coordAxis::tickPositions(std::vector<double>& out, int kind) const {
  out.clear();
  const double u = kind == 1 ? tickUnit : minorTickUnit;
  if ((max - min) / u > tickCountLimit) return 0;
  if (min <= 0 && 0 <= max) out.push_back(0);
  const double up = min <= 0 ? u : std::floor(min / u + 0.5) * u;
  for (int k = 0;; ++k) {
    const double v = up + k * u;
    if (v > max) break;
    out.push_back(v);
  }
  const double down = max >= 0 ? -u : std::ceil(max / u - 0.5) * u;
  for (int k = 0;; ++k) {
    const double v = down - k * u;
    if (v < min) break;
    out.push_back(v);
  }
  return static_cast<int>(out.size());
}
