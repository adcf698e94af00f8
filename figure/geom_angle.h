#pragma once

// The mark of an angle: a sector at the vertex (a square corner for a right
// angle) from three points or from two lines and a point in the wanted
// sector. Seven types choose which of the angles there is shown. Angles
// follow their parents and are never grabbed.

#include <vector>

#include "coordsys/plotRecords.h"
#include "figure/figureView.h"
#include "figure/geom_obj.h"

namespace geom {

enum class angleConstraint : int { threePoints, twoLines };
// The subtype.
enum class angleType : int { normal, reflex, acw, inside, outside, complement, supplement };
// An angle's label shows its size in degrees, or is shown as written.
enum class angleLabelData : int { angle, simple };

// A sector's size in degrees from the difference of its edge directions,
// brought into [0, 360] by whole turns: a full turn stays 360.
double sectorDegrees(double radians);

}  // namespace geom

class geom_angle : public geom_obj {
 public:
  geom_angle();
  geom_angle(const std::vector<geom_obj*>& parentList, int constraint_, int type_);

  void readAttributes(const std::vector<xmlAttribute>& attributes) override;
  void drag(double oldX, double oldY, double newX, double newY) override;
  bool update() override;
  void constrain() override;
  using geom_obj::draw;
  void draw(geom::canvas& target) override;
  bool hitTest(double x, double y, double tolerance) const override;

  // The size of the drawn sector, radians in [0, 2pi).
  double getAngle() const;
  double getStart() const { return start; }
  double getEnd() const { return end; }
  plotPoint getVertex() const { return {vertexX, vertexY}; }
  int getConstraint() const { return constraint; }
  // Of an angle of three points, the shorter of its two arms; 1e100 for any
  // other, which has no arm length.
  double shortestArm() const;

 private:
  // The two arm directions (the sector runs from the first anticlockwise to
  // the second) and the measure of the angle between them.
  struct arms {
    double first = 0;
    double second = 0;
    double measure = 0;
  };
  arms armsOfPoints();
  arms armsOfLines();
  void takeSector(const arms& a);
  // Draw steps.
  void drawSector(geom::canvas& target, const geom::figureView& view, double degrees) const;
  void drawEqualAngleMarker(geom::canvas& target, const geom::figureView& view) const;
  void drawLabel(geom::canvas& target, const geom::figureView& view, double degrees) const;

  double vertexX = 0;
  double vertexY = 0;
  // The drawn sector runs anticlockwise from start to end.
  double start = 0;
  double end = 0;
  int constraint = 0;
  // Whether two lines have met yet: until then the vertex of a "2lines"
  // angle is no position at all rather than the origin.
  bool linesMet = false;
};
