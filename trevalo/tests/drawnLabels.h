#pragma once

// Where a figure's labels, texts and point discs land in the drawing, found
// by drawing each shown object on a recording canvas that measures text as
// the figure's view does (the fixed measure of the headless view, or a
// window's font), and which of them lie on top of each other.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <wx/gdicmn.h>

#include "figure/geom_figure.h"
#include "figure/geom_line.h"
#include "figure/geom_obj.h"
#include "figure/testsupport/recordingCanvas.h"

namespace trevalo::test {

// What one shown object puts on the paper that others must keep clear of.
struct drawnObject {
  const geom_obj* object;
  std::optional<wxRect> label;  // every cell of its label or text
  std::optional<wxRect> disc;   // a point's marker
  // A line that names itself, as drawn: its name is read beside it. (A
  // measured length is drawn at the middle of its line, where it is read
  // along the line it measures.)
  std::vector<std::pair<wxPoint, wxPoint>> namedLines;
  std::vector<recordedShape> shapes;  // everything it drew
  std::vector<wxRect> cells;          // each cell of its label or text
};

inline std::vector<drawnObject> drawnObjects(const geom_figure& figure) {
  std::vector<drawnObject> drawn;
  for (geom_obj* object : figure.objectsToDraw(0, 0)) {
    recordingCanvas canvas(figure.getView());
    object->draw(canvas);
    drawnObject d{object, {}, {}, {}, canvas.shapes, {}};
    for (const recordedShape& shape : canvas.shapes) {
      if (shape.what == recordedShape::kind::text) {
        const wxRect cell(shape.points.front(), shape.extent);
        d.label = d.label ? d.label->Union(cell) : cell;
        d.cells.push_back(cell);
      } else if (shape.what == recordedShape::kind::ellipse && object->getType() == 0) {
        d.disc = shape.box;
      } else if (shape.what == recordedShape::kind::line && object->getType() == 1 &&
                 object->appearance.labeldata == static_cast<int>(geom::lineLabelData::simple)) {
        d.namedLines.emplace_back(shape.points[0], shape.points[1]);
      }
    }
    drawn.push_back(d);
  }
  return drawn;
}

// Boxes that share more than an edge.
inline bool overlap(const wxRect& a, const wxRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Whether the segment passes through the inside of the box.
inline bool crosses(const wxRect& box, wxPoint from, wxPoint to) {
  // Clip the segment's parameter range to the open box, one edge at a time.
  double t0 = 0, t1 = 1;
  const double dx = to.x - from.x, dy = to.y - from.y;
  const auto clip = [&](double p, double q) {
    if (p == 0) return q > 0;
    const double t = q / p;
    if (p < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    return t0 < t1;
  };
  return clip(-dx, from.x - box.x) && clip(dx, box.x + box.width - from.x) && clip(-dy, from.y - box.y) &&
         clip(dy, box.y + box.height - from.y);
}

// Points this close cannot keep their labels apart.
constexpr int crowdedPixels = 20;

inline bool crowded(const drawnObject& a, const drawnObject& b) {
  if (!a.disc || !b.disc) return false;
  const wxPoint p = a.disc->GetPosition(), q = b.disc->GetPosition();
  return std::hypot(p.x - q.x, p.y - q.y) < crowdedPixels;
}

inline std::string describe(const geom_obj& object) {
  return std::to_string(object.getId()) + " \"" + object.appearance.label.utf8_string() + "\"";
}

// Every label or text lying on another's, on a point other than its own, or
// a line's name lying on the line, one sentence each. Of two points closer
// than crowdedPixels, the labels may meet each other and the other point.
inline std::vector<std::string> labelOverlaps(const geom_figure& figure) {
  const std::vector<drawnObject> drawn = drawnObjects(figure);
  std::vector<std::string> found;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const drawnObject& a = drawn[i];
    if (!a.label) continue;
    for (std::size_t k = 0; k < drawn.size(); ++k) {
      const drawnObject& b = drawn[k];
      if (crowded(a, b)) continue;
      if (k > i && b.label && overlap(*a.label, *b.label))
        found.push_back("the labels of " + describe(*a.object) + " and " + describe(*b.object) + " overlap");
      if (k != i && b.disc && overlap(*a.label, *b.disc))
        found.push_back("the label of " + describe(*a.object) + " lies on point " + describe(*b.object));
    }
    for (const auto& [from, to] : a.namedLines)
      if (crosses(*a.label, from, to)) found.push_back("the label of " + describe(*a.object) + " lies on its line");
  }
  return found;
}

}  // namespace trevalo::test
