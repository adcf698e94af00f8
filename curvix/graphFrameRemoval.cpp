// Taking displayed functions away: Remove, Clear All and closing the window.
// The rows, their records, the data sets and the choice entries go together.

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "curvix/graphFrame.h"
#include "curvix/samplingYield.h"

void GraphFrame::onRemove(wxCommandEvent&) {
  expressionBox->SetFocus();
  if (heldBackWhileSampling(&GraphFrame::onRemove)) return;
  std::vector<long> selected;
  for (long row = -1; (row = displayedList->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) >= 0;) {
    selected.push_back(row);
  }
  noteChoiceSelections();
  apply(session.remove(std::move(selected)));
}

void GraphFrame::removeChoiceItem(wxChoice* choice, const wxString& label) {
  const std::array<wxChoice*, 12> choices = functionChoices();
  const auto found = std::ranges::find(choices, choice);
  if (found == choices.end()) return;
  noteChoiceSelections();
  apply(session.removeChoiceEntry(static_cast<curvix::ChoiceSlot>(found - choices.begin()), label.utf8_string()));
}

void GraphFrame::onClearAll(wxCommandEvent&) {
  expressionBox->SetFocus();
  if (heldBackWhileSampling(&GraphFrame::onClearAll)) return;
  apply(session.clearAll());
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
