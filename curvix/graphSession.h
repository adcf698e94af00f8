#pragma once

// A Curvix document without a window: the functions, the listed rows with
// their records and data sets, the entries and selection of every tool's
// function choice, the curve-colour cycle, what waits for a trace to end,
// the sampling gate and each tool's shown result. Each command takes the
// values the user gave and returns the outcome the window shows.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "curvix/choiceRules.h"
#include "curvix/colourCycle.h"
#include "curvix/graphFileReader.h"
#include "curvix/graphListItem.h"
#include "curvix/graphStore.h"
#include "curvix/pointSearch.h"
#include "curvix/resultRules.h"
#include "curvix/samplingGate.h"
#include "curvix/sessionOutcome.h"
#include "graphmodel/functionList.h"

namespace curvix {

inline constexpr std::size_t choiceSlotCount = 12;

// One row of the displayed-functions list.
struct ListedRow {
  std::string label;
  GraphListItem* record = nullptr;
  wxColour colour;
};

struct ChoiceEntry {
  std::string label;
  GraphListItem* record = nullptr;
};

// The entries of one function choice, in the order they were appended, and
// the selected one (-1 for none).
struct ChoiceEntries {
  std::vector<ChoiceEntry> entries;
  int selection = -1;
};

// A graph-file entry's steps that wait for a trace to end: the curve shown
// next, then the data set that slides by (x, y).
struct PendingSteps {
  int curveId = 0;
  int animationId = 0;
  bool moveBase = false;
  double x = 0.0;
  double y = 0.0;
};

// What the Plot command reads: the typed text and the domain fields.
struct PlotRequest {
  std::string typed;
  std::string domainMin;
  std::string domainMax;
};

// The Definite Integral tool's fields and the button pressed: `area` sums |f|.
struct DefiniteIntegralRequest {
  std::string start;
  std::string end;
  std::string intervals;
  int type = 0;
  bool area = false;
};

// The Integrate tool's options: automatic steps follow the view, manual ones
// come from the fields.
struct IntegrateRequest {
  bool automatic = true;
  std::string stepSize;
  std::string steps;
  int method = 0;
};

class GraphSession {
 public:
  GraphSession(GraphStore& store, SamplingHost& host);
  GraphSession(const GraphSession&) = delete;
  GraphSession& operator=(const GraphSession&) = delete;

  // Top row first.
  const std::vector<ListedRow>& rows() const { return rows_; }
  const ChoiceEntries& choice(ChoiceSlot slot) const { return choices_[static_cast<std::size_t>(slot)]; }
  // The row whose label equals `label` when letter case is ignored, or -1.
  long findRow(const std::string& label) const;
  GraphListItem* recordOfRow(long row) const;
  // The record of the entry selected in `slot`; null when none is.
  GraphListItem* selectedRecord(ChoiceSlot slot) const;
  std::string selectedLabel(ChoiceSlot slot) const;

  // The equation entries of a graph file, which the expression box offers in
  // file mode, replace any held before; none is chosen until one is picked.
  void loadFileEntries(std::vector<EquationEntry> entries);
  // No graph file, or one that was refused: nothing is offered or chosen.
  void leaveFileMode();
  // A reference, so that the window can name the flag as its own.
  const bool& fileMode() const { return fileMode_; }
  const std::vector<EquationEntry>& fileEntries() const { return fileEntries_; }
  // Entry `index` picked in the expression box: the entry now chosen, or null
  // when there is no such entry, and the choice stays as it was.
  const EquationEntry* chooseFileEntry(int index);
  const EquationEntry* chosenFileEntry() const;

  // The commands. Plot takes the chosen file entry's base and slide while the
  // typed text is that entry's equation; any other text is a plain equation.
  Outcome plot(const PlotRequest& request);
  // Removes the rows `selectedRows` (any order), or the top row when none is
  // selected.
  Outcome remove(std::vector<long> selectedRows);
  Outcome clearAll();
  // A trace ended: the curve or slide that waited for it goes on.
  Outcome traceEnded();
  // The tools that add a curve, each from the function its choice selects.
  Outcome tangent(const std::string& xText);
  Outcome firstDerivative();
  Outcome secondDerivative();
  Outcome inverse();
  Outcome definiteIntegral(const DefiniteIntegralRequest& request);
  // The Integrate button reads the initial point from its fields; a click
  // starts the curve at the clicked point.
  Outcome integrate(const std::string& x0Text, const std::string& y0Text, const IntegrateRequest& request);
  Outcome integrate(double x0, double y0, const IntegrateRequest& request);

