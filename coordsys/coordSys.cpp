/*
 * Keeps the stored grid settings in grid_ alongside the x and y axis scales. Range setters change
 * only the stored ranges, through the clamp helpers. Position setters store flags only when the
 * translators accept them. The visible getters scale each axis's range by its trig factor. Data
 * sets are looked up by id with a linear search. The constructor copies the stored ranges into
 * both axes before the window is created.
 */
#include "coordsys/coordSys.h"

#include "coordsys/labelPositions.h"
#include "coordsys/rangeClamp.h"
#include "coordsys/trigScale.h"

coordSys::coordSys(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                   const wxString& name) {
  // The visible range starts as the stored one, until the first updateView.
  xAxis->setRange(grid_.x.min, grid_.x.max);
  yAxis->setRange(grid_.y.min, grid_.y.max);
  Create(parent, id, pos, size, style, name);
  SetBackgroundColour(*wxWHITE);
}

namespace {

void setLower(coordsys::axisSettings& axis, double v) {
  // The new lower end is clamped against the stored upper end, and the current min is also passed
  // to clampRangeEnd.
  axis.min = coordsys::clampRangeEnd(v, axis.max, coordsys::rangeEnd::lower, axis.min);
}
void setUpper(coordsys::axisSettings& axis, double v) {
  axis.max = coordsys::clampRangeEnd(v, axis.min, coordsys::rangeEnd::upper, axis.max);
}

}  // namespace

// These setters write grid_ only; the axes' visible range keeps its old value until the next
// updateView.
void coordSys::setXmin(double v) { setLower(grid_.x, v); }
void coordSys::setXmax(double v) { setUpper(grid_.x, v); }
void coordSys::setYmin(double v) { setLower(grid_.y, v); }
void coordSys::setYmax(double v) { setUpper(grid_.y, v); }
void coordSys::setXRange(double lower, double upper) {
  // Both ends go through one call, which writes them together into grid_.x.
  coordsys::clampRangePair(grid_.x.min, grid_.x.max, lower, upper);
}
void coordSys::setYRange(double lower, double upper) {
  coordsys::clampRangePair(grid_.y.min, grid_.y.max, lower, upper);
}

// The axis range is in axis units, so it is multiplied by the trig factor; for example, an axis
// max of 2 with a factor of pi gives about 6.283.
double coordSys::getVisibleXmin() const { return xAxis->min * coordsys::trigScaleFactor(xTrigScale); }
double coordSys::getVisibleXmax() const { return xAxis->max * coordsys::trigScaleFactor(xTrigScale); }
double coordSys::getVisibleYmin() const { return yAxis->min * coordsys::trigScaleFactor(yTrigScale); }
double coordSys::getVisibleYmax() const { return yAxis->max * coordsys::trigScaleFactor(yTrigScale); }

void coordSys::setAxesStyle(int style) { grid_.setAxesStyle(style); }

int coordSys::getAxesStyle() const { return grid_.axesStyle(); }

bool coordSys::setFontSize(int size) {
  if (!coordsys::isValidFontSize(size)) return false;
  grid_.fontSize = size;
  return true;
}

// A drawSize equal to wxDefaultSize means none has been set, so the client size is used instead.
wxSize coordSys::getDrawSize() const { return drawSize == wxDefaultSize ? GetClientSize() : drawSize; }

void coordSys::getDrawSize(int* width, int* height) const {
  const wxSize size = getDrawSize();
  *width = size.x;
  *height = size.y;
}

namespace {

// An empty optional means the flags were refused; the member then keeps its old value and false is
// returned.
bool storePosition(std::optional<int> position, int& member) {
  if (!position) return false;
  member = *position;
  return true;
}

}  // namespace

// xTickLabelPositionFor either translates the flags or returns nothing.
bool coordSys::setXTickLabelPosition(int flags) {
  return storePosition(coordsys::xTickLabelPositionFor(flags), grid_.x.tickLabelPosition);
}

bool coordSys::setYTickLabelPosition(int flags) {
  return storePosition(coordsys::yTickLabelPositionFor(flags), grid_.y.tickLabelPosition);
}

// A refused caption position leaves the old one whole; storing the vertical
// part alone would leave a position with no side.
bool coordSys::setXAxisLabelPosition(int flags) { return storePosition(coordsys::captionPositionFor(flags), grid_.x.labelPosition); }

// Both captions go through the same translator, captionPositionFor.
bool coordSys::setYAxisLabelPosition(int flags) { return storePosition(coordsys::captionPositionFor(flags), grid_.y.labelPosition); }

namespace {

void setCustomLabels(coordsys::axisSettings& axis, const std::vector<wxString>& labels) {
  // Setting labels also switches them on, and clearing also switches them off, so the list and the
  // flag change together.
  axis.customTickLabels = labels;
  axis.customTickLabelsOn = true;
}

void clearCustomLabels(coordsys::axisSettings& axis) {
  axis.customTickLabels.clear();
  axis.customTickLabelsOn = false;
}

}  // namespace

void coordSys::setCustomXTickLabels(const std::vector<wxString>& labels) { setCustomLabels(grid_.x, labels); }
void coordSys::clearCustomXTickLabels() { clearCustomLabels(grid_.x); }
void coordSys::setCustomYTickLabels(const std::vector<wxString>& labels) { setCustomLabels(grid_.y, labels); }
void coordSys::clearCustomYTickLabels() { clearCustomLabels(grid_.y); }

// Returns the index of the first set with this id, so among duplicate ids the earliest wins;
// returns -1 when none matches.
int coordSys::findDataSet(int id) const {
  for (std::size_t i = 0; i < dataSets.size(); ++i) {
    if (dataSets[i].id == id) return static_cast<int>(i);
  }
  return -1;
}

dataSet* coordSys::getDataSet(int id) {
  const int index = findDataSet(id);
  // The pointer points into the vector and becomes invalid once dataSets reallocates or the entry
  // is removed.
  return index < 0 ? nullptr : &dataSets[static_cast<std::size_t>(index)];
}
