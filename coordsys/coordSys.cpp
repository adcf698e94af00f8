#include "coordsys/coordSys.h"

#include "coordsys/labelPositions.h"
#include "coordsys/rangeClamp.h"
#include "coordsys/trigScale.h"

coordSys::coordSys(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                   const wxString& name) {
  setGridSettings(gridSettings{});
  // The visible range starts as the stored one, until the first updateView.
  xAxis->setRange(xmin, xmax);
  yAxis->setRange(ymin, ymax);
  Create(parent, id, pos, size, style, name);
  SetBackgroundColour(*wxWHITE);
}

void coordSys::setXmin(double v) { xmin = clampRangeEnd(v, xmax, rangeEnd::lower, xmin); }
void coordSys::setXmax(double v) { xmax = clampRangeEnd(v, xmin, rangeEnd::upper, xmax); }
void coordSys::setYmin(double v) { ymin = clampRangeEnd(v, ymax, rangeEnd::lower, ymin); }
void coordSys::setYmax(double v) { ymax = clampRangeEnd(v, ymin, rangeEnd::upper, ymax); }
void coordSys::setXRange(double lower, double upper) { clampRangePair(xmin, xmax, lower, upper); }
void coordSys::setYRange(double lower, double upper) { clampRangePair(ymin, ymax, lower, upper); }

double coordSys::getVisibleXmin() const { return xAxis->min * coordsys::trigScaleFactor(xTrigScale); }
double coordSys::getVisibleXmax() const { return xAxis->max * coordsys::trigScaleFactor(xTrigScale); }
double coordSys::getVisibleYmin() const { return yAxis->min * coordsys::trigScaleFactor(yTrigScale); }
double coordSys::getVisibleYmax() const { return yAxis->max * coordsys::trigScaleFactor(yTrigScale); }

void coordSys::setAxesStyle(int style) {
  xAxis->visible = (style & 1) != 0;
  yAxis->visible = (style & 2) != 0;
}

int coordSys::getAxesStyle() const { return (xAxis->visible ? 1 : 0) + (yAxis->visible ? 2 : 0); }

bool coordSys::setFontSize(int size) {
  if (!coordsys::isValidFontSize(size)) return false;
  fontSize = size;
  return true;
}

wxSize coordSys::getDrawSize() const { return drawSize == wxDefaultSize ? GetClientSize() : drawSize; }

void coordSys::getDrawSize(int* width, int* height) const {
  const wxSize size = getDrawSize();
  *width = size.x;
  *height = size.y;
}

namespace {

bool storePosition(std::optional<int> position, int& member) {
  if (!position) return false;
  member = *position;
  return true;
}

}  // namespace

bool coordSys::setXTickLabelPosition(int flags) {
  return storePosition(xTickLabelPositionFor(flags), xTickLabelPosition);
}

bool coordSys::setYTickLabelPosition(int flags) {
  return storePosition(yTickLabelPositionFor(flags), yTickLabelPosition);
}

// A refused caption position leaves the old one whole; storing the vertical
// part alone would leave a position with no side.
bool coordSys::setXAxisLabelPosition(int flags) { return storePosition(captionPositionFor(flags), xAxisLabelPosition); }

bool coordSys::setYAxisLabelPosition(int flags) { return storePosition(captionPositionFor(flags), yAxisLabelPosition); }

void coordSys::setCustomXTickLabels(const std::vector<wxString>& labels) {
  customXTickLabels = labels;
  customXTickLabelsOn = true;
}

void coordSys::clearCustomXTickLabels() {
  customXTickLabels.clear();
  customXTickLabelsOn = false;
}

void coordSys::setCustomYTickLabels(const std::vector<wxString>& labels) {
  customYTickLabels = labels;
  customYTickLabelsOn = true;
}

void coordSys::clearCustomYTickLabels() {
  customYTickLabels.clear();
  customYTickLabelsOn = false;
}

int coordSys::findDataSet(int id) const {
  for (std::size_t i = 0; i < dataSets.size(); ++i) {
    if (dataSets[i].id == id) return static_cast<int>(i);
  }
  return -1;
}

dataSet* coordSys::getDataSet(int id) {
  const int index = findDataSet(id);
  return index < 0 ? nullptr : &dataSets[static_cast<std::size_t>(index)];
}
