// The Curvix session without a window: what the Plot, Remove and Clear All
// commands list, offer and say, and what waits for a trace to end, against a
// plain graph store.

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/defs.h>

#include "curvix/graphSession.h"

namespace {

using curvix::ChoiceSlot;
using curvix::Outcome;
using Labels = std::vector<std::string>;
namespace step = curvix::step;

// The data sets in a map, a fixed view of 400 x 300 pixels over
// [-10, 10] x [-10, 10], and sampling that nothing stops.
class FakeGraph : public curvix::GraphStore, public curvix::SamplingHost {
 public:
  int addDataSet(dataSet& set) override {
    set.id = ++lastId;
    sets[set.id] = set;
    return set.id;
  }
  void removeDataSet(int id) override { sets.erase(id); }
  void clearDataSets() override { sets.clear(); }
  dataSet* findDataSet(int id) override {
    const auto found = sets.find(id);
    return found == sets.end() ? nullptr : &found->second;
  }
  void addMarker(markedPoint& point) override { markers.push_back(point); }
  void clearMarkers() override { markers.clear(); }
  curvix::GraphView view() const override { return {{-10, 10, -10, 10}, 400, 300}; }
  void stopAnimation() override { ++animationStops; }

  void samplingStarts() override {}
  bool samplingStopped() const override { return false; }
  YieldCallback startYielding() override {
    return [](int) { return true; };
  }
  void releaseHeld(curvix::SamplingGate::Released) override {}

  std::map<int, dataSet> sets;
  std::vector<markedPoint> markers;
  int lastId = 0;
  int animationStops = 0;
};

class Session : public testing::Test {
 protected:
  Outcome plot(const std::string& text, const std::string& min = "", const std::string& max = "") {
    return session.plot({text, min, max, nullptr});
  }
  Labels rowLabels() const {
    Labels labels;
    for (const curvix::ListedRow& row : session.rows()) labels.push_back(row.label);
    return labels;
  }
  Labels entryLabels(ChoiceSlot slot) const {
    Labels labels;
    for (const curvix::ChoiceEntry& entry : session.choice(slot).entries) labels.push_back(entry.label);
    return labels;
  }
  // The messages and status texts an outcome asks for.
  static std::vector<std::string> said(const Outcome& outcome) {
    std::vector<std::string> texts;
    for (const step::Message& m : outcome.all<step::Message>()) texts.push_back(m.caption + ": " + m.text);
    for (const step::Status& s : outcome.all<step::Status>()) texts.push_back("status: " + s.text);
    return texts;
  }

