// Drawing an angle: its sector or right-angle corner, the equal-angle marker
// and its label, under every other object of the figure.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "figure/figureMarks.h"
#include "figure/geom_angle.h"
#include "figure/geom_line.h"
#include "figure/geometry.h"
#include "figure/labelFormat.h"
#include "figure/labelText.h"
#include "figure/objectDrawing.h"
#include "figure/parentSignature.h"
#include "platform/angleUnits.h"

namespace {

constexpr double pi = std::numbers::pi;

// Pixels from the vertex: the right-angle corner, the sector's radius and the
// marker's least distance, the marker's clearance from the arms, the label.
constexpr int cornerPixels = 8;
constexpr int sectorPixels = 16;
constexpr int markerClearancePixels = 5;
constexpr int labelPixels = 24;

// Drawn as a right angle within a twentieth of a degree.
bool isRightAngle(double degrees) {
  const int tenths = static_cast<int>(degrees * 10 + 0.5);
  return tenths == 900 || tenths == 2700;
}

// `pixels` from the vertex in the direction, measured on each axis.
plotPoint alongArm(const geom::figureView& view, plotPoint vertex, double direction, int pixels) {
  return {vertex.x + view.toWorldLengthX(pixels) * std::cos(direction),
          vertex.y + view.toWorldLengthY(pixels) * std::sin(direction)};
}

}  // namespace

double geom::sectorDegrees(double radians) {
  double degrees = platform::degreesFromRadians(radians);
  if (degrees > 360) {
    degrees = std::fmod(degrees, 360.0);
    if (degrees == 0) degrees = 360;
  } else if (degrees < 0) {
    degrees = std::fmod(degrees, 360.0);
    if (degrees < 0) degrees += 360;
  }
  return degrees;
}

void geom_angle::draw(geom::canvas& target) {
  const geom::figureView* view = geom::drawingView(*this);
  if (!view || !appearance.visible || !geom::allFinite({vertexX, vertexY, start, end})) return;
  const double degrees = geom::sectorDegrees(end - start);
  if (!std::isfinite(degrees)) return;
  if (appearance.colour.IsOk()) drawSector(target, *view, degrees);
  if (appearance.decoration == static_cast<int>(geom::decorationKind::equalAngle)) drawEqualAngleMarker(target, *view);
  drawLabel(target, *view, degrees);
}

void geom_angle::drawSector(geom::canvas& target, const geom::figureView& view, double degrees) const {
  const plotPoint vertex = getVertex();
  if (isRightAngle(degrees)) {
    const plotPoint a = alongArm(view, vertex, start, cornerPixels);
    const plotPoint b = alongArm(view, vertex, end, cornerPixels);
    const plotPoint corner = {a.x + b.x - vertex.x, a.y + b.y - vertex.y};
    target.setPen(*wxBLACK, 1, wxPENSTYLE_SOLID);
    target.drawLine(view.toPixel(a), view.toPixel(corner));
    target.drawLine(view.toPixel(corner), view.toPixel(b));
    return;
  }
  const wxPoint a = view.toPixel(alongArm(view, vertex, start, sectorPixels));
  const wxPoint b = view.toPixel(alongArm(view, vertex, end, sectorPixels));
  // Ends on one pixel draw the whole disc: right for a reflex angle, wrong
  // for a tiny one.
  if (a == b && !(degrees > 180)) return;
  target.setPen(appearance.colour, 1, wxPENSTYLE_SOLID);
  target.setBrush(appearance.colour, wxBRUSHSTYLE_SOLID);
  target.drawArc(a, b, view.toPixel(vertex));
}

void geom_angle::drawEqualAngleMarker(geom::canvas& target, const geom::figureView& view) const {
  const double size = getAngle();
  // A zero angle has no inside to mark.
  if (!(size > 0)) return;
  double distance = view.toWorldLengthX(sectorPixels);
  if (size < pi / 2) distance = std::max(view.toWorldLengthX(markerClearancePixels) / std::sin(size / 2), distance);
  const double limit = 0.9 * shortestArm();
  const double bisector = normalizeAngle(start + size / 2);
  const plotPoint vertex = getVertex();
  const plotPoint marker = {vertex.x + distance * std::cos(bisector), vertex.y + distance * std::sin(bisector)};

  // Of two lines, the marker's circle must reach both as they are drawn.
  if (constraint == static_cast<int>(geom::angleConstraint::twoLines) && parentsAreLineLinePoint(parents)) {
    for (std::size_t i = 0; i < 2; ++i) {
      const auto* line = geom::parentAs<geom_line>(parents, i);
      plotPoint reached{};
      if (!line || !nearestCircleLineIntersection(marker, vertex, distance, line->getP1(), line->getP2(), reached) ||
          !line->hitTest(reached.x, reached.y, 1e-9))
        return;
    }
  }
  if (distance < limit) {
    const wxPoint at = view.toPixel(marker);
    geom::drawAngleMarker(target, at.x, at.y, appearance.eqanglemarker);
  }
}

void geom_angle::drawLabel(geom::canvas& target, const geom::figureView& view, double degrees) const {
  if (appearance.label.empty()) return;
  const wxString text = appearance.labeldata == static_cast<int>(geom::angleLabelData::angle)
                            ? geom::formatLabel(appearance.label, std::array{degrees})
                            : appearance.label;
  const geom::labelPosition label = geom::gapLabelPosition(*this, view, getVertex(), labelPixels);
  geom::drawLabelText(target, text, label.at.x, label.at.y, appearance.font, *wxBLACK, label.alignment);
}
