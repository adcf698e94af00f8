// Every change of view that coordSys makes on its own account ends in
// setView: the zoom box, zooming about a point, the zoom history, the default
// view and fitting the view to the data.

#include <wx/dcclient.h>

#include "coordsys/coordSys.h"
#include "coordsys/rangeClamp.h"
#include "coordsys/trigScale.h"
#include "coordsys/zoomHistoryRule.h"

// Taking focus sends the window's keyboard input to this window while the box is chosen.
void coordSys::startZoomBox() {
  zoomBoxMode = true;
  SetFocus();
  SetCursor(wxCursor(wxCURSOR_MAGNIFIER));
}

void coordSys::cancelZoomBox() {
  zoomBoxMode = false;
  zoomBoxDragging = false;
  SetCursor(wxNullCursor);
}

// Gives world coordinates: grid_ holds each range divided by its axis's trigScaleFactor, setView
// divides, and this multiplies back.
viewRect coordSys::getView() const {
  const double xs = coordsys::trigScaleFactor(xTrigScale);
  const double ys = coordsys::trigScaleFactor(yTrigScale);
  return {grid_.x.min * xs, grid_.x.max * xs, grid_.y.min * ys, grid_.y.max * ys};
}

void coordSys::setView(double newXmin, double newXmax, double newYmin, double newYmax) {
  const viewRect next{newXmin, newXmax, newYmin, newYmax};
  // Any zoom box in progress is dropped first, whichever path led here.
  cancelZoomBox();
  // A trace draws over the view it began in; its positions mean nothing in
  // another one, and the owner re-samples its curves for the new view.
  stopTraceForViewChange();
  // Runs before grid_ changes, so getView still gives the old view for the history rule to compare
  // with next.
  applyZoomHistoryRule(zoomHistory, getView(), next);
  // Listeners get the requested rectangle before clamping, which may differ from the range that
  // grid_ ends up holding.
  sendZoomEvent(next);
  // Both ends of an axis are measured against each other's new value.
  const double xs = coordsys::trigScaleFactor(xTrigScale);
  const double ys = coordsys::trigScaleFactor(yTrigScale);
  coordsys::clampRangePair(grid_.x.min, grid_.x.max, newXmin / xs, newXmax / xs);
  coordsys::clampRangePair(grid_.y.min, grid_.y.max, newYmin / ys, newYmax / ys);
  updateView();
  sendViewChangedEvent(-1);
  Refresh();
}

// Keeps the middle half of each axis: x from 0 to 8 gives qx = 2, and the new view runs from 2 to
// 6.
void coordSys::zoomIn() {
  const viewRect v = getView();
  const double qx = (v.xmax - v.xmin) / 4;
  const double qy = (v.ymax - v.ymin) / 4;
  setView(v.xmin + qx, v.xmax - qx, v.ymin + qy, v.ymax - qy);
}

// Half the current width, centred on the point: x from 0 to 8 zoomed at x = 1 gives -1 to 3.
void coordSys::zoomInAt(double x, double y) {
  const viewRect v = getView();
  const double qx = (v.xmax - v.xmin) / 4;
  const double qy = (v.ymax - v.ymin) / 4;
  setView(x - qx, x + qx, y - qy, y + qy);
}

// With zoom history this steps back instead of widening; otherwise each axis doubles about its
// centre, so 2 to 6 gives hx = 2 and a view of 0 to 8.
void coordSys::zoomOut() {
  if (hasZoomHistory()) {
    popView();
    return;
  }
  const viewRect v = getView();
  const double hx = (v.xmax - v.xmin) / 2;
  const double hy = (v.ymax - v.ymin) / 2;
  setView(v.xmin - hx, v.xmax + hx, v.ymin - hy, v.ymax + hy);
}

// Twice the current width, centred on the point: width 4 at x = 1 gives -3 to 5.
void coordSys::zoomOutAt(double x, double y) {
  const viewRect v = getView();
  const double w = v.xmax - v.xmin;
  const double h = v.ymax - v.ymin;
  setView(x - w, x + w, y - h, y + h);
}

// History is cleared after setView, so the step the history rule may have added is dropped as
// well.
void coordSys::defaultZoom() {
  setView(defaultView);
  clearZoomHistory();
}

// Only stores the rectangle; the view changes when defaultZoom or a fallback uses it.
void coordSys::setDefaultView(double newXmin, double newXmax, double newYmin, double newYmax) {
  defaultView = viewRect{newXmin, newXmax, newYmin, newYmax};
}

// setView runs the history rule, which may change the list, so it is checked again before the last
// entry is removed.
void coordSys::popView() {
  if (zoomHistory.empty()) return;
  setView(zoomHistory.back());
  if (!zoomHistory.empty()) zoomHistory.pop_back();
}

