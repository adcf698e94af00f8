// Keeping the tools' result lines and rows in step with what the window
// shows: a result goes with the rows it came from and when its choice moves
// to another function, and a tool does not list the same curve twice.

#include <algorithm>

#include "curvix/definiteIntegralRules.h"
#include "curvix/graphFrame.h"
#include "curvix/toolPanelTable.h"
#include "curvix/uiText.h"

using curvix::ResultLine;

wxStaticText* GraphFrame::resultLabel(ResultLine line) const {
  wxStaticText* label = nullptr;
  curvix::forEachPanelControl([&](const curvix::PanelControl& control) {
    if (control.resultLine == line) label = static_cast<wxStaticText*>(panelWindow(control));
  });
  return label;
}

namespace {

std::vector<int> chosenRows(const GraphFrame& frame, ResultLine line) {
  std::vector<int> rows;
  for (curvix::ChoiceSlot slot : curvix::resultChoices(line)) {
    const wxChoice* choice = frame.choiceFor(slot);
    const int selected = choice->GetSelection();
    if (selected == wxNOT_FOUND) {
      rows.push_back(0);
      continue;
    }
    const auto* record = static_cast<const GraphListItem*>(choice->GetClientData(static_cast<unsigned>(selected)));
    rows.push_back(record->dataSetId);
  }
  return rows;
}

}  // namespace

void GraphFrame::noteResult(ResultLine line, int madeRow, bool area) {
  resultSources[static_cast<std::size_t>(line)] = curvix::ResultSource{chosenRows(*this, line), madeRow, area};
}

void GraphFrame::forgetResult(ResultLine line) { resultSources[static_cast<std::size_t>(line)].reset(); }

void GraphFrame::dropStaleResults() {
  std::vector<int> listed;
  for (long row = 0; row < displayedList->GetItemCount(); ++row) listed.push_back(recordOfRow(row)->dataSetId);
  for (std::size_t index = 0; index < curvix::resultLineCount; ++index) {
    const auto line = static_cast<ResultLine>(index);
    std::optional<curvix::ResultSource>& source = resultSources[index];
    if (!source || curvix::resultHolds(*source, chosenRows(*this, line), listed)) continue;
    source.reset();
    resultLabel(line)->SetLabel(resultFirstTexts[index]);
  }
}

void GraphFrame::onFunctionChosen(wxCommandEvent& event) {
  dropStaleResults();
  event.Skip();
}

long GraphFrame::repeatedRow(const wxString& label, const GraphListItem& candidate) const {
  const std::string text = label.utf8_string();
  for (long row = 0; row < displayedList->GetItemCount(); ++row) {
    if (curvix::repeatsRow(displayedList->GetItemText(row).utf8_string(), *recordOfRow(row), text, candidate)) {
      return row;
    }
  }
  return -1;
}

void GraphFrame::selectOnlyRow(long row) {
  for (long other = 0; other < displayedList->GetItemCount(); ++other) {
    if (other != row) displayedList->SetItemState(other, 0, wxLIST_STATE_SELECTED);
  }
  displayedList->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                              wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
  displayedList->EnsureVisible(row);
}

bool GraphFrame::recomputeBars(const GraphListItem& record) {
  const curvix::IntegralRange range{record.sum.start, record.sum.end, record.sum.intervals};
  const auto index = static_cast<std::size_t>(ResultLine::definiteIntegral);
  std::optional<curvix::ResultSource>& source = resultSources[index];
  // The result line shows this row's sum only when it came from this row.
  const bool shown = source && source->madeRow == record.dataSetId;
  const bool area = shown && source->area;
  double value = 0;
  if (functionList.definiteIntegral(record.functionId, range.start, range.end, range.intervals, &value,
                                    record.sum.type, area) != 0) {
    return false;
  }
  dataSet bars =
      curvix::integralBars(functionList, record.functionId, range, static_cast<curvix::SumType>(record.sum.type));
  if (bars.runs.empty()) return false;
  replaceRuns(record.dataSetId, bars);
  if (shown) defIntResult->SetLabel(curvix::uiText(curvix::integralResult(value, area)));
  return true;
}
