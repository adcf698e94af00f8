#pragma once

// The mark of an angle: a sector at the vertex (a square corner for a right
// angle) from three points or from two lines and a point in the wanted
// sector. Seven types choose which of the angles there is shown. Angles
// follow their parents and are never grabbed.

#include <vector>

#include "coordsys/plotRecords.h"
#include "figure/geom_obj.h"

namespace geom {

enum class angleConstraint : int { threePoints, twoLines };
// The subtype.
enum class angleType : int { normal, reflex, acw, inside, outside, complement, supplement };
// An angle's label shows its size in degrees, or is shown as written.
enum class angleLabelData : int { angle, simple };

}  // namespace geom

class geom_angle : public geom_obj {
 public:
  geom_angle();
  geom_angle(const std::vector<geom_obj*>& parentList, int constraint_, int type_);

  void readAttributes(const std::vector<xmlAttribute>& attributes) override;
  void drag(double oldX, double oldY, double newX, double newY) override;
  bool update() override;
  void constrain() override;
  void draw(wxDC& dc) override;
  bool hitTest(double x, double y, double tolerance) const override;

  double getStart() const { return start; }
  double getEnd() const { return end; }
  plotPoint getVertex() const { return {vertexX, vertexY}; }
  int getConstraint() const { return constraint; }

 private:
  double vertexX = 0;
  double vertexY = 0;
  // The drawn sector runs anticlockwise from start to end.
  double start = 0;
  double end = 0;
  int constraint = 0;
};
