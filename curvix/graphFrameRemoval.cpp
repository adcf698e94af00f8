// Taking displayed functions away: Remove, Clear All and closing the window.
// The rows, their records, the data sets and the choice entries go together.

#include "curvix/graphFrame.h"
#include "curvix/samplingYield.h"

void GraphFrame::onRemove(wxCommandEvent&) {
  expressionBox->SetFocus();
  if (heldBackWhileSampling(&GraphFrame::onRemove)) return;
  // Removing a data set ends a running trace, whose end would otherwise show
  // the waiting curve or slide, perhaps one about to be removed.
  pendingCurveId = 0;
  pendingAnimationId = 0;
  if (displayedList->GetItemCount() == 0) return;
  // Asked row by row: this toolkit's count of selected rows can lag behind
  // a deletion.
  const auto firstSelected = [this] { return displayedList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); };
  if (firstSelected() < 0) {
    removeRow(0);
  } else {
    for (long row; (row = firstSelected()) >= 0;) removeRow(row);
  }
  // Rows derived from a removed function still use it, so functions go only
  // with the last row.
  if (displayedList->GetItemCount() == 0) functionList.clear();
  dropStaleResults();
  graphView->stopAnimation();
  graphView->Refresh(true);
}

void GraphFrame::removeRow(long row) {
  const GraphListItem* record = recordOfRow(row);
  graphView->removeDataSet(record->dataSetId);
  for (wxChoice* choice : functionChoices()) removeChoiceItem(choice, record);
  displayedList->DeleteItem(row);
  listRecords.release(record);
}

void GraphFrame::onClearAll(wxCommandEvent&) {
  expressionBox->SetFocus();
  if (heldBackWhileSampling(&GraphFrame::onClearAll)) return;
  pendingCurveId = 0;
  pendingAnimationId = 0;
  for (wxChoice* choice : functionChoices()) choice->Clear();
  displayedList->DeleteAllItems();
  listRecords.clear();
  functionList.clear();
  graphView->clearDataSets();
  dropStaleResults();
  graphView->stopAnimation();
  graphView->Refresh(true);
}

// The window never goes while a plot runs in its handlers: the plot stops,
// and the close comes again once it has returned.
void GraphFrame::onClose(wxCloseEvent& event) {
  if (samplingGate.running()) {
    samplingCancelled = true;
    const bool force = !event.CanVeto();
    if (event.CanVeto()) event.Veto();
    samplingGate.holdBack([this, force] { Close(force); });
    return;
  }
  wxCommandEvent none(wxEVT_NULL, 0);
  onClearAll(none);
  event.Skip();
}
