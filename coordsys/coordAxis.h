#pragma once

// The scale of one axis: visible range, caption, what is drawn, and the major
// and minor tick units, fixed or chosen from 1, 2, 5 times a power of ten.
// All values are axis units (under trig scale the window divides by pi first).

#include <vector>

#include <wx/string.h>

#include "coordsys/settingLimits.h"

class coordAxis {
 public:
  static constexpr int maxTicksLimit = coordsys::maxTicksLimit;
  // A fixed unit tiny against the range would list more ticks than any
  // drawing can show; such a list comes back empty instead.
  static constexpr double tickCountLimit = 10000;

  coordAxis();
  coordAxis(double minValue, double maxValue);

  // Refuses anything but finite min < max; recomputes the automatic units.
  bool setRange(double minValue, double maxValue);
  bool setMin(double v) { return setRange(v, max); }
  bool setMax(double v) { return setRange(min, v); }
  bool setTickUnit(double u);
  bool setMinorTickUnit(double u);
  bool setMaxTicks(int n);
  bool setMaxMinorTicks(int n);

  void getRange(double& minValue, double& maxValue) const {
    minValue = min;
    maxValue = max;
  }
  double getTickUnit() const { return tickUnit; }
  double getMinorTickUnit() const { return minorTickUnit; }
  int getMaxTicks() const { return maxTicks; }
  int getMaxMinorTicks() const { return maxMinorTicks; }

  // kind 2 minor, 1 major; stores and returns the unit computed last, or 0
  // when the major unit is fixed.
  double autoTickUnit(int kind);
  // Tick values of the current range, major for kind 1, minor otherwise:
  // 0 first when in range, then upwards, then downwards.
  int tickPositions(std::vector<double>& out, int kind) const;

  bool autoScale;
  bool minorAutoScale;
  wxString label;
  bool showTicks;
  bool showMinorTicks;
  bool showTickLabels;
  bool visible;
  double min;
  double max;
  int maxTicks;
  int maxMinorTicks;
  double tickUnit;
  double minorTickUnit;
};
