#include "coordsys/coordSys.h"

#include "coordsys/labelPositions.h"
#include "coordsys/rangeClamp.h"
#include "coordsys/trigScale.h"

coordSys::coordSys(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                   const wxString& name)
    : wxWindow(),
      axisIntersection{0, 0},
      traceRun(),
      tracePoint(),
      tracePointSpacing(1.0),
      zoomHistory(),
      savedZoomHistory(),
      lastZoomView{0, 0, 0, 0},
      defaultView{0, 0, 0, 0},
      zoomBoxStart(0, 0),
      zoomBoxSize(0, 0),
      tracedDataSetId(0) {
  Create(parent, id, pos, size, style, name);

  xAxis = new coordAxis;
  yAxis = new coordAxis;
  xmin = -5;
  xmax = 5;
  xAxis->setRange(xmin, xmax);
  xAxis->label = "x";
  ymin = -5;
  ymax = 5;
  fontSize = 12;
  yAxis->setRange(ymin, ymax);
  yAxis->label = "y";

  gridStyle = 3;
  xTickLabelPosition = 1;
  yTickLabelPosition = 4;
  xAxisLabelPosition = 10;
  yAxisLabelPosition = 10;
  logicalFunction = wxAND;
  zoomKeysDisabled = false;
  xTrigScale = false;
  yTrigScale = false;
  equalScaling = false;
  originAlwaysViewable = false;
  axesAlwaysViewable = true;
  customXTickLabelsOn = false;
  customYTickLabelsOn = false;
  doubleBuffered = true;
  drawSize = wxDefaultSize;

  traceTimer = new wxTimer(this, 1);
  zoomBoxDC = new wxMemoryDC;

  defaultView = viewRect{-5, 5, -5, 5};
  zoomBoxBitmap = nullptr;
  lastDataSetId = 0;
  lastMarkedPointId = 0;
  zoomBoxDragging = false;
  zoomBoxMode = false;
  traceInterval = 50;
  traceMode = 0;
  drawingTime = 2000;

  SetBackgroundColour(*wxWHITE);
}

coordSys::~coordSys() {
  delete traceTimer;
  delete xAxis;
  delete yAxis;
  delete zoomBoxDC;
  delete zoomBoxBitmap;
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
  if (size < 1 || size > maxFontSize) return false;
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
