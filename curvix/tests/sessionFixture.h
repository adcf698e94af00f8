#pragma once

// A Curvix session over a plain graph store, for headless tests of its
// commands, and the readings those tests take of it.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "curvix/graphSession.h"
#include "expression/angleModeScope.h"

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
    return show(session.plot({text, min, max}));
  }
  // The result lines an outcome writes, taken in as the window shows them;
  // a line put back to the text its panel started with holds none here.
  curvix::Outcome show(curvix::Outcome outcome) {
    for (const curvix::OutcomeStep &s : outcome.steps) {
      if (const auto *written = std::get_if<curvix::step::ResultText>(&s)) {
        results[static_cast<std::size_t>(written->line)] = written->text;
      } else if (const auto *reset = std::get_if<curvix::step::ResetResult>(&s)) {
        results[static_cast<std::size_t>(reset->line)].reset();
      }
    }
    return outcome;
  }
  const std::optional<std::string> &result(curvix::ResultLine line) const {
    return results[static_cast<std::size_t>(line)];
  }
  int entryOf(curvix::ChoiceSlot slot, const std::string &label) const {
    const std::vector<std::string> labels = entryLabels(slot);
    for (std::size_t entry = 0; entry < labels.size(); ++entry) {
      if (labels[entry] == label) return static_cast<int>(entry);
    }
    ADD_FAILURE() << "no entry " << label;
    return -1;
  }
  // The entry labelled `label` selected in `slot` as the window's choice
  // shows it before the next command reads it: no command of its own.
  void pick(curvix::ChoiceSlot slot, const std::string &label) {
    std::array<int, curvix::choiceSlotCount> selections{};
    for (std::size_t each = 0; each < curvix::choiceSlotCount; ++each)
      selections[each] = session.choice(static_cast<curvix::ChoiceSlot>(each)).selection;
    selections[static_cast<std::size_t>(slot)] = entryOf(slot, label);
    session.noteSelections(selections);
  }
  // The entry picked as a user picks it: the choice tells the session.
  curvix::Outcome pickAsUser(curvix::ChoiceSlot slot, const std::string &label) {
    return show(session.chooseEntry(slot, entryOf(slot, label)));
  }
  // The record of the row labelled `label`.
  curvix::GraphListItem *recordOf(const std::string &label) const { return session.recordOfRow(session.findRow(label)); }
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

  // The commands switch the angle mode; the next test starts in radians.
  AngleModeScope radians{0};
  FakeGraph graph;
  curvix::GraphSession session{graph, graph};
  std::array<std::optional<std::string>, curvix::resultLineCount> results;
};
