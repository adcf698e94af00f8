/*
 * Checks one fuzzing input as a figure text and returns the first rule it breaks as a sentence, or
 * an empty string when it breaks none. The text is parsed into a figure bound to a fake view whose
 * error reporter only counts. describeParsed flattens each parse into one string through snapshot,
 * so two parses can be compared as text. checkFigureText then parses the text again and into a
 * fresh figure, walks every step, hit-tests, drags each grabbable object, and draws every step
 * twice through recordingCanvas, with checkShape and checkText judging what was drawn.
 */
#include "figure/fuzz/figureCheck.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "figure/geom_angle.h"
#include "figure/geom_arc.h"
#include "figure/geom_figure.h"
#include "figure/geom_line.h"
#include "figure/geom_point.h"
#include "figure/geom_text.h"
#include "figure/testsupport/fakeFigureView.h"
#include "figure/testsupport/recordingCanvas.h"

namespace {

class snapshot {
 public:
  // Each value ends with a space. to_chars writes the shortest text that reads back as the same
  // double, and ints and bools pass through it, so true becomes 1.
  snapshot& operator<<(double v) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    text.append(buffer, end);
    text += ' ';
    return *this;
  }
  snapshot& operator<<(int v) { return *this << static_cast<double>(v); }
  snapshot& operator<<(bool v) { return *this << (v ? 1 : 0); }
  snapshot& operator<<(const wxString& v) {
    text += '"' + v.utf8_string() + "\" ";
    return *this;
  }
  snapshot& operator<<(plotPoint p) { return *this << p.x << p.y; }
  snapshot& operator<<(const char* tag) {
    text += tag;
    return *this;
  }
  std::string text;
};

void describe(snapshot& s, const geom_appearance& a) {
  s << a.visible << a.cangrab << a.label << a.labeldata << a.labeloffx << a.labeloffy << a.labelalignment
    << a.autoLabelPosition << a.colour.IsOk() << a.linestyle << a.decoration << a.tickcount << a.parallelcount
    << a.trace << a.eqanglemarker << a.wraplabels << a.font.GetPointSize();
  // The components follow only for a valid colour and come after the IsOk flag, so a missing
  // colour and a colour's values cannot read alike.
  if (a.colour.IsOk())
    s << static_cast<int>(a.colour.Red()) << static_cast<int>(a.colour.Green()) << static_cast<int>(a.colour.Blue());
}

void describe(snapshot& s, const geom_obj& o) {
  s << "\nobject " << o.getType() << o.getSubtype() << o.getId() << o.isValid();
  s << "params ";
  for (double p : o.getParams()) s << p;
  s << "parents ";
  // Parents are named by id and list position rather than by address, so the descriptions of two
  // figures that read the same text can match.
  for (const geom_obj* p : o.getParents()) s << p->getId() << p->listPosition();
  describe(s, o.appearance);
  if (const auto* p = dynamic_cast<const geom_point*>(&o)) s << p->getPosition() << p->getConstraint() << p->getLocus();
  if (const auto* l = dynamic_cast<const geom_line*>(&o)) s << l->getP1() << l->getP2() << l->getConstraint() << l->getLocus();
  if (const auto* a = dynamic_cast<const geom_arc*>(&o))
    s << a->getCentre() << a->getRadius() << a->getStart() << a->getEnd() << a->getConstraint();
  if (const auto* g = dynamic_cast<const geom_angle*>(&o))
    s << g->getVertex() << g->getStart() << g->getEnd() << g->getConstraint();
  if (const auto* t = dynamic_cast<const geom_text*>(&o)) s << t->getPosition() << t->getValue();
}

// The figure as a parse leaves it: title, categories, objects, then the record
// of each step. Reaching a step's record walks the steps, which moves the
// objects, so they are described first; the walk ends back at step 0.
std::string describeParsed(geom_figure& figure) {
  snapshot s;
  s << "title " << figure.getTitle() << "categories ";
  for (const wxString& c : figure.getCategories()) s << c;
  for (const auto& object : figure.getObjects()) describe(s, *object);
  s << "\nsteps " << figure.getStepCount() << figure.getCurrentStepIndex();
  // The walk stops at the first step that gotoStep cannot reach.
  for (int i = 0; i < figure.getStepCount() && figure.gotoStep(i); ++i) {
    const geom_step& step = *figure.getCurrentStep();
    s << "\nstep " << step.allowdrag << step.drawfrom << step.drawto << step.cleartrace << step.description;
    for (const geom_attr_change& c : step.attrChanges) s << "attr " << c.id << c.name << c.from << c.to;
    for (const geom_parent_change& c : step.parentChanges) {
      s << "parents " << c.id << "from ";
      for (int id : c.from) s << id;
      s << "to ";
      for (int id : c.to) s << id;
    }
  }
  figure.gotoStep(0);
  return s.text;
}

