#pragma once

// What a command of the session asks the window to show, step by step in the
// order the command took them: rows and choice entries added, deleted and
// selected, curves traced or drawn, result lines, a message box and the
// status text. The session's own state has changed already.

#include <string>
#include <variant>
#include <vector>

#include <wx/colour.h>

#include "curvix/choiceRules.h"
#include "curvix/graphListItem.h"
#include "curvix/resultRules.h"

namespace curvix {

namespace step {

// A new top row of the list, drawn in `colour`.
struct InsertRow {
  std::string label;
  wxColour colour;
  GraphListItem* record = nullptr;
};
struct DeleteRow {
  long row = 0;
};
struct DeleteAllRows {};
// The one selected row, focused and scrolled into view.
struct SelectOnlyRow {
  long row = 0;
};
struct AppendEntry {
  ChoiceSlot slot{};
  std::string label;
  GraphListItem* record = nullptr;
};
struct DeleteEntry {
  ChoiceSlot slot{};
  int entry = 0;
};
// `entry` -1 selects none.
struct SelectEntry {
  ChoiceSlot slot{};
  int entry = 0;
};
struct ClearAllEntries {};
// Traced line by line (with the trace mode) or drawn at once.
struct ShowCurve {
  int dataSetId = 0;
  bool trace = false;
  int traceMode = 0;
};
// A copy of the data set slides by (x, y) in `colour`.
struct Slide {
  int dataSetId = 0;
  wxColour colour;
  double x = 0;
  double y = 0;
  bool moveBase = false;
};
struct StopAnimation {};
struct Repaint {};
struct ResultText {
  ResultLine line{};
  std::string text;
};
// The line goes back to the text its panel started with.
struct ResetResult {
  ResultLine line{};
};
// `ownedByWindow`: the box belongs to the main window; otherwise it has no
// parent.
struct Message {
  std::string text;
  std::string caption;
  long style = 0;
  bool ownedByWindow = false;
};
struct Status {
  std::string text;
};

}  // namespace step

using OutcomeStep =
    std::variant<step::InsertRow, step::DeleteRow, step::DeleteAllRows, step::SelectOnlyRow, step::AppendEntry,
                 step::DeleteEntry, step::SelectEntry, step::ClearAllEntries, step::ShowCurve, step::Slide,
                 step::StopAnimation, step::Repaint, step::ResultText, step::ResetResult, step::Message,
                 step::Status>;

struct Outcome {
  std::vector<OutcomeStep> steps;

  template <typename Step>
  void add(Step step) {
    steps.emplace_back(std::move(step));
  }
  void append(Outcome&& more) {
    for (OutcomeStep& s : more.steps) steps.push_back(std::move(s));
  }
  // The steps of one kind, in order: what tests read back.
  template <typename Step>
  std::vector<Step> all() const {
    std::vector<Step> found;
    for (const OutcomeStep& s : steps) {
      if (const Step* one = std::get_if<Step>(&s)) found.push_back(*one);
    }
    return found;
  }
};

}  // namespace curvix