  // The tools that find a point and mark it. The Solver's buttons take the
  // given value from one field and the search's start from the other.
  Outcome solveAt(double x, double y);
  Outcome solveY(const std::string& xText, const std::string& yText) {
    return solveFromFields(PointSearch::solveY, xText, yText);
  }
  Outcome solveX(const std::string& xText, const std::string& yText) {
    return solveFromFields(PointSearch::solveX, xText, yText);
  }
  // Either button: `search` says which field holds the given value.
  Outcome solveFromFields(PointSearch search, const std::string& xText, const std::string& yText);
  Outcome xIntercept(double x);
  Outcome yIntercept(double y);
  Outcome intersection(double x, double y);
  Outcome optimum(double x, double y);

  // The angle mode becomes `mode` (1 for degrees): the markers go, and the
  // view change that follows computes every row again.
  void switchAngleMode(int mode);
  // The graph shows another region, or the angle mode changed: the rows
  // that depend on it are computed again; bars that can no longer be go.
  Outcome viewChanged();

  // Another entry picked in a choice: a result that came from the function it
  // showed before goes.
  Outcome chooseEntry(ChoiceSlot slot, int entry);
  // The selections as the window's choices show them, taken without a
  // command: the window may have been changed without telling.
  void noteSelections(const std::array<int, choiceSlotCount>& selections);

  // The parts the commands are made of, for the tools.
  wxColour nextColour();
  // Samples function `id` drawn as `plotType` for the view the graph shows;
  // fills only `curve`, which the caller owns.
  void sample(int id, dataSet* curve, PlotType plotType);
  void stopForNewCurve();
  void showCurve(int dataSetId, int traceMode, Outcome& outcome) const;
  // The next colour, the curve in the graph, shown, and listed on top.
  GraphListItem* addCurve(dataSet& curve, const GraphListItem& record, const std::string& label, Outcome& outcome);
  GraphListItem* insertRow(const std::string& label, const GraphListItem& record, const wxColour& colour,
                           Outcome& outcome);
  void offerToChoices(GraphListItem* record, const std::string& label, const ChoiceOffer& offer, Outcome& outcome);
  // Deletes row `row` with its data set, choice entries and record.
  void removeRow(long row, Outcome& outcome);
  // Deletes the first entry of `slot` whose label is `label`, letter case
  // included; a deleted selection passes on as when its row goes. The row
  // stays listed. Without such an entry nothing changes.
  Outcome removeChoiceEntry(ChoiceSlot slot, const std::string& label);

  // The tools' result lines: a result stays only while its rows are listed
  // and its choices select what they did.
  void noteResult(ResultLine line, int madeRow = 0, bool area = false);
  void forgetResult(ResultLine line);
  const std::optional<ResultSource>& resultSource(ResultLine line) const {
    return resultSources_[static_cast<std::size_t>(line)];
  }
  void dropStaleResults(Outcome& outcome);
  // The listed row that a tool's new row would repeat, or -1.
  long repeatedRow(const std::string& label, const GraphListItem& candidate) const;

  FunctionList functionList;
  ListRecords records;
  SamplingGate samplingGate;
  NamedCurveColours namedColours;
  int colourIndex = 0;
  PendingSteps pending;
  bool drawSlowly = true;
  int animationMethod = 0;

 private:
  struct Registration {
    int result = 0;
    int errorPosition = 0;
  };
  // Registers the first one or two equations of `text`: the new function's
  // id, or the failure code (0 when the text holds no equation) with the
  // position its message names. A side left empty is refused here, as a
  // parse error of its equation.
  Registration registerEquations(const std::string& text);
  void showPlotted(int dataSetId, FunctionKind kind, int traceMode, Outcome& outcome) const;
  void plotWithBase(const EquationEntry& entry, const PlotRequest& request, FunctionKind kind, int dataSetId,
                    Outcome& outcome);
  void removeChoiceEntry(ChoiceSlot slot, const GraphListItem* record, Outcome& outcome);
  void deleteEntry(ChoiceSlot slot, int entry, Outcome& outcome);
  std::vector<int> chosenRows(ResultLine line) const;
  // A derivative or the inverse of the function chosen in `slot`, as a curve
  // and row of its own labelled `prefix` + the function + ")".
  Outcome derivedCurve(ChoiceSlot slot, PlotType plotType, const std::string& prefix);
  // Searches, then marks the point found, owned by data set `owner`, and
  // writes it into `line`; or reports the failure.
  Outcome markPoint(const PointQuery& query, int owner, ResultLine line);
  // An integral's bars and sum computed again from its row; false when they
  // can no longer be.
  bool recomputeBars(const GraphListItem& record, Outcome& outcome);
  void replaceRuns(int dataSetId, dataSet& fresh);

  GraphStore& store_;
  SamplingHost& host_;
  std::vector<ListedRow> rows_;
  std::array<ChoiceEntries, choiceSlotCount> choices_;
  std::array<std::optional<ResultSource>, resultLineCount> resultSources_;
  bool fileMode_ = false;
  std::vector<EquationEntry> fileEntries_;
  std::optional<std::size_t> chosenFileEntry_;
  // Set from a change of angle mode until the view change it brings.
  bool angleModeSwitched_ = false;
};

}  // namespace curvix