struct readAttempt {
  bool parsed = false;
  int errors = 0;
  std::string described;
};

readAttempt readInto(geom_figure& figure, std::string_view text, const int& errors) {
  readAttempt attempt;
  // errors is the counter that the figure's reporter increments, so reading it before and after
  // the parse counts only this parse's reports. The figure is described even when the parse
  // failed.
  const int errorsBefore = errors;
  attempt.parsed = figure.parse(text);
  attempt.errors = errors - errorsBefore;
  attempt.described = describeParsed(figure);
  return attempt;
}

// The drawing surface addresses about 8 million pixels either way; what the
// objects draw stays well within that.
constexpr int drawingReach = 3'000'000;

bool withinReach(wxPoint p) { return std::abs(p.x) <= drawingReach && std::abs(p.y) <= drawingReach; }

bool sameShapes(const recordingCanvas& a, const recordingCanvas& b) {
  if (a.shapes.size() != b.shapes.size()) return false;
  for (std::size_t i = 0; i < a.shapes.size(); ++i) {
    const recordedShape& x = a.shapes[i];
    const recordedShape& y = b.shapes[i];
    // Colours are not compared here; checkShape judges them separately.
    if (x.what != y.what || x.points != y.points || x.box != y.box || x.text != y.text) return false;
  }
  return true;
}

// What one shape was drawn with and where: every colour a colour, every
// place within reach.
std::string checkShape(const recordedShape& shape) {
  if (shape.what == recordedShape::kind::text) {
    if (!shape.textColour.IsOk()) return "a text drawn without a colour";
  } else {
    if (!shape.penColour.IsOk()) return "a shape drawn without a pen colour";
    // A fill colour is required only when the brush actually fills, that is, when its style is
    // neither transparent nor invalid.
    if (shape.brushStyle != wxBRUSHSTYLE_TRANSPARENT && shape.brushStyle != wxBRUSHSTYLE_INVALID &&
        !shape.brushColour.IsOk())
      return "a shape filled without a colour";
  }
  for (wxPoint p : shape.points)
    if (!withinReach(p)) return "a shape drawn out of reach";
  if (!withinReach(shape.box.GetTopLeft()) || !withinReach(shape.box.GetBottomRight()))
    return "an ellipse out of reach";
  return {};
}

// A text placed by default is drawn with its top-left corner at its anchor,
// and that is where the mouse finds it.
std::string checkText(const geom_text& text, const fakeFigureView& view) {
  if (!text.appearance.autoLabelPosition) return {};
  recordingCanvas alone;
  // The text is drawn on a canvas of its own so that only its cells are recorded; the first point
  // of the first text cell is its top-left corner.
  const_cast<geom_text&>(text).draw(alone);
  const auto cells = alone.of(recordedShape::kind::text);
  if (cells.empty()) return {};
  const wxPoint corner = cells.front().points.front();
  if (corner != view.toPixel(text.getPosition())) return "a text drawn away from its anchor";
  // The corner is turned back into world coordinates and must hit with a tolerance of 0.
  if (!text.hitTest(view.toWorldX(corner.x), view.toWorldY(corner.y), 0))
    return "a text missed at the top-left corner of its label";
  return {};
}

