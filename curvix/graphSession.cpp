// The session's rows, choice entries, colours and result lines, and the
// commands that take rows away.

#include "curvix/graphSession.h"

#include <algorithm>
#include <utility>

#include <wx/string.h>

namespace curvix {

GraphSession::GraphSession(GraphStore& store, SamplingHost& host) : store_(store), host_(host) {}

// Letter case is ignored as the toolkit ignores it, beyond ASCII too.
long GraphSession::findRow(const std::string& label) const {
  const wxString wanted = wxString::FromUTF8(label);
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    if (wxString::FromUTF8(rows_[row].label).IsSameAs(wanted, false)) return static_cast<long>(row);
  }
  return -1;
}

GraphListItem* GraphSession::recordOfRow(long row) const {
  if (row < 0 || static_cast<std::size_t>(row) >= rows_.size()) return nullptr;
  return rows_[static_cast<std::size_t>(row)].record;
}

GraphListItem* GraphSession::selectedRecord(ChoiceSlot slot) const {
  const ChoiceEntries& offered = choice(slot);
  if (offered.selection < 0 || static_cast<std::size_t>(offered.selection) >= offered.entries.size()) return nullptr;
  return offered.entries[static_cast<std::size_t>(offered.selection)].record;
}

std::string GraphSession::selectedLabel(ChoiceSlot slot) const {
  const ChoiceEntries& offered = choice(slot);
  if (offered.selection < 0 || static_cast<std::size_t>(offered.selection) >= offered.entries.size()) return {};
  return offered.entries[static_cast<std::size_t>(offered.selection)].label;
}

void GraphSession::noteSelections(const std::array<int, choiceSlotCount>& selections) {
  for (std::size_t slot = 0; slot < choiceSlotCount; ++slot) {
    const int count = static_cast<int>(choices_[slot].entries.size());
    choices_[slot].selection = selections[slot] >= 0 && selections[slot] < count ? selections[slot] : -1;
  }
}

Outcome GraphSession::chooseEntry(ChoiceSlot slot, int entry) {
  ChoiceEntries& offered = choices_[static_cast<std::size_t>(slot)];
  offered.selection = entry >= 0 && entry < static_cast<int>(offered.entries.size()) ? entry : -1;
  Outcome outcome;
  dropStaleResults(outcome);
  return outcome;
}

wxColour GraphSession::nextColour() {
  colourIndex = nextColourIndex(colourIndex);
  return curveColour(colourIndex, namedColours);
}

void GraphSession::stopForNewCurve() {
  store_.stopAnimation();
  pending.curveId = 0;
  pending.animationId = 0;
}

void GraphSession::showCurve(int dataSetId, int traceMode, Outcome& outcome) const {
  outcome.add(step::ShowCurve{dataSetId, drawSlowly, traceMode});
}

GraphListItem* GraphSession::addCurve(dataSet& curve, const GraphListItem& record, const std::string& label,
                                      Outcome& outcome) {
  stopForNewCurve();
  curve.penColour = nextColour();
  GraphListItem shown = record;
  shown.dataSetId = store_.addDataSet(curve);
  showCurve(shown.dataSetId, 0, outcome);
  return insertRow(label, shown, curve.penColour, outcome);
}

GraphListItem* GraphSession::insertRow(const std::string& label, const GraphListItem& record, const wxColour& colour,
                                       Outcome& outcome) {
  GraphListItem* held = records.adopt(record);
  rows_.insert(rows_.begin(), ListedRow{label, held, colour});
  outcome.add(step::InsertRow{label, colour, held});
  return held;
}

void GraphSession::offerToChoices(GraphListItem* record, const std::string& label, const ChoiceOffer& offer,
                                  Outcome& outcome) {
  for (ChoiceSlot slot : offer.slots) {
    ChoiceEntries& offered = choices_[static_cast<std::size_t>(slot)];
    offered.entries.push_back({label, record});
    outcome.add(step::AppendEntry{slot, label, record});
    const int count = static_cast<int>(offered.entries.size());
    int selection = offered.selection;
    if (offer.selection == NewEntrySelection::each) {
      selection = selectionAfterAppend(slot, count);
    } else if (offer.selection == NewEntrySelection::secondIntersection && slot == ChoiceSlot::intersect2) {
      selection = count - 1;
    } else {
      continue;
    }
    offered.selection = selection >= 0 && selection < count ? selection : -1;
    outcome.add(step::SelectEntry{slot, offered.selection});
  }
}

void GraphSession::deleteEntry(ChoiceSlot slot, int entry, Outcome& outcome) {
  ChoiceEntries& offered = choices_[static_cast<std::size_t>(slot)];
  offered.selection = selectionAfterRemoval(offered.selection, entry, static_cast<int>(offered.entries.size()));
  offered.entries.erase(offered.entries.begin() + entry);
  outcome.add(step::DeleteEntry{slot, entry});
  outcome.add(step::SelectEntry{slot, offered.selection});
}

