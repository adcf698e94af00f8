#pragma once

// The scale of one axis: its visible range over the settings of the axis
// (what is drawn, the major and minor tick units, fixed or chosen from 1, 2,
// 5 times a power of ten). All values are axis units (under trig scale the
// window divides by pi first).

#include <memory>
#include <vector>

#include "coordsys/gridSettings.h"
#include "coordsys/settingLimits.h"

class coordAxis {
 public:
  static constexpr int maxTicksLimit = coordsys::maxTicksLimit;
  // A fixed unit tiny against the range would list more ticks than any
  // drawing can show; such a list comes back empty instead.
  static constexpr double tickCountLimit = 10000;

  // A scale with settings of its own.
  coordAxis();
  coordAxis(double minValue, double maxValue);
  // The scale of settings held elsewhere, which outlive it: the units it
  // works out are the units in force there.
  explicit coordAxis(coordsys::axisSettings& settings);
  coordAxis(const coordAxis&) = delete;
  coordAxis& operator=(const coordAxis&) = delete;

  coordsys::axisSettings& settings() { return *settings_; }
  const coordsys::axisSettings& settings() const { return *settings_; }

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
  double getTickUnit() const { return settings_->tickUnit; }
  double getMinorTickUnit() const { return settings_->minorTickUnit; }
  int getMaxTicks() const { return settings_->maxTicks; }
  int getMaxMinorTicks() const { return settings_->maxMinorTicks; }

  // kind 2 minor, 1 major; stores and returns the unit computed last, or 0
  // when the major unit is fixed.
  double autoTickUnit(int kind);
  // Tick values of the current range, major for kind 1, minor otherwise:
  // 0 first when in range, then upwards, then downwards.
  int tickPositions(std::vector<double>& out, int kind) const;

  // The visible range.
  double min = -1;
  double max = 1;

 private:
  std::unique_ptr<coordsys::axisSettings> own_;
  coordsys::axisSettings* settings_;
};