  FakeGraph graph;
  curvix::GraphSession session{graph, graph};
};

TEST_F(Session, PlotListsOffersOrRefusesAndSaysWhy) {
  const struct {
    const char* text;
    const char* min;
    Labels rows;
    std::vector<std::string> said;
  } cases[] = {
      {"y = x^2", "", {"y = x^2"}, {}},
      {"y = x", "0", {"y = x {x>0}"}, {}},
      {"y = sin(x)", "", {"y = sin(x)"}, {}},
      {"", "", {}, {"Parse Error: Parse error in expression."}},
      {"y =", "", {}, {"Parse Error: Parse error at position 4 in expression."}},
      {"y = ln(x - 20)", "", {}, {"status: Nothing of y = ln(x - 20) lies in this view"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    session.clearAll();
    const Outcome outcome = plot(c.text, c.min);
    EXPECT_EQ(rowLabels(), c.rows);
    EXPECT_EQ(said(outcome), c.said);
    EXPECT_EQ(graph.sets.size(), c.rows.size()) << "a refused plot leaves no data set";
    EXPECT_EQ(session.functionList.count(), static_cast<int>(c.rows.size())) << "nor a function";
    EXPECT_EQ(session.records.size(), c.rows.size());
  }
}

TEST_F(Session, ALabelIsListedOnceWhateverItsCase) {
  plot("y = sin(x)");
  const Outcome again = plot("Y = SIN(X)");
  EXPECT_EQ(said(again), std::vector<std::string>{"Expression Error: Function has already been graphed."});
  ASSERT_EQ(again.all<step::Message>().size(), 1u);
  EXPECT_EQ(again.all<step::Message>()[0].style, wxOK | wxICON_ERROR);
  EXPECT_TRUE(again.all<step::Message>()[0].ownedByWindow);
  EXPECT_EQ(rowLabels(), Labels{"y = sin(x)"});
  EXPECT_EQ(session.functionList.count(), 1) << "the refused registration is taken back";
}

// New rows go on top in the next colour, and each choice of the function's
// kind gets an entry; the second Intersections choice starts on another one.
TEST_F(Session, PlottedFunctionsJoinTheChoicesOfTheirKind) {
  plot("y = x");
  plot("x^2 + y^2 = 4");
  plot("r = t");
  EXPECT_EQ(rowLabels(), (Labels{"r = t {0<t<2pi}", "x^2 + y^2 = 4", "y = x"}));
  EXPECT_EQ(session.rows()[2].colour, wxColour(0, 0, 255)) << "the first curve is blue";
  EXPECT_EQ(session.rows()[1].colour, wxColour(255, 0, 0));
  EXPECT_EQ(entryLabels(ChoiceSlot::solver), (Labels{"y = x", "x^2 + y^2 = 4"}));
  EXPECT_EQ(entryLabels(ChoiceSlot::tangent), Labels{"y = x"}) << "a relation has no tangent here";
  EXPECT_EQ(session.choice(ChoiceSlot::solver).selection, 1);
  EXPECT_EQ(session.choice(ChoiceSlot::intersect1).selection, 1);
  EXPECT_EQ(session.choice(ChoiceSlot::intersect2).selection, 0);
  EXPECT_EQ(session.selectedLabel(ChoiceSlot::deriv1), "y = x");
}

TEST_F(Session, RemoveTakesTheSelectedRowsOrTheTopOne) {
  const struct {
    const char* what;
    std::vector<long> selected;
    Labels left;
    int solverSelection;
  } cases[] = {
      {"no selection: the newest row", {}, {"y = 2x", "y = x"}, 1},
      {"one row", {1}, {"y = 3x", "y = x"}, 1},
      {"several rows, in any order", {2, 0}, {"y = 2x"}, 0},
      {"every row", {0, 1, 2}, {}, -1},
      {"a row that is not listed counts as none", {7}, {"y = 2x", "y = x"}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    session.clearAll();
    for (const char* text : {"y = x", "y = 2x", "y = 3x"}) plot(text);
    const Outcome outcome = session.remove(c.selected);
    EXPECT_EQ(rowLabels(), c.left);
    EXPECT_EQ(graph.sets.size(), c.left.size());
    EXPECT_EQ(session.records.size(), c.left.size());
    EXPECT_EQ(entryLabels(ChoiceSlot::solver).size(), c.left.size());
    EXPECT_EQ(session.choice(ChoiceSlot::solver).selection, c.solverSelection);
    EXPECT_EQ(session.functionList.count(), c.left.empty() ? 0 : 3) << "functions go with the last row";
    EXPECT_EQ(outcome.all<step::DeleteRow>().size(), 3 - c.left.size());
  }
}

// The window deletes its rows as the outcome says, one after the other: each
// index counts the rows left by the deletions before it.
TEST_F(Session, RemovedRowsAreNamedAsTheListStandsAtEachDeletion) {
  for (const char* text : {"y = x", "y = 2x", "y = 3x", "y = 4x"}) plot(text);
  const Outcome outcome = session.remove({1, 3});
  std::vector<long> deleted;
  for (const step::DeleteRow& d : outcome.all<step::DeleteRow>()) deleted.push_back(d.row);
  EXPECT_EQ(deleted, (std::vector<long>{1, 2}));
  EXPECT_EQ(rowLabels(), (Labels{"y = 4x", "y = 2x"}));
}

TEST_F(Session, ClearAllEmptiesTheDocumentButTheColourCycleGoesOn) {
  plot("y = x");
  plot("y = 2x");
  session.pending.curveId = session.rows()[0].record->dataSetId;
  const Outcome outcome = session.clearAll();
  EXPECT_TRUE(session.rows().empty());
  EXPECT_TRUE(graph.sets.empty());
  EXPECT_EQ(session.records.size(), 0u);
  EXPECT_EQ(session.functionList.count(), 0);
  for (std::size_t slot = 0; slot < curvix::choiceSlotCount; ++slot) {
    EXPECT_TRUE(session.choice(static_cast<ChoiceSlot>(slot)).entries.empty());
    EXPECT_EQ(session.choice(static_cast<ChoiceSlot>(slot)).selection, -1);
  }
  EXPECT_EQ(session.pending.curveId, 0);
  EXPECT_EQ(outcome.all<step::Repaint>().size(), 1u);
  plot("y = 3x");
  EXPECT_EQ(session.colourIndex, 3);
}

// A trace that ends shows the curve that waited for it, then the slide; a
// waiting data set that has gone is passed over.
TEST_F(Session, TheEndOfATraceShowsWhatWaitedForIt) {
  plot("y = x");
  const int id = session.rows()[0].record->dataSetId;
  session.pending = {id, id, false, 3.0, 0.0};
  Outcome first = session.traceEnded();
  ASSERT_EQ(first.all<step::ShowCurve>().size(), 1u);
  EXPECT_EQ(first.all<step::ShowCurve>()[0].dataSetId, id);
  EXPECT_TRUE(first.all<step::ShowCurve>()[0].trace) << "drawn slowly";
  EXPECT_TRUE(first.all<step::Slide>().empty()) << "the slide waits for the curve's own trace";
  const Outcome second = session.traceEnded();
  ASSERT_EQ(second.all<step::Slide>().size(), 1u);
  EXPECT_EQ(second.all<step::Slide>()[0].x, 3.0);
  EXPECT_EQ(session.colourIndex, 2) << "the slide takes the next colour";
  EXPECT_TRUE(session.traceEnded().steps.empty());

  session.pending = {id, id, false, 3.0, 0.0};
  session.remove({});
  session.pending = {id, 0, false, 0.0, 0.0};
  EXPECT_TRUE(session.traceEnded().steps.empty()) << "its data set has gone";
  EXPECT_EQ(session.pending.curveId, 0);
}

// A result goes when one of its rows goes or its choice picks another
// function, and stays while neither happens.
TEST_F(Session, AResultGoesWithItsRowsAndItsChoice) {
  plot("y = x");
  plot("y = 2x");
  session.noteResult(curvix::ResultLine::solver);
  Outcome nothing = session.chooseEntry(ChoiceSlot::xIntercept, 0);
  EXPECT_TRUE(nothing.all<step::ResetResult>().empty()) << "another tool's choice";
  Outcome moved = session.chooseEntry(ChoiceSlot::solver, 0);
  ASSERT_EQ(moved.all<step::ResetResult>().size(), 1u);
  EXPECT_EQ(moved.all<step::ResetResult>()[0].line, curvix::ResultLine::solver);
  EXPECT_FALSE(session.resultSource(curvix::ResultLine::solver));

  session.noteResult(curvix::ResultLine::solver);
  EXPECT_TRUE(session.remove({0}).all<step::ResetResult>().empty()) << "the removed row was not the chosen one";
  session.noteResult(curvix::ResultLine::solver);
  EXPECT_EQ(session.remove({0}).all<step::ResetResult>().size(), 1u);
}

}  // namespace
