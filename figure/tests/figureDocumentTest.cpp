// The figure document: ids and look-ups, teaching steps forward and back,
// what is drawn and grabbed in a step, and what the figure asks of its view.

#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "figure/geom_figure.h"
#include "figure/geom_point.h"
#include "figure/testsupport/fakeFigureView.h"

namespace {

// An object of any type code that is hit where the test says and records
// what is done to it.
class probeObject : public geom_obj {
 public:
  // The id is set after the base is built; hits decides whether hitTest reports a hit.
  explicit probeObject(geom::objectType t, int id_ = 0, bool hits_ = true) : geom_obj(t), hits(hits_) {
    id = id_;
  }
  // Only the horizontal move is summed; a drag from x 1 to x 3, for example, adds 2.
  void drag(double oldX, double, double newX, double) override { dragged += newX - oldX; }
  bool update() override { return false; }
  void constrain() override {}
  void draw(geom::canvas&) override {}
  // A hit needs a positive tolerance as well as hits.
  bool hitTest(double, double, double tolerance) const override { return hits && tolerance > 0; }

  bool hits;
  double dragged = 0;
};

using geom::objectType;

struct documentFixture {
  documentFixture() {
    // Messages the figure reports are kept as UTF-8, so a test can check that none came.
    figure.setErrorReporter([this](const wxString& m) { errors.push_back(m.utf8_string()); });
  }
  probeObject& add(objectType t, int id, bool hits = true) {
    auto object = std::make_unique<probeObject>(t, id, hits);
    probeObject& kept = *object;
    figure.addObject(std::move(object));
    return kept;
  }
  // Ids in the order objectsToDraw returns the objects.
  std::vector<int> drawnIds(int from, int to) const {
    std::vector<int> ids;
    for (const geom_obj* o : figure.objectsToDraw(from, to)) ids.push_back(o->getId());
    return ids;
  }

