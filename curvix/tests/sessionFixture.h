#pragma once

// A Curvix session over a plain graph store, for headless tests of its
// commands, and the readings those tests take of it.

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "curvix/graphSession.h"

// The data sets in a map, a view of 400 x 300 pixels over [-10, 10] x
// [-10, 10] unless a test moves it, and sampling that nothing stops.
class FakeGraph : public curvix::GraphStore, public curvix::SamplingHost {
 public:
  int addDataSet(dataSet &set) override {
    set.id = ++lastId;
    sets[set.id] = set;
    return set.id;
  }
  void removeDataSet(int id) override { sets.erase(id); }
  void clearDataSets() override { sets.clear(); }
  dataSet *findDataSet(int id) override {
    const auto found = sets.find(id);
    return found == sets.end() ? nullptr : &found->second;
  }
  void addMarker(markedPoint &point) override { markers.push_back(point); }
  void clearMarkers() override { markers.clear(); }
  curvix::GraphView view() const override { return shown; }
  void stopAnimation() override { ++animationStops; }

  void samplingStarts() override {}
  bool samplingStopped() const override { return false; }
  YieldCallback startYielding() override {
    return [](int) { return true; };
  }
  void releaseHeld(curvix::SamplingGate::Released) override {}

  curvix::GraphView shown{{-10, 10, -10, 10}, 400, 300};
  std::map<int, dataSet> sets;
  std::vector<markedPoint> markers;
  int lastId = 0;
  int animationStops = 0;
};

class Session : public testing::Test {
 protected:
  curvix::Outcome plot(const std::string &text, const std::string &min = "", const std::string &max = "") {
    return session.plot({text, min, max});
  }
  std::vector<std::string> rowLabels() const {
    std::vector<std::string> labels;
    for (const curvix::ListedRow &row : session.rows()) labels.push_back(row.label);
    return labels;
  }
  std::vector<std::string> entryLabels(curvix::ChoiceSlot slot) const {
    std::vector<std::string> labels;
    for (const curvix::ChoiceEntry &entry : session.choice(slot).entries) labels.push_back(entry.label);
    return labels;
  }
  // The messages and status texts an outcome asks for.
  static std::vector<std::string> said(const curvix::Outcome &outcome) {
    std::vector<std::string> texts;
    for (const curvix::step::Message &m : outcome.all<curvix::step::Message>())
      texts.push_back(m.caption + ": " + m.text);
    for (const curvix::step::Status &s : outcome.all<curvix::step::Status>()) texts.push_back("status: " + s.text);
    return texts;
  }

  FakeGraph graph;
  curvix::GraphSession session{graph, graph};
};
