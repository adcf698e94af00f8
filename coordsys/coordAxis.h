#pragma once

// The scale of one axis: its visible range over the settings of the axis
// (what is drawn, the major and minor tick units, fixed or chosen from 1, 2,
// 5 times a power of ten). All values are axis units (under trig scale the
// window divides by pi first).

#include <memory>
#include <vector>

#include <wx/string.h>

#include "coordsys/gridSettings.h"
#include "coordsys/settingLimits.h"

class coordAxis {
  // Declared first: the settings below are names of its fields.
  std::unique_ptr<coordsys::axisSettings> own_;
  coordsys::axisSettings* settings_;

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

  // The settings of the axis, which the window and its properties read and
  // write directly. autoScale is switched by writing it; it takes effect at
  // the next setRange.
  bool& autoScale = settings_->autoScale;
  bool& minorAutoScale = settings_->minorAutoScale;
  wxString& label = settings_->label;  // the caption
  bool& showTicks = settings_->showTicks;
  bool& showMinorTicks = settings_->showMinorTicks;
  bool& showTickLabels = settings_->showTickLabels;
  bool& visible = settings_->visible;  // the axis line
  // The visible range.
  double min = -1;
  double max = 1;
  int& maxTicks = settings_->maxTicks;
  int& maxMinorTicks = settings_->maxMinorTicks;
  // The units in force: fixed, or computed at the last setRange.
  double& tickUnit = settings_->tickUnit;
  double& minorTickUnit = settings_->minorTickUnit;
};