// Every step drawn twice through the recorder: the same shapes, and no new
// trace marks where nothing moved.
std::string checkDrawing(geom_figure& figure, const fakeFigureView& view) {
  // A figure without steps is still drawn once, at step 0.
  const int steps = std::max(1, figure.getStepCount());
  for (int step = 0; step < steps; ++step) {
    figure.gotoStep(step);
    recordingCanvas first;
    figure.draw(first, 0, 0);
    const std::size_t marks = view.markedPoints.size();
    recordingCanvas second;
    figure.draw(second, 0, 0);
    // Drawing alone must not add trace marks: the second draw repeats the first without anything
    // having moved.
    if (view.markedPoints.size() != marks) return "a figure that did not move left new trace marks";
    if (!sameShapes(first, second)) return "drawing a step again drew something else";
    for (const recordedShape& shape : first.shapes) {
      if (std::string fault = checkShape(shape); !fault.empty()) return fault;
    }
    for (const auto& object : figure.getObjects()) {
      if (const auto* text = dynamic_cast<const geom_text*>(object.get())) {
        if (std::string fault = checkText(*text, view); !fault.empty()) return fault;
      }
    }
  }
  figure.gotoStep(0);
  return {};
}

}  // namespace

std::string checkFigureText(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  fakeFigureView view;
  int errors = 0;
  geom_figure figure;
  figure.setView(&view);
  // The reporter only counts, so no error box opens and the reports of each parse can be told
  // apart.
  figure.setErrorReporter([&errors](const wxString&) { ++errors; });

  const readAttempt first = readInto(figure, text, errors);
  if (first.errors > 1) return "more than one error reported for one parse";
  if (first.errors == 1 && first.parsed) return "a parse that reported an error succeeded";
  // With no error reported, parsed must be true exactly when objects were read: a failed parse
  // that left objects, or a success with none, is a fault.
  if (first.errors == 0 && first.parsed == figure.getObjects().empty())
    return "a well-formed text parsed as a figure without objects, or the other way round";

  // The same figure parses the text again; parse starts with reset(false), so nothing from the
  // first read may show in the result.
  const readAttempt again = readInto(figure, text, errors);
  if (again.parsed != first.parsed || again.errors != first.errors) return "the second parse ended differently";
  if (again.described != first.described) return "parsing the text again gave another figure";

  // A fresh figure sharing the view, with its own counter, must describe the text the same way.
  geom_figure fresh;
  fresh.setView(&view);
  int freshErrors = 0;
  fresh.setErrorReporter([&freshErrors](const wxString&) { ++freshErrors; });
  if (readInto(fresh, text, freshErrors).described != first.described) return "a new figure read the text differently";

  // Every step forward and back, updates, hit tests and drags.
  figure.lastStep();
  while (figure.previousStep()) {
  }
  figure.updateAll();
  // 48 hit tests on a grid of odd coordinates, x from -7 to 7 and y from -5 to 5, with a tolerance
  // of 0.04.
  for (int x = -7; x <= 7; x += 2)
    for (int y = -5; y <= 5; y += 2) figure.hitTest(x, y, 0.04);
  // Write-backs move a parent only to a place it can hold: a free point that
  // has a position keeps one, whatever is dragged.
  const auto freePointsWithPosition = [&figure] {
    std::vector<const geom_point*> points;
    for (const auto& object : figure.getObjects()) {
      const auto* p = dynamic_cast<const geom_point*>(object.get());
      if (p && p->getConstraint() == static_cast<int>(geom::pointConstraint::free) && std::isfinite(p->getX()) &&
          std::isfinite(p->getY()))
        points.push_back(p);
    }
    return points;
  };
  for (const auto& object : figure.getObjects()) {
    if (!object->appearance.visible || !object->appearance.cangrab) continue;
    // The free points are gathered again before each drag, since an earlier drag may have moved
    // them.
    const std::vector<const geom_point*> placed = freePointsWithPosition();
    figure.setDragObject(object.get());
    figure.dragObject(0, 0, 1.5, -0.5);
    // The second drag aims at a place far beyond any drawing, 1e300 by -1e300.
    figure.dragObject(1.5, -0.5, 1e300, -1e300);
    figure.updateAll();
    for (const geom_point* p : placed)
      if (!std::isfinite(p->getX()) || !std::isfinite(p->getY())) return "a drag left a free point without a position";
  }
  figure.clearDragObject();
  // Drawing comes after the drags, so the figure is drawn as the drags left it.
  if (std::string fault = checkDrawing(figure, view); !fault.empty()) return fault;

  if (first.parsed) {
    // firstStep reloads the figure, which must come back as the first parse described it; this is
    // checked only when that parse succeeded.
    figure.firstStep();
    if (describeParsed(figure) != first.described) return "reloading the figure gave another figure";
  }
  return {};
}
