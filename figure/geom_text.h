#pragma once

// A text at a world position: a plain label, or a label formatted with one
// value measured from its parents (a sum of angles or lengths, a ratio of two
// lengths or angles, a product of two lengths). Texts can be dragged; nothing
// is built on them.

#include <vector>

#include "coordsys/plotRecords.h"
#include "figure/geom_obj.h"

namespace geom {
struct labelPosition;
class figureView;
}  // namespace geom

namespace geom {

// The subtype.
enum class textType : int { plain, anglesum, lengthsum, lengthratio, angleratio, lengthproduct };

}  // namespace geom

class geom_text : public geom_obj {
 public:
  geom_text();
  // Not updated: the value stays 0 until the first update.
  geom_text(const std::vector<geom_obj*>& parentList, double x_, double y_, int type_);

  void readAttributes(const std::vector<xmlAttribute>& attributes) override;
  void drag(double oldX, double oldY, double newX, double newY) override;
  bool update() override;
  void constrain() override;
  using geom_obj::draw;
  void draw(geom::canvas& target) override;
  bool hitTest(double x_, double y_, double tolerance) const override;

  // The label with the value in it, as it is drawn.
  wxString displayedText() const;

  double getX() const { return x; }
  double getY() const { return y; }
  double getValue() const { return value; }
  plotPoint getPosition() const { return {x, y}; }
  // These only store.
  void setX(double v) { x = v; }
  void setY(double v) { y = v; }
  void setValue(double v) { value = v; }
  void setPosition(double x_, double y_) {
    x = x_;
    y = y_;
  }

 private:
  geom::labelPosition drawnPosition(const geom::figureView& view) const;

  double x = 0;  // the anchor
  double y = 0;
  double value = 0;
};