  geom_figure figure;
  std::vector<std::string> errors;
};

TEST(FigureDocument, IdsAndLookups) {
  documentFixture f;
  EXPECT_EQ(f.figure.addObject(std::make_unique<probeObject>(objectType::point, 7)), 7);
  // Drives the reader directly: the point gets id 3 and the line, which has none, gets 4; the 7
  // added through addObject does not count.
  f.figure.startElement("geomfigure", {});
  f.figure.startElement("point", {{"id", "3"}});
  f.figure.endElement("point");
  f.figure.startElement("line", {});
  f.figure.endElement("line");
  EXPECT_EQ(f.figure.getObjects().back()->getId(), 4) << "the next after the largest id the reader saw";
  // addObject without an id continues from the reader's 4.
  EXPECT_EQ(f.figure.addObject(std::make_unique<probeObject>(objectType::line)), 5);
  // A negative id is kept as given.
  EXPECT_EQ(f.figure.addObject(std::make_unique<probeObject>(objectType::line, -2)), -2);
  // A second object with id 7, used to check which of two equal ids a look-up finds.
  geom_obj& duplicate = f.add(objectType::arc, 7);

  EXPECT_EQ(f.figure.findObject(7), f.figure.getObjects().front().get()) << "the first of equal ids";
  EXPECT_EQ(f.figure.findObject(-2)->getType(), 1);
  EXPECT_EQ(f.figure.findObject(99), nullptr);
  // findObjects leaves out missing ids and keeps the order asked for, so {4, 99, 3} gives the
  // objects 4 and 3.
  EXPECT_EQ(f.figure.findObjects({4, 99, 3}).size(), 2u);
  EXPECT_EQ(f.figure.findObjects({4, 99, 3})[1]->getId(), 3);
  EXPECT_EQ(f.figure.getObjectsById({4, 3}).size(), 2u);
  // getObjectsById gives all or nothing: one missing id empties the result.
  EXPECT_TRUE(f.figure.getObjectsById({4, 99}).empty());
  EXPECT_EQ(f.figure.getObjectsById(2, 4, 3), f.figure.getObjectsById({4, 3}));
  // The count-first form needs the count to match the number of ids given, 2 here; 1 or 3 gives
  // nothing.
  for (const int count : {1, 3}) EXPECT_TRUE(f.figure.getObjectsById(count, 4, 3).empty()) << "a count of " << count;
  for (const auto& object : f.figure.getObjects()) EXPECT_EQ(object->getFigure(), &f.figure);

  // A teaching step may change an id; look-ups follow.
  f.figure.applyAttrChange(7, "id", "70");
  EXPECT_EQ(f.figure.findObject(70), f.figure.getObjects().front().get());
  EXPECT_EQ(f.figure.findObject(7), &duplicate);
}

TEST(FigureDocument, NewIdsSaturate) {
  documentFixture f;
  // The first point without an id gets INT_MAX, one above 2147483646, and the next stays at
  // INT_MAX instead of overflowing.
  ASSERT_TRUE(f.figure.parse("<geomfigure><point id='2147483646'/><point/><point/></geomfigure>"));
  const auto& objects = f.figure.getObjects();
  EXPECT_EQ(objects[1]->getId(), INT_MAX);
  EXPECT_EQ(objects[2]->getId(), INT_MAX);
}

// Step 0's change is never applied; step 1 refers to a missing id 99 in both kinds of change; step
// 2's second change names a from value the label does not have, yet its to value still ends up
// set.
const char* stepsFixture = R"(
<geomfigure title="Steps">
  <point id="1" x="0" y="0"/>
  <point id="2" x="1" y="0" label="B"/>
  <point id="3" x="2" y="0"/>
  <line id="4" constraint="pt2pt"><parent ref="1"/><parent ref="2"/></line>
  <steps>
    <step><description>Zero</description>
      <changeattr id="2" name="label" from="B" to="never"/></step>
    <step cleartrace="true"><description>One</description>
      <changeattr id="2" name="label" from="B" to="B1"/>
      <changeattr id="99" name="label" from="x" to="y"/>
      <changeparent id="4"><from><parent ref="1"/><parent ref="2"/></from>
        <to><parent ref="3"/><parent ref="99"/><parent ref="1"/></to></changeparent></step>
    <step>
      <changeattr id="2" name="label" from="B1" to="B2"/>
      <changeattr id="2" name="label" from="B1x" to="B2x"/></step>
  </steps>
</geomfigure>)";

// The id must exist, since findObject's result is dereferenced.
wxString labelOf(const geom_figure& figure, int id) { return figure.findObject(id)->appearance.label; }

std::vector<int> parentIds(const geom_figure& figure, int id) {
  std::vector<int> ids;
  for (const geom_obj* p : figure.findObject(id)->getParents()) ids.push_back(p->getId());
  return ids;
}

