// Applying a graph file: its equations become the expression box's entries,
// and its grid, tool options, first tool, instructions and drawing settings
// preset the window. Nothing is plotted until the user presses Plot.

#include <string>

#include <wx/arrstr.h>
#include <wx/log.h>

#include "curvix/commandIds.h"
#include "curvix/graphFrame.h"
#include "curvix/uiText.h"
#include "expression/angleMode.h"
#include "platform/numberText.h"

using curvix::uiText;

namespace {

// A selection the box does not have is left as it was.
void selectIfPresent(wxRadioBox& box, unsigned index) {
  if (index < box.GetCount()) box.SetSelection(static_cast<int>(index));
}

wxString fourDigits(double value) { return uiText(platform::formatGeneral(value, 4)); }

}  // namespace

void GraphFrame::loadGraphFile(const wxString& path) {
  if (fileReader.load(std::string(path.fn_str()))) {
    session.loadFileEntries(fileReader.equations);
    applyGraphFile(path);
  } else {
    // The window stays as the constructor made it; a file that is not
    // well-formed is passed over without a word.
    session.leaveFileMode();
    if (fileReader.failure() != GraphFileReader::Failure::malformed) {
      wxLogError("%s", uiText(fileReader.failureMessage()));
    }
  }
  selectFirstEntry();
}

void GraphFrame::selectFirstEntry() {
  if (expressionBox->IsListEmpty()) return;
  expressionBox->SetSelection(0);
  wxCommandEvent first(wxEVT_NULL, curvix::ExpressionBoxId);
  first.SetInt(0);
  onExpressionSelected(first);
}

void GraphFrame::applyGraphFile(const wxString& path) {
  graphView->loadGridProperties(path);
  graphView->updateView();
  wxCommandEvent none(wxEVT_NULL, 0);
  onClearAll(none);
  fillExpressionBox();

  const DefIntegralOptions& definite = fileReader.definiteIntegral;
  defIntStartText->ChangeValue(fourDigits(definite.start));
  defIntEndText->ChangeValue(fourDigits(definite.end));
  defIntIntervalsText->ChangeValue(std::to_string(definite.intervals));
  selectIfPresent(*defIntTypeBox, definite.method);

  const IntegrateOptions& integrate = fileReader.integrate;
  autoOptionsCheck->SetValue(integrate.autoSteps);
  stepSizeText->ChangeValue(fourDigits(integrate.stepSize));
  stepsText->ChangeValue(std::to_string(integrate.maxSteps));
  selectIfPresent(*methodBox, integrate.method);
  wxCommandEvent autoOptions(wxEVT_NULL, 0);
  autoOptions.SetInt(integrate.autoSteps ? 1 : 0);
  onAutoOptions(autoOptions);

  if (!fileReader.instructions.empty()) {
    showInstructionsBlock(true);
    instructionsText->ChangeValue(uiText(fileReader.instructions));
  }
  wxCommandEvent tool(wxEVT_NULL, fileReader.defaultTool);
  onMenu(tool);

  animationMethod = fileReader.animationMethod;
  drawSlowly = fileReader.animatedDrawing;
  menuBar->Check(curvix::DrawSlowlyCommand, drawSlowly);
  if (fileReader.angleMode == 1) {
    angleMode = 1;
    menuBar->Check(curvix::DegreeModeCommand, true);
  }
  graphView->Refresh(true);
  sideSizer->Layout();
}

// The entries go in with one call; the reader has refused any file with more
// than the box can take in good time.
void GraphFrame::fillExpressionBox() {
  expressionBox->ChangeValue(wxString());
  expressionBox->Clear();
  wxArrayString entries;
  entries.reserve(session.fileEntries().size());
  for (const EquationEntry& entry : session.fileEntries()) entries.Add(uiText(entry.equation));
  expressionBox->Append(entries);
}
