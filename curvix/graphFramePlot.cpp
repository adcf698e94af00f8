// The Plot command: the window reads the expression box and the domain
// fields, and the session registers, samples, lists and offers the function.

#include "curvix/graphFrame.h"
#include "curvix/samplingYield.h"

void GraphFrame::onPlot(wxCommandEvent&) {
  expressionBox->SetFocus();
  // A plot under way stops, and this one waits until it has returned.
  samplingCancelled = true;
  if (heldBackWhileSampling(&GraphFrame::onPlot)) return;
  noteChoiceSelections();
  apply(session.plot({expressionBox->GetValue().utf8_string(), domainMinText->GetValue().utf8_string(),
                      domainMaxText->GetValue().utf8_string()}));
}