// By the record, not the label: two rows may carry one label, and an entry
// must never outlive its own row's record.
void GraphSession::removeChoiceEntry(ChoiceSlot slot, const GraphListItem* record, Outcome& outcome) {
  const std::vector<ChoiceEntry>& entries = choice(slot).entries;
  const auto found = std::ranges::find(entries, record, &ChoiceEntry::record);
  if (found != entries.end()) deleteEntry(slot, static_cast<int>(found - entries.begin()), outcome);
}

Outcome GraphSession::removeChoiceEntry(ChoiceSlot slot, const std::string& label) {
  Outcome outcome;
  const std::vector<ChoiceEntry>& entries = choice(slot).entries;
  const auto found = std::ranges::find(entries, label, &ChoiceEntry::label);
  if (found == entries.end()) return outcome;
  deleteEntry(slot, static_cast<int>(found - entries.begin()), outcome);
  // A result read from the entry that was selected no longer holds.
  dropStaleResults(outcome);
  return outcome;
}

void GraphSession::removeRow(long row, Outcome& outcome) {
  const GraphListItem* record = recordOfRow(row);
  if (!record) return;
  store_.removeDataSet(record->dataSetId);
  for (std::size_t slot = 0; slot < choiceSlotCount; ++slot) {
    removeChoiceEntry(static_cast<ChoiceSlot>(slot), record, outcome);
  }
  rows_.erase(rows_.begin() + row);
  outcome.add(step::DeleteRow{row});
  records.release(record);
}

Outcome GraphSession::remove(std::vector<long> selectedRows) {
  Outcome outcome;
  // Removing a data set ends a running trace, whose end would otherwise show
  // the waiting curve or slide, perhaps one about to be removed.
  pending.curveId = 0;
  pending.animationId = 0;
  if (rows_.empty()) return outcome;
  std::erase_if(selectedRows,
                [this](long row) { return row < 0 || static_cast<std::size_t>(row) >= rows_.size(); });
  std::ranges::sort(selectedRows);
  selectedRows.erase(std::unique(selectedRows.begin(), selectedRows.end()), selectedRows.end());
  if (selectedRows.empty()) {
    removeRow(0, outcome);
  } else {
    // Top first; each removal moves the rows below it up by one.
    long removed = 0;
    for (long row : selectedRows) removeRow(row - removed++, outcome);
  }
  // Rows derived from a removed function still use it, so functions go only
  // with the last row.
  if (rows_.empty()) functionList.clear();
  dropStaleResults(outcome);
  outcome.add(step::StopAnimation{});
  outcome.add(step::Repaint{});
  return outcome;
}

Outcome GraphSession::clearAll() {
  Outcome outcome;
  pending.curveId = 0;
  pending.animationId = 0;
  for (ChoiceEntries& offered : choices_) offered = {};
  outcome.add(step::ClearAllEntries{});
  rows_.clear();
  outcome.add(step::DeleteAllRows{});
  records.clear();
  functionList.clear();
  store_.clearDataSets();
  dropStaleResults(outcome);
  outcome.add(step::StopAnimation{});
  outcome.add(step::Repaint{});
  return outcome;
}

// A graph-file entry with a base goes on step by step: the base's trace ends,
// the new curve is shown, its trace ends, the slide starts. Remove and Clear
// All drop the waiting ids, and an id whose data set has gone is skipped.
Outcome GraphSession::traceEnded() {
  Outcome outcome;
  if (pending.curveId != 0) {
    // Cleared first: a trace that ends at once comes back here for the slide.
    const int id = std::exchange(pending.curveId, 0);
    if (store_.findDataSet(id)) showCurve(id, 0, outcome);
    return outcome;
  }
  if (pending.animationId != 0) {
    const int id = std::exchange(pending.animationId, 0);
    if (store_.findDataSet(id)) outcome.add(step::Slide{id, nextColour(), pending.x, pending.y, pending.moveBase});
  }
  return outcome;
}

std::vector<int> GraphSession::chosenRows(ResultLine line) const {
  std::vector<int> chosen;
  for (ChoiceSlot slot : resultChoices(line)) {
    const GraphListItem* record = selectedRecord(slot);
    chosen.push_back(record ? record->dataSetId : 0);
  }
  return chosen;
}

void GraphSession::noteResult(ResultLine line, int madeRow, bool area) {
  resultSources_[static_cast<std::size_t>(line)] = ResultSource{chosenRows(line), madeRow, area};
}

void GraphSession::forgetResult(ResultLine line) { resultSources_[static_cast<std::size_t>(line)].reset(); }

void GraphSession::dropStaleResults(Outcome& outcome) {
  std::vector<int> listed;
  for (const ListedRow& row : rows_) listed.push_back(row.record->dataSetId);
  for (std::size_t index = 0; index < resultLineCount; ++index) {
    const auto line = static_cast<ResultLine>(index);
    std::optional<ResultSource>& source = resultSources_[index];
    if (!source || resultHolds(*source, chosenRows(line), listed)) continue;
    source.reset();
    outcome.add(step::ResetResult{line});
  }
}

long GraphSession::repeatedRow(const std::string& label, const GraphListItem& candidate) const {
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    if (repeatsRow(rows_[row].label, *rows_[row].record, label, candidate)) return static_cast<long>(row);
  }
  return -1;
}

}  // namespace curvix