TEST(FigureDocument, StepsForwardAndBack) {
  documentFixture f;
  ASSERT_TRUE(f.figure.parse(stepsFixture));
  EXPECT_EQ(f.figure.getStepCount(), 3);
  EXPECT_TRUE(f.figure.isFirstStep());
  EXPECT_FALSE(f.figure.isLastStep());
  EXPECT_EQ(labelOf(f.figure, 2), "B") << "the file's state is step 0; its changes are never applied";
  EXPECT_EQ(f.figure.stepDescription(), "Zero");

  ASSERT_TRUE(f.figure.nextStep());
  EXPECT_EQ(labelOf(f.figure, 2), "B1");
  EXPECT_EQ(parentIds(f.figure, 4), (std::vector<int>{3, 1})) << "new parents in their order; missing ids left out";
  EXPECT_EQ(f.figure.stepDescription(), "One");
  ASSERT_TRUE(f.figure.nextStep());
  EXPECT_EQ(labelOf(f.figure, 2), "B2x");
  EXPECT_TRUE(f.figure.isLastStep());
  EXPECT_FALSE(f.figure.nextStep());
  EXPECT_EQ(f.figure.stepDescription(), "");

  ASSERT_TRUE(f.figure.previousStep());
  EXPECT_EQ(labelOf(f.figure, 2), "B1x") << "a change listed twice is undone in forward order";
  ASSERT_TRUE(f.figure.previousStep());
  EXPECT_EQ(labelOf(f.figure, 2), "B");
  EXPECT_EQ(parentIds(f.figure, 4), (std::vector<int>{1, 2}));
  EXPECT_FALSE(f.figure.previousStep());

  // Targets outside 0 to 2 are refused and leave the index alone; going to the current step counts
  // as reached.
  const struct {
    int target;
    bool reached;
    int after;
  } moves[] = {{-1, false, 0}, {3, false, 0}, {0, true, 0}, {2, true, 2}, {2, true, 2}, {1, true, 1}};
  for (const auto& m : moves) {
    EXPECT_EQ(f.figure.gotoStep(m.target), m.reached) << m.target;
    EXPECT_EQ(f.figure.getCurrentStepIndex(), m.after) << m.target;
  }
  f.figure.lastStep();
  EXPECT_EQ(f.figure.getCurrentStepIndex(), 2);

  // Back to the file: steps and changes undone at once.
  f.figure.findObject(1)->appearance.label = "moved";
  EXPECT_TRUE(f.figure.firstStep());
  EXPECT_EQ(f.figure.getCurrentStepIndex(), 0);
  EXPECT_EQ(labelOf(f.figure, 1), "");
  EXPECT_EQ(f.figure.getTitle(), "Steps");
  // The changes that name id 99 were dropped without any report.
  EXPECT_TRUE(f.errors.empty());
}

TEST(FigureDocument, AFigureWithoutSteps) {
  documentFixture f;
  ASSERT_TRUE(f.figure.parse("<geomfigure><point/></geomfigure>"));
  // With no steps the figure is at its first step but never at a last one, and only step 0 can be
  // reached.
  EXPECT_TRUE(f.figure.isFirstStep());
  EXPECT_FALSE(f.figure.isLastStep());
  EXPECT_FALSE(f.figure.nextStep());
  EXPECT_FALSE(f.figure.previousStep());
  EXPECT_EQ(f.figure.getCurrentStep(), nullptr);
  EXPECT_EQ(f.figure.stepDescription(), "");
  EXPECT_TRUE(f.figure.gotoStep(0));
  EXPECT_FALSE(f.figure.gotoStep(1));
}

TEST(FigureDocument, TheViewSeesRepaintsAndClearedMarks) {
  fakeFigureView view;  // outlives the figure bound to it
  documentFixture f;
  f.figure.setView(&view);
  ASSERT_TRUE(f.figure.parse(stepsFixture));
  // Counted from here, since parsing may already clear the marks.
  const int clearsAfterParse = view.markClears;
  f.figure.showNextStep();  // into a step that clears the trace
  EXPECT_EQ(view.markClears, clearsAfterParse + 1);
  EXPECT_EQ(view.refreshes, 1);
  f.figure.showNextStep();
  EXPECT_EQ(view.markClears, clearsAfterParse + 1);
  EXPECT_EQ(view.refreshes, 2);
  f.figure.showNextStep();  // nowhere to go
  EXPECT_EQ(view.refreshes, 2);
  f.figure.showPreviousStep();  // back into the clearing step
  EXPECT_EQ(view.markClears, clearsAfterParse + 2);
  EXPECT_EQ(view.refreshes, 3);
  f.figure.showFirstStep();
  EXPECT_EQ(view.refreshes, 4);
  EXPECT_EQ(view.markClears, clearsAfterParse + 4) << "a reload resets the figure, and a reset clears the marks";
  EXPECT_EQ(f.figure.getCurrentStepIndex(), 0);
}

