#pragma once

// The straight object of a figure: a segment, an infinite line or a ray
// through two end points; free, built from parents, or held between two
// lines with a fixed length. Objects built on a line always use the infinite
// line through its end points.

#include <vector>

#include "coordsys/plotRecords.h"
#include "figure/geom_obj.h"

namespace geom {

enum class lineConstraint : int {
  free, pt2pt, pt2line, tangentatpt, anglebisector, commontangent1, commontangent2, angletrisector1,
  angletrisector2, perpendicular, locus,
};
enum class lineLocus : int { fixedbetweenlines };
// The subtype: how the line is drawn and hit.
enum class lineKind : int { segment, line, ray };
// A line's label shows its length and slope, its length or its slope.
enum class lineLabelData : int { simple, lengthandslope, length, slope };

}  // namespace geom

class geom_point;

class geom_line : public geom_obj {
 public:
  geom_line();
  geom_line(const std::vector<geom_obj*>& parentList, int constraint_, int kind);

  void readAttributes(const std::vector<xmlAttribute>& attributes) override;
  void drag(double oldX, double oldY, double newX, double newY) override;
  bool update() override;
  void constrain() override;
  using geom_obj::draw;
  void draw(geom::canvas& target) override;
  bool hitTest(double x, double y, double tolerance) const override;

  plotPoint getP1() const { return {x1, y1}; }
  plotPoint getP2() const { return {x2, y2}; }
  // Infinite for a vertical line.
  double getSlope() const;
  double getLength() const;
  int getConstraint() const { return constraint; }
  int getLocus() const { return locus; }
  // Each stores, then re-applies the constraint; the end set is the one a
  // line held between two lines keeps in the next update on a tie.
  void setP1(double x, double y);
  void setP2(double x, double y);
  // Turns the line about its first end point to slope m, one slope step long
  // (between 1 and sqrt 2 world units); nothing when it has that slope.
  void setSlope(double m);
  // The same about the second end point.
  void setSlopeAboutP2(double m);

 private:
  // The end points by the constraint; false when the parents have none of
  // its forms.
  bool construct();
  void standPerpendicular(plotPoint base, plotPoint towards);
  void holdBetween(const geom_line& first, const geom_line& second);
  void writeBackPerpendicular(geom_point& base, geom_point& towards);

  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
  double length = 0;  // held by the "fixedbetweenlines" locus
  int constraint = 0;
  int locus = 0;
  // The end that setP1 or setP2 placed since the last update: a point on it
  // was dragged, and a line held between two lines keeps it where it was put
  // when both ends lie equally far from their lines.
  enum class placedEnd { none, first, second };
  placedEnd placed = placedEnd::none;
};
