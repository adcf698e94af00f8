#pragma once

// The point of a figure: free, or built from its parents by one of 22
// constraints, some of which hold it on a locus. The other classes read their
// point parents through getPosition and write dragged positions back through
// setPosition.

#include <vector>

#include "coordsys/plotRecords.h"
#include "figure/geom_obj.h"

namespace geom {

// Codes of the "constraint" attribute, in the order of its words.
enum class pointConstraint : int {
  free, midpoint, intersection, rotation, reflection, translation, scale, locus, linep1, linep2, centre,
  arcstart, arcend, isectangents, perpendicular, tangent1, tangent2, circleline1, circleline2, circleline,
  magneticlocus, stickymagneticlocus,
};

// Codes of the "locus" attribute.
enum class pointLocus : int {
  line, lineseg, ray, circle, arc, distance, insidecircle, outsidecircle, equidistant, majorarc, minorarc,
  samearc, point,
};

// Codes of a point's "labeldata": the label shows x, y or both.
enum class pointLabelData : int { simple, x, y, xy };

}  // namespace geom

class geom_point : public geom_obj {
 public:
  geom_point();
  // A free point.
  geom_point(double x_, double y_);
  geom_point(const std::vector<geom_obj*>& parentList, int constraint_);
  // Held on a locus of the given kind, starting from (x, y).
  geom_point(const std::vector<geom_obj*>& parentList, int locus_, double x_, double y_);
  // With numeric parameters (a rotation's angle, a scale factor); valid when
  // the first update computes.
  geom_point(const std::vector<geom_obj*>& parentList, int constraint_, const std::vector<double>& values);

  // After the attributes, the reference position takes the position.
  void readAttributes(const std::vector<xmlAttribute>& attributes) override;
  void drag(double oldX, double oldY, double newX, double newY) override;
  bool update() override;
  void constrain() override;
  using geom_obj::draw;
  void draw(geom::canvas& target) override;
  bool hitTest(double x_, double y_, double tolerance) const override;
  bool movesOnlyByDrag() const override;

  double getX() const { return x; }
  double getY() const { return y; }
  plotPoint getPosition() const { return {x, y}; }
  int getConstraint() const { return constraint; }
  int getLocus() const { return locus; }
  // Each stores, then re-applies the constraint, so that a write-back goes
  // on into the parents' own parents.
  void setX(double value);
  void setY(double value);
  void setPosition(double x_, double y_);

 private:
  // The place the constraint gives, computed from `place` where it starts
  // from the point's own; false when the parents have none of the
  // constraint's forms or the construction leaves the point where it is.
  bool construct(plotPoint& place, bool& alwaysChanged);
  bool constructPerpendicular(plotPoint& place);
  // Onto the locus, and for the magnetic constraints back again when the
  // locus is out of reach.
  bool moveOntoLocus(plotPoint& place);
  void holdMagnetically(plotPoint& place, plotPoint start);
  void writeBackPerpendicular();
  void writeBackCircleLine();

  double x = 0;
  double y = 0;
  // The reference position: where the point stood when its attributes were
  // last read; the "samearc" locus keeps it at the current position.
  double x0 = 0;
  double y0 = 0;
  int constraint = 0;
  int locus = 0;
};