TEST(FigureDocument, WithoutAViewTheFigureStillWorks) {
  documentFixture f;
  ASSERT_TRUE(f.figure.parse(stepsFixture));
  f.figure.showNextStep();
  f.figure.showPreviousStep();
  f.figure.showFirstStep();
  EXPECT_EQ(f.figure.getCurrentStepIndex(), 0);
  EXPECT_FALSE(f.figure.renderBitmap(200, 125, 0).IsOk());
  EXPECT_EQ(f.figure.getViewRect().xmax, 0);
  EXPECT_EQ(f.figure.getCoordSys(), nullptr);
  f.figure.reset(true);
  EXPECT_TRUE(f.figure.getObjects().empty());
}

TEST(FigureDocument, PicturesNeedASize) {
  fakeFigureView view;  // outlives the figure bound to it
  documentFixture f;
  f.figure.setView(&view);
  // A side of zero or less gives no bitmap.
  for (auto [width, height] : {std::pair{0, 100}, {100, 0}, {-5, 10}}) {
    EXPECT_FALSE(f.figure.renderBitmap(width, height, 0).IsOk()) << width << "x" << height;
  }
  EXPECT_EQ(view.drawSize, wxSize(-1, -1)) << "a refused picture leaves the view alone";
  // The fake view is 50 pixels a unit with its origin at pixel (350, 250), so x runs from -7 to 7
  // and y from -5 to 5.
  const clipRect r = f.figure.getViewRect();
  EXPECT_EQ(r.xmin, -7);
  EXPECT_EQ(r.xmax, 7);
  EXPECT_EQ(r.ymin, -5);
  EXPECT_EQ(r.ymax, 5);
}

TEST(FigureDocument, DrawingOrderAndRanges) {
  documentFixture f;
  f.figure.parse("<geomfigure><steps><step drawfrom='3' drawto='5'/><step drawfrom='2'/>"
                 "<step drawto='-2'/></steps></geomfigure>");
  for (auto [type, id] : {std::pair{objectType::point, 1}, {objectType::line, 2}, {objectType::angle, 3},
                          {objectType::arc, 4}, {objectType::text, 5}, {objectType::point, 6}})
    f.add(type, id);
  // A from and to of 0 take the step's range, a from of -1 starts at the first id and a to of -1
  // runs to the end; angles are drawn first and points last, as in {3, 2, 4, 5, 1} for ids 1 to 5.
  // Step 2's drawto of -2 draws nothing, while passing -7 draws everything.
  const struct {
    int step, from, to;
    std::vector<int> drawn;
  } cases[] = {
      {0, 0, 0, {3, 4, 5}},
      {0, 0, -1, {3, 4, 5, 6}},
      {0, 2, 4, {3, 2, 4}},
      {0, -1, 0, {3, 2, 4, 5, 1}},
      {0, 3, 3, {3}},
      {1, 0, 0, {3, 2, 4, 5, 6}},
      {2, 0, 0, {}},
      {2, 0, -7, {3, 2, 4, 5, 1, 6}},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(f.figure.gotoStep(c.step));
    EXPECT_EQ(f.drawnIds(c.from, c.to), c.drawn) << c.step << " " << c.from << " " << c.to;
  }
  documentFixture noSteps;
  for (auto [type, id] : {std::pair{objectType::point, 1}, {objectType::angle, 2}, {objectType::text, 3}})
    noSteps.add(type, id);
  EXPECT_EQ(noSteps.drawnIds(0, 0), (std::vector<int>{2, 3, 1}));
}

