#pragma once

// The settings of a coordSys window as the gridProperties XML document.

#include <string>
#include <vector>

// Every setting the document holds, in plain values; texts are UTF-8.
struct gridSettings {
  double xmin = -5;
  double xmax = 5;
  double ymin = -5;
  double ymax = 5;
  bool xTrigScale = false;
  bool yTrigScale = false;
  int xMaxTicks = 10;
  int yMaxTicks = 10;
  int xMaxMinorTicks = 0;
  int yMaxMinorTicks = 0;
  double xTickUnit = 1;
  double yTickUnit = 1;
  double xMinorTickUnit = 0;
  double yMinorTickUnit = 0;
  bool xAutoScale = true;
  bool yAutoScale = true;
  bool xMinorAutoScale = true;
  bool yMinorAutoScale = true;
  bool xShowTicks = true;
  bool yShowTicks = true;
  bool xShowMinorTicks = true;
  bool yShowMinorTicks = true;
  bool xShowTickLabels = true;
  bool yShowTickLabels = true;
  bool customXTickLabelsOn = false;
  bool customYTickLabelsOn = false;
  std::vector<std::string> customXTickLabels;
  std::vector<std::string> customYTickLabels;
  std::string xAxisLabel = "x";
  std::string yAxisLabel = "y";
  double intersectionX = 0;
  double intersectionY = 0;
  int gridStyle = 3;
  int axesStyle = 3;
  bool equalScaling = false;
  bool originAlwaysViewable = false;
  bool axesAlwaysViewable = true;
  int xTickLabelPosition = 1;
  int yTickLabelPosition = 4;
  int xAxisLabelPosition = 10;
  int yAxisLabelPosition = 10;
  int fontSize = 12;
  int drawingTime = 2000;
  bool setDefaultZoom = false;
};

// The whole document, lines ended by a line feed. Numbers are written so
// that they read back exactly. A list of custom tick labels that is off is
// written empty; one that is on but empty is written as one empty entry, so
// that reading tells the two apart.
std::string writeGridText(const gridSettings& settings);

// A text as element content: markup characters, control characters and blanks
// at either end as references, so that reading gives back the same text.
// What no XML document can hold is left out: control characters other than
// tab, line feed and carriage return, and bytes that are not UTF-8 of a
// character XML allows.
std::string escapeGridText(const std::string& text);
