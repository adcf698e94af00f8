/*
 * Works out the ranges the two axes finally show from the stored settings. updateView orders the
 * typed ends and may pull in the axis crossing. With pixels available, it widens the range by
 * label margins through includeAxes and may then equalise the scales. includeAxes and getMargins
 * read the live axes, because tick labels and the transform come from them. So the axes are set to
 * each candidate range before it is measured, and to the final range at the end. Margins start as
 * pixels in getMarginPixels and become axis units in getMargins.
 */
#include "coordsys/viewMapping.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "coordsys/axisLayout.h"
#include "coordsys/labelPositions.h"
#include "coordsys/tickLabels.h"
#include "coordsys/trigScale.h"

namespace coordsys {
namespace {

// A range with reversed or equal ends cannot be shown; rather than keep a
// stale view, the ends are ordered and equal ends are pulled apart.
void orderRange(double& lo, double& hi) {
  if (lo > hi) std::swap(lo, hi);
  if (lo == hi) {
    // The gap is relative for large ends and at least 1e-9 for small ones. For example, lo = hi =
    // 1e6 gives d = 1e-6, while lo = hi = 5 gives d = 1e-9.
    const double d = std::max(1e-9, std::fabs(lo) * 1e-12);
    lo -= d;
    hi += d;
  }
}

bool inClosedRange(double v, double lo, double hi) { return lo <= v && v <= hi; }

// Adds the room that the labels of one axis take across it to the margins on
// its two sides, 5 pixels more on a side that holds both.
void addLabelRoom(const axisSettings& axis, const axisLayout& layout, int tickRoom, int captionRoom, int& before,
                  int& after) {
  // Picks, by reference, whichever margin the layout puts the given label position on, so each
  // room is added to that side.
  const auto side = [&](int position) -> int& { return has(position, layout.before) ? before : after; };
  side(axis.tickLabelPosition) += tickRoom;
  side(axis.labelPosition) += captionRoom;
  if (has(axis.tickLabelPosition, layout.before) && has(axis.labelPosition, layout.before)) before += 5;
  if (has(axis.tickLabelPosition, layout.after) && has(axis.labelPosition, layout.after)) after += 5;
}

// Widening a range by a margin shrinks the scale; the factor makes the margin
// cover its pixels after the widening. It only exists while the area is
// larger than the margin.
double wideningFactor(int extent, int margin) {
  // For example, an extent of 400 with a margin of 40 gives about 1.11. Forty pixels measured at
  // the old scale cover only 36 once the range is 1.11 times wider, so the margin is scaled up to
  // match.
  return extent > margin ? static_cast<double>(extent) / (extent - margin) : 1.0;
}

}  // namespace

viewMapping::viewMapping(const gridSettings& settings_, coordAxis& xAxis_, coordAxis& yAxis_, wxSize drawSize_,
                         const textMeasurer& measurer_, labelFonts fonts_)
    : settings(settings_),
      xAxis(xAxis_),
      yAxis(yAxis_),
      drawSize(drawSize_),
      measurer(measurer_),
      fonts(std::move(fonts_)) {}

void viewMapping::updateView() {
  // Kept so that a range the axes refuse can fall back to what was shown before.
  const double oldXmin = xAxis.min, oldXmax = xAxis.max;
  const double oldYmin = yAxis.min, oldYmax = yAxis.max;

  double xlo = settings.x.min, xhi = settings.x.max;
  double ylo = settings.y.min, yhi = settings.y.max;
  orderRange(xlo, xhi);
  orderRange(ylo, yhi);

  const double ax = settings.axisIntersection.x;
  const double ay = settings.axisIntersection.y;
  // Each end moves only as far as the crossing, so a crossing already inside the range leaves it
  // unchanged.
  if (settings.originAlwaysViewable) {
    if (xlo > ax) xlo = ax;
    if (ax > xhi) xhi = ax;
    if (ylo > ay) ylo = ay;
    if (ay > yhi) yhi = ay;
  }

  // Label room and scale ratios need pixels; an empty area shows the range as it is.
  if (drawSize.x > 0 && drawSize.y > 0) {
    // Passing both directions lets includeAxes itself choose which directions need room, unless
    // the origin is always kept in view.
    includeAxes(xlo, xhi, ylo, yhi, 3);
    if (settings.equalScaling) {
      applyEqualScaling(xlo, xhi, ylo, yhi);
      // Equal scaling changes the scale and therefore the margins. The label room is measured
      // again, but only for directions whose crossing still lies inside the range. The scales are
      // then evened out once more, since the new room unbalances them.
      if (settings.axesAlwaysViewable && !settings.originAlwaysViewable) {
        const bool xIn = inClosedRange(ax, xlo, xhi);
        const bool yIn = inClosedRange(ay, ylo, yhi);
        if (xIn || yIn) {
          includeAxes(xlo, xhi, ylo, yhi, (xIn ? 1 : 0) | (yIn ? 2 : 0));
        }
        applyEqualScaling(xlo, xhi, ylo, yhi);
      }
    }
  }

  // A range that cannot be shown (an infinite end) keeps the last visible one.
  if (!xAxis.setRange(xlo, xhi)) xAxis.setRange(oldXmin, oldXmax);
  if (!yAxis.setRange(ylo, yhi)) yAxis.setRange(oldYmin, oldYmax);
}

void viewMapping::includeAxes(double& xlo, double& xhi, double& ylo, double& yhi, int which) {
  // The margins measure tick labels taken from the axes and convert pixels through their ranges.
  // Both axes must hold the candidate range first, and this call changes them.
  xAxis.setRange(xlo, xhi);
  yAxis.setRange(ylo, yhi);
  double left, right, top, bottom;
  getMargins(left, right, top, bottom, true);
  const double ax = settings.axisIntersection.x;
  const double ay = settings.axisIntersection.y;
  // Only a direction whose near end lies within one margin of the crossing gets room. For example,
  // with ax = 0 and left = 0.5, xlo = -0.2 lies in [-0.5, 0] and becomes -0.5, while xlo = -3 is
  // left alone.
  if (which == 3 && !settings.originAlwaysViewable) {
    which = 0;
    if (inClosedRange(xlo, ax - left, ax) || inClosedRange(xhi, ax, ax + right)) which |= 1;
    if (inClosedRange(ylo, ay - bottom, ay) || inClosedRange(yhi, ay, ay + top)) which |= 2;
  }
  if (which & 1) {
    // Either end only ever moves outwards, to a margin's distance beyond the crossing.
    if (xlo >= ax - left) xlo = ax - left;
    if (ax + right >= xhi) xhi = ax + right;
  }
  if (which & 2) {
    if (ylo >= ay - bottom) ylo = ay - bottom;
    if (ay + top >= yhi) yhi = ay + top;
  }
}

void viewMapping::getMarginPixels(int& left, int& right, int& top, int& bottom) const {
  // A fixed border on each side; the label room is added on top of it.
  left = 20;
  right = 20;
  top = 15;
  bottom = 15;
  // Y tick labels sit beside their axis, so their width goes into the left or right margin. X
  // labels take height at the top or bottom.
  const int tickWidth = getYTickLabelExtent().x;
  const int tickHeight = getXTickLabelExtent().y;
  const int captionWidth = getYAxisLabelExtent().x;
  const int captionHeight = getXAxisLabelExtent().y;

  addLabelRoom(settings.y, layoutOf(axisSide::y), tickWidth, captionWidth, left, right);
  addLabelRoom(settings.x, layoutOf(axisSide::x), tickHeight, captionHeight, top, bottom);
}

void viewMapping::getMargins(double& left, double& right, double& top, double& bottom, bool forWidening) const {
  int l, r, t, b;
  getMarginPixels(l, r, t, b);
  const viewTransform view = transform();
  left = view.toWorldLengthX(l);
  right = view.toWorldLengthX(r);
  top = view.toWorldLengthY(t);
  bottom = view.toWorldLengthY(b);
  // Used when a range is about to be widened by these margins, so that they still cover their
  // pixels at the new scale.
  if (forWidening) {
    left *= wideningFactor(drawSize.x, l);
    right *= wideningFactor(drawSize.x, r);
    top *= wideningFactor(drawSize.y, t);
    bottom *= wideningFactor(drawSize.y, b);
  }
  // The transform works in world units, while ranges are stored in axis units. A trig axis divides
  // by pi to get back to axis units.
  left /= coordsys::trigScaleFactor(settings.x.trigScale);
  right /= coordsys::trigScaleFactor(settings.x.trigScale);
  top /= coordsys::trigScaleFactor(settings.y.trigScale);
  bottom /= coordsys::trigScaleFactor(settings.y.trigScale);
}

void applyEqualScaling(double& xlo, double& xhi, double& ylo, double& yhi, wxSize drawSize, bool xTrigScale,
                       bool yTrigScale) {
  // Without pixels in both directions there is no ratio to match.
  if (drawSize.x <= 0 || drawSize.y <= 0) return;
  // For example, an 800 by 400 area gives a = 2. Spans of 10 and 10 take the else branch: d = (20
  // - 10) / 2 = 5 on each side of x, so the x span becomes 20. That gives 20/800 = 10/400 units
  // per pixel on both axes.
  const double a = static_cast<double>(drawSize.x) / drawSize.y;
  const double ex = (xhi - xlo) * coordsys::trigScaleFactor(xTrigScale);
  const double ey = (yhi - ylo) * coordsys::trigScaleFactor(yTrigScale);
  if (ex / ey > a) {
    double d = (ex / a - ey) * 0.5;
    // The gap is computed in world units and converted back to the axis units of the widened
    // direction.
    d /= coordsys::trigScaleFactor(yTrigScale);
    ylo -= d;
    yhi += d;
  } else {
    double d = (a * ey - ex) * 0.5;
    d /= coordsys::trigScaleFactor(xTrigScale);
    xlo -= d;
    xhi += d;
  }
}

wxPoint viewMapping::getAxisCrossingPixel() const {
  const viewTransform view = transform();
  // The crossing is stored in axis units; the trig factor turns it into world units for the
  // transform.
  const double ax = settings.axisIntersection.x * coordsys::trigScaleFactor(settings.x.trigScale);
  const double ay = settings.axisIntersection.y * coordsys::trigScaleFactor(settings.y.trigScale);
  wxPoint p(view.toPixelX(ax), view.toPixelY(ay));
  // Coordinates equal to the width or height still count as inside here.
  const bool outsideX = p.x < 0 || p.x > drawSize.x;
  const bool outsideY = p.y < 0 || p.y > drawSize.y;
  // The margins measure every label: only a crossing outside the area needs them.
  if (settings.axesAlwaysViewable && !settings.originAlwaysViewable && (outsideX || outsideY)) {
    int l, r, t, b;
    getMarginPixels(l, r, t, b);
    // An axis whose crossing is out of view is drawn along the inner edge of the bottom or left
    // margin, whichever side it fell out on.
    if (outsideY) p.y = drawSize.y - b;
    if (outsideX) p.x = l;
  }
  return p;
}

wxSize viewMapping::getYTickLabelExtent() const {
  return tickLabelExtent(yAxis, settings.y, settings.x.visible);
}

wxSize viewMapping::getXTickLabelExtent() const {
  return tickLabelExtent(xAxis, settings.x, settings.y.visible);
}

wxSize viewMapping::tickLabelExtent(const coordAxis& axis, const axisSettings& axisSettings,
                                    bool otherAxisVisible) const {
  // Width and height are maxima taken separately, so they may come from different labels.
  wxSize widest(0, 0);
  const auto measure = [&](const wxString& text) {
    const wxSize size = measurer.textExtent(text, fonts.tick);
    widest.x = std::max(widest.x, size.x);
    widest.y = std::max(widest.y, size.y);
  };
  if (axisSettings.customTickLabelsOn) {
    // Custom labels replace the numeric ones entirely, so the ticks are not consulted at all.
    for (const wxString& text : axisSettings.customTickLabels) measure(text);
    return widest;
  }
  std::vector<double> ticks;
  axis.tickPositions(ticks, 1);
  for (double value : ticks) {
    const wxString text = tickNumberText(value);
    if (text == "0" && !otherAxisVisible) continue;
    measure(axisSettings.trigScale ? trigLabelText(text) : text);
  }
  return widest;
}

}  // namespace coordsys
