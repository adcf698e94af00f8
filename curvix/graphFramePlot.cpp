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
                      domainMaxText->GetValue().utf8_string(), selectedFileEntry()}));
}

// Text typed over an entry makes a plain equation: this toolkit forgets the
// box's selection then, and a differing text is taken the same way on any.
const EquationEntry* GraphFrame::selectedFileEntry() const {
  if (!fileMode) return nullptr;
  const int selected = expressionBox->GetSelection();
  if (selected < 0 || static_cast<std::size_t>(selected) >= fileReader.equations.size()) return nullptr;
  if (expressionBox->GetValue() != expressionBox->GetString(static_cast<unsigned>(selected))) return nullptr;
  return &fileReader.equations[static_cast<std::size_t>(selected)];
}