// The saved list is moved into zoomHistory and then emptied, so a second call with nothing saved
// goes to the default view.
void coordSys::restoreZoomHistory() {
  clearZoomHistory();
  if (savedZoomHistory.empty()) {
    defaultZoom();
    return;
  }
  zoomHistory = savedZoomHistory;
  savedZoomHistory.clear();
  setView(zoomHistory.back());
}

// Top and bottom pixels are converted with the y scale, left and right with the x scale. Top
// raises ymax and bottom lowers ymin, so the rectangle grows outward on each side.
viewRect coordSys::growViewByPixels(const viewRect& view, int top, int bottom, int left, int right) {
  // The scale of `view` as updateView would make it, worked out on copies of
  // the axes: the window keeps showing what it shows.
  coordsys::gridSettings at = grid_;
  coordAxis x(at.x);
  coordAxis y(at.y);
  x.setRange(xAxis->min, xAxis->max);
  y.setRange(yAxis->min, yAxis->max);
  const double xs = coordsys::trigScaleFactor(xTrigScale);
  const double ys = coordsys::trigScaleFactor(yTrigScale);
  coordsys::clampRangePair(at.x.min, at.x.max, view.xmin / xs, view.xmax / xs);
  coordsys::clampRangePair(at.y.min, at.y.max, view.ymin / ys, view.ymax / ys);
  wxClientDC dc(this);
  const coordsys::dcTextMeasurer measurer(dc);
  coordsys::viewMapping mapping(at, x, y, getDrawSize(), measurer, {tickLabelFont(), captionFont()});
  mapping.updateView();
  const coordsys::viewTransform scale = mapping.transform();
  viewRect r = view;
  r.ymax += scale.toWorldLengthY(top);
  r.ymin -= scale.toWorldLengthY(bottom);
  r.xmin -= scale.toWorldLengthX(left);
  r.xmax += scale.toWorldLengthX(right);
  return r;
}

// With no data sets this gives the current view. With id -1 it joins the bounds of every non-empty
// set, and bars follows the type of the last such set. An empty or unknown set gives defaultView.
// These early returns skip the pixel margins.
viewRect coordSys::getDataBounds(int id, int top, int bottom, int left, int right, int axisRoom) {
  if (getDataSetCount() == 0) return getView();
  viewRect b{};
  bool bars = false;
  if (id == -1) {
    bool any = false;
    for (const dataSet& set : dataSets) {
      if (set.runs.empty()) continue;
      const viewRect box = set.getBounds();
      if (!any) {
        b = box;
      } else {
        b.xmin = std::min(b.xmin, box.xmin);
        b.xmax = std::max(b.xmax, box.xmax);
        b.ymin = std::min(b.ymin, box.ymin);
        b.ymax = std::max(b.ymax, box.ymax);
      }
      any = true;
      bars = set.type == coordsys::code(coordsys::dataSetType::bars);
    }
    if (!any) return defaultView;
  } else {
    const dataSet* set = getDataSet(id);
    if (!set || set->runs.empty()) return defaultView;
    b = set->getBounds();
    bars = set->type == coordsys::code(coordsys::dataSetType::bars);
  }
  wxClientDC dc(this);
  int l = 0, r = 0, t = 0, btm = 0;
  getMarginPixels(dc, l, r, t, btm);
  // When the axes must show but the origin need not, and the data leaves out 0 on an axis, room is
  // added for that axis: its margin pixels plus 20. Bars, or axisRoom 2 or 3, give left room;
  // axisRoom 1 or 3 gives bottom room.
  if (axesAlwaysViewable && !originAlwaysViewable) {
    if ((bars || axisRoom == 2 || axisRoom == 3) && (b.xmin > 0 || b.xmax < 0)) left += l + 20;
    if ((axisRoom == 1 || axisRoom == 3) && (b.ymin > 0 || b.ymax < 0)) bottom += btm + 20;
  }
  return growViewByPixels(b, top, bottom, left, right);
}

// Returns false only when the grown bounds equal the whole current view. Bit 1 of fitFlags fits y
// and bit 2 fits x; with neither bit set, setView still runs on the unchanged view and the result
// is true.
bool coordSys::zoomToData(int id, int top, int bottom, int left, int right, unsigned fitFlags, int axisRoom) {
  const viewRect b = getDataBounds(id, top, bottom, left, right, axisRoom);
  viewRect u = getView();
  if (b == u) return false;
  if (fitFlags & 1U) {
    u.ymin = b.ymin;
    u.ymax = b.ymax;
  }
  if (fitFlags & 2U) {
    u.xmin = b.xmin;
    u.xmax = b.xmax;
  }
  setView(u);
  return true;
}