TEST(FigureDocument, PointsWinTheHitTest) {
  const struct {
    const char* what;
    std::vector<std::pair<objectType, bool>> objects;  // type, hit; ids from 1
    int expected;                                      // id, 0 for none
  } cases[] = {
      {"the later of two points", {{objectType::point, true}, {objectType::point, true}, {objectType::line, true}}, 2},
      {"a point before a line", {{objectType::point, true}, {objectType::line, true}}, 1},
      {"the later of a line and a circle", {{objectType::line, true}, {objectType::arc, true}}, 2},
      {"a text after a point", {{objectType::text, true}, {objectType::point, true}, {objectType::text, true}}, 2},
      {"nothing hit", {{objectType::point, false}, {objectType::line, false}}, 0},
  };
  for (const auto& c : cases) {
    documentFixture f;
    int id = 0;
    for (auto [type, hits] : c.objects) f.add(type, ++id, hits);
    // The probes hit at any positive tolerance, so only the figure's choice decides: a point
    // before anything else, and otherwise the later object.
    const geom_obj* grabbed = f.figure.hitTest(0, 0, 0.04);
    EXPECT_EQ(grabbed ? grabbed->getId() : 0, c.expected) << c.what;
  }
}

TEST(FigureDocument, WhatCanBeGrabbed) {
  documentFixture f;
  f.figure.parse("<geomfigure><steps><step drawfrom='2' drawto='3'/><step allowdrag='false'/>"
                 "<step allowdrag='TRUE'/></steps></geomfigure>");
  probeObject& first = f.add(objectType::point, 1);
  probeObject& second = f.add(objectType::point, 2);
  f.add(objectType::line, 4);
  EXPECT_EQ(f.figure.hitTest(0, 0, 0.04), &second) << "only ids within the step's range";
  second.appearance.visible = false;
  EXPECT_EQ(f.figure.hitTest(0, 0, 0.04), nullptr) << "hidden objects are not grabbed";
  f.figure.nextStep();
  EXPECT_EQ(f.figure.hitTest(0, 0, 0.04), nullptr) << "the step allows no dragging";
  f.figure.nextStep();
  EXPECT_EQ(f.figure.hitTest(0, 0, 0.04), nullptr) << "only the exact word allows dragging";

  documentFixture noSteps;
  noSteps.add(objectType::point, 1).appearance.cangrab = false;
  noSteps.add(objectType::line, 2);
  EXPECT_EQ(noSteps.figure.hitTest(0, 0, 0.04)->getId(), 2) << "a point that cannot be grabbed";

  // dragObject goes to the object set here, which adds newX minus oldX; once the target is
  // cleared, nothing moves.
  f.figure.setDragObject(&first);
  f.figure.dragObject(1, 0, 3, 0);
  EXPECT_EQ(first.dragged, 2);
  f.figure.clearDragObject();
  f.figure.dragObject(1, 0, 3, 0);
  EXPECT_EQ(first.dragged, 2);
}

TEST(FigureDocument, ResetEmptiesEverything) {
  fakeFigureView view;  // outlives the figure bound to it
  documentFixture f;
  f.figure.setView(&view);
  ASSERT_TRUE(f.figure.parse(stepsFixture));
  f.figure.addCategory("Lines");
  f.figure.setDragObject(f.figure.getObjects().front().get());
  f.figure.nextStep();
  markedPoint mark;
  // A mark on the view, so its removal by the reset can be seen.
  view.addMarkedPoint(mark);
  f.figure.reset(false);
  EXPECT_TRUE(f.figure.getObjects().empty());
  EXPECT_TRUE(f.figure.getCategories().empty());
  EXPECT_EQ(f.figure.getTitle(), "Untitled Geometry Figure");
  EXPECT_EQ(f.figure.getStepCount(), 0);
  EXPECT_EQ(f.figure.getCurrentStepIndex(), 0);
  EXPECT_TRUE(view.markedPoints.empty());
  f.figure.dragObject(0, 0, 1, 1);  // the drag target went with the objects
  f.figure.reload();
  // reset(false) keeps the parsed source, so reload brings back its three points and its line;
  // reset(true) drops the source, so the next reload yields nothing.
  EXPECT_EQ(f.figure.getObjects().size(), 4u) << "the source stays";
  f.figure.reset(true);
  f.figure.reload();
  EXPECT_TRUE(f.figure.getObjects().empty());
}

}  // namespace
