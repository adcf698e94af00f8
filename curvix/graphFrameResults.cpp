// The tools' result lines on the window's side, an entry picked in a
// function choice, and a row made the only selected one.

#include <algorithm>

#include "curvix/graphFrame.h"
#include "curvix/toolPanelTable.h"

using curvix::ResultLine;

wxStaticText* GraphFrame::resultLabel(ResultLine line) const {
  wxStaticText* label = nullptr;
  curvix::forEachPanelControl([&](const curvix::PanelControl& control) {
    if (control.resultLine == line) label = static_cast<wxStaticText*>(panelWindow(control));
  });
  return label;
}

void GraphFrame::dropStaleResults() {
  noteChoiceSelections();
  curvix::Outcome outcome;
  session.dropStaleResults(outcome);
  apply(outcome);
}

// The choice whose entry was picked is told apart by the event's object.
void GraphFrame::onFunctionChosen(wxCommandEvent& event) {
  noteChoiceSelections();
  const std::array<wxChoice*, 12> choices = functionChoices();
  const auto picked = std::ranges::find(choices, event.GetEventObject());
  if (picked == choices.end()) {
    dropStaleResults();
  } else {
    const auto slot = static_cast<curvix::ChoiceSlot>(picked - choices.begin());
    apply(session.chooseEntry(slot, (*picked)->GetSelection()));
  }
  event.Skip();
}

void GraphFrame::selectOnlyRow(long row) {
  for (long other = 0; other < displayedList->GetItemCount(); ++other) {
    if (other != row) displayedList->SetItemState(other, 0, wxLIST_STATE_SELECTED);
  }
  displayedList->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                              wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
  displayedList->EnsureVisible(row);
}
