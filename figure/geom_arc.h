#pragma once

// A full circle or an arc of a circle, running anticlockwise from its start
// angle to its end angle; free, or built from parent points (or a point and a
// line). A circle ignores its angles when drawn and hit.

#include <vector>

#include "coordsys/plotRecords.h"
#include "figure/geom_obj.h"

namespace geom {

enum class arcConstraint : int { free, centreradius, diameter, threePoints, centre2pts, centre };
// The subtype.
enum class arcKind : int { circle, arc };

}  // namespace geom

class geom_arc : public geom_obj {
 public:
  geom_arc();
  // A circle; a radius that is not positive becomes 1.
  geom_arc(double centreX_, double centreY_, double radius_);
  // An arc; a radius that is not positive becomes 1.
  geom_arc(double centreX_, double centreY_, double radius_, double start_, double end_);
  // Valid when the first update computes.
  geom_arc(const std::vector<geom_obj*>& parentList, int constraint_);

  // "start" and "end" make it an arc; a "type" after them decides.
  void readAttributes(const std::vector<xmlAttribute>& attributes) override;
  void drag(double oldX, double oldY, double newX, double newY) override;
  bool update() override;
  void constrain() override;
  using geom_obj::draw;
  void draw(geom::canvas& target) override;
  bool hitTest(double x, double y, double tolerance) const override;

  plotPoint getCentre() const { return {centreX, centreY}; }
  double getRadius() const { return radius; }
  double getStart() const { return start; }
  double getEnd() const { return end; }
  int getConstraint() const { return constraint; }
  // centre + radius (cos a, sin a) for the start or end angle.
  plotPoint getStartPoint() const;
  plotPoint getEndPoint() const;
  // Each stores, then re-applies the constraint. The angles change only on
  // an arc; on a circle the two angle setters do nothing at all.
  void setCentre(double x, double y);
  void setRadius(double r);
  void setStart(double angle);
  void setEnd(double angle);

 private:
  // The circle by the constraint; false when the parents have none of its
  // forms or, for three collinear points, no circle runs through them.
  bool construct();
  // A radius that is not positive becomes 1.
  static double positiveRadius(double r);

  double centreX = 0;
  double centreY = 0;
  double radius = 0;
  double start = 0;
  double end = 0;
  int constraint = 0;
};
