// What every command that shows a curve shares, on the window's side: the
// session's steps wrapped for the tools, and holding commands back while a
// long plot yields.

#include <utility>

#include "curvix/graphFrame.h"

using curvix::GraphListItem;

wxChoice* GraphFrame::choiceFor(curvix::ChoiceSlot slot) const {
  return functionChoices()[static_cast<std::size_t>(slot)];
}

void GraphFrame::noteChoiceSelections() {
  std::array<int, curvix::choiceSlotCount> selections{};
  const std::array<wxChoice*, 12> choices = functionChoices();
  for (std::size_t slot = 0; slot < choices.size(); ++slot) selections[slot] = choices[slot]->GetSelection();
  session.noteSelections(selections);
}

void GraphFrame::sampleFunction(int id, dataSet* curve, int type) {
  // Only the four ways of sampling a listed function are codes here.
  if (type < plotTypeCode(PlotType::PlotFunction) || type > plotTypeCode(PlotType::PlotInverse)) return;
  session.sample(id, curve, plotTypeOf(type));
}

wxColour* GraphFrame::nextColour() {
  handedOutColour = session.nextColour();
  return &handedOutColour;
}

GraphListItem* GraphFrame::addCurve(dataSet& curve, const GraphListItem& record, const wxString& label) {
  curvix::Outcome outcome;
  GraphListItem* row = session.addCurve(curve, record, label.utf8_string(), outcome);
  apply(outcome);
  return row;
}

void GraphFrame::stopForNewCurve() { session.stopForNewCurve(); }

void GraphFrame::showCurve(int dataSetId, int traceMode) {
  curvix::Outcome outcome;
  session.showCurve(dataSetId, traceMode, outcome);
  apply(outcome);
}

GraphListItem* GraphFrame::insertRow(const wxString& label, const GraphListItem& record, const wxColour& colour) {
  curvix::Outcome outcome;
  GraphListItem* row = session.insertRow(label.utf8_string(), record, colour, outcome);
  apply(outcome);
  return row;
}

void GraphFrame::offerToChoices(GraphListItem* record, const wxString& label, const curvix::ChoiceOffer& offer) {
  curvix::Outcome outcome;
  noteChoiceSelections();
  session.offerToChoices(record, label.utf8_string(), offer, outcome);
  apply(outcome);
}

long GraphFrame::findRow(const wxString& label) const { return session.findRow(label.utf8_string()); }

GraphListItem* GraphFrame::recordOfRow(long row) const { return session.recordOfRow(row); }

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
