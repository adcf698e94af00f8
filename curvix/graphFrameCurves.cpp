// What every command that shows a curve shares: the colour cycle, the steps
// of adding a curve, the rows of the displayed-functions list and the
// entries of the function choices, and holding commands back while a long
// plot yields.

#include <algorithm>
#include <utility>

#include "curvix/colourCycle.h"
#include "curvix/graphFrame.h"

wxChoice* GraphFrame::choiceFor(curvix::ChoiceSlot slot) const {
  return functionChoices()[static_cast<std::size_t>(slot)];
}

wxColour GraphFrame::nextColour() {
  colourIndex = curvix::nextColourIndex(colourIndex);
  return curvix::curveColour(colourIndex, {colourPurple, colourCoral, colourNavy, colourSeaGreen, colourMagenta});
}

GraphListItem* GraphFrame::addCurve(dataSet& curve, const GraphListItem& record, const wxString& label) {
  stopForNewCurve();
  curve.penColour = nextColour();
  GraphListItem shown = record;
  shown.dataSetId = graphView->addDataSet(curve);
  showCurve(shown.dataSetId, 0);
  return insertRow(label, shown, curve.penColour);
}

void GraphFrame::stopForNewCurve() {
  graphView->stopAnimation();
  pendingCurveId = 0;
  pendingAnimationId = 0;
}

void GraphFrame::showCurve(int dataSetId, int traceMode) {
  if (drawSlowly) {
    graphView->traceDataSet(dataSetId, traceMode);
  } else {
    graphView->drawDataSetNow(dataSetId);
  }
}

GraphListItem* GraphFrame::insertRow(const wxString& label, const GraphListItem& record, const wxColour& colour) {
  GraphListItem* held = listRecords.adopt(record);
  displayedList->InsertItem(0, label);
  displayedList->SetItemPtrData(0, reinterpret_cast<wxUIntPtr>(held));
  displayedList->SetItemTextColour(0, colour);
  return held;
}

void GraphFrame::offerToChoices(GraphListItem* record, const wxString& label, const curvix::ChoiceOffer& offer) {
  for (curvix::ChoiceSlot slot : offer.slots) {
    wxChoice* choice = choiceFor(slot);
    choice->Append(label, record);
    const int count = static_cast<int>(choice->GetCount());
    if (offer.selection == curvix::NewEntrySelection::each) {
      choice->SetSelection(curvix::selectionAfterAppend(slot, count));
    } else if (offer.selection == curvix::NewEntrySelection::secondIntersection &&
               slot == curvix::ChoiceSlot::intersect2) {
      choice->SetSelection(count - 1);
    }
  }
}

// Compared row by row: the list control's own search differs between ports.
long GraphFrame::findRow(const wxString& label) const {
  const long rows = displayedList->GetItemCount();
  for (long row = 0; row < rows; ++row) {
    if (displayedList->GetItemText(row).IsSameAs(label, false)) return row;
  }
  return -1;
}

GraphListItem* GraphFrame::recordOfRow(long row) const {
  return reinterpret_cast<GraphListItem*>(displayedList->GetItemData(row));
}

// By the record, not the label: two rows may carry one label, and an entry
// must never outlive its own row's record.
void GraphFrame::removeChoiceItem(wxChoice* choice, const GraphListItem* record) {
  const int count = static_cast<int>(choice->GetCount());
  for (int entry = 0; entry < count; ++entry) {
    if (choice->GetClientData(static_cast<unsigned>(entry)) != record) continue;
    const int selection = curvix::selectionAfterRemoval(choice->GetSelection(), entry, count);
    choice->Delete(static_cast<unsigned>(entry));
    choice->SetSelection(selection);
    return;
  }
}

bool GraphFrame::heldBackWhileSampling(void (GraphFrame::*handler)(wxCommandEvent&)) {
  return samplingGate.holdBack([this, handler] {
    wxCommandEvent none(wxEVT_NULL, 0);
    (this->*handler)(none);
  });
}

// Posted, so that they run after the command whose plot held them back has
// finished; one that lands in another plot's yield waits again.
void GraphFrame::releaseHeldCommands(curvix::SamplingGate::Released released) {
  if (released.viewChanged) {
    CallAfter([this] {
      if (IsBeingDeleted()) return;
      wxCommandEvent none(wxEVT_NULL, 0);
      onCoordSysChanged(none);
    });
  }
  for (curvix::SamplingGate::Command& command : released.commands) {
    CallAfter([this, command = std::move(command)] {
      if (!IsBeingDeleted()) command();
    });
  }
}
