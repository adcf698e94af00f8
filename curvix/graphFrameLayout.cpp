// The sizer tree of the main window. The graph column takes every extra
// width and height; the side column keeps the width it was fitted to, and
// shows one tool panel at a time under the list and the Instructions block.

#include <tuple>

#include "curvix/graphFrame.h"

namespace {

constexpr int E = wxEXPAND;
constexpr int A = wxALL;
constexpr int L = wxLEFT;
constexpr int R = wxRIGHT;
constexpr int T = wxTOP;
constexpr int B = wxBOTTOM;
constexpr int CV = wxALIGN_CENTER_VERTICAL;
constexpr int CH = wxALIGN_CENTER_HORIZONTAL;

wxBoxSizer* horizontal() { return new wxBoxSizer(wxHORIZONTAL); }
wxBoxSizer* vertical() { return new wxBoxSizer(wxVERTICAL); }

// The top of the panels that explain themselves in a help text.
void addTitleChoiceAndHelp(wxBoxSizer* panel, wxWindow* title, wxWindow* choice, wxWindow* help) {
  panel->Add(title, 0, E | A, 5);
  panel->Add(choice, 0, E | L | R, 5);
  panel->Add(help, 0, A, 10);
}

}  // namespace

void GraphFrame::doLayout() {
  auto* frameSizer = vertical();
  auto* panelSizer = horizontal();
  sideSizer = vertical();
  auto* graphColumn = vertical();
  auto* expressionRow = horizontal();

  expressionRow->Add(expressionLabel, 0, CV, 0);
  expressionRow->Add(expressionBox, 1, CV | L | R, 5);
  expressionRow->Add(plotButton, 0, CV | R, 10);
  expressionRow->Add(domainMinLabel, 0, CV | R, 6);
  expressionRow->Add(domainMinText, 0, CV, 0);
  expressionRow->Add(domainMaxLabel, 0, CV | L | R, 6);
  expressionRow->Add(domainMaxText, 0, CV, 0);
  graphColumn->Add(topLine, 0, E, 0);
  graphColumn->Add(expressionRow, 0, E | A, 8);
  graphColumn->Add(graphView, 1, E | L | R | B, 5);

  panelSizer->Add(graphColumn, 1, E, 0);
  panelSizer->Add(graphSideLine, 0, E, 0);

  sideSizer->Add(sideTopLine, 0, E, 0);
  sideSizer->Add(listLabel, 0, E | L | T, 5);
  // Not stretched: the list keeps the width it was made with.
  sideSizer->Add(displayedList, 1, A, 8);
  sideSizer->Add(removeButton, 0, E | L | R, 5);
  sideSizer->Add(clearAllButton, 0, E | A, 5);
  sideSizer->Add(instructionsLine, 0, E, 0);
  sideSizer->Add(instructionsLabel, 0, E | L | T, 5);
  sideSizer->Add(instructionsText, 1, E | A, 5);
  sideSizer->Add(toolLine, 0, E, 0);

  for (wxBoxSizer*& sizer : toolSizers) sizer = vertical();
  auto [solver, xIntercepts, yIntercepts, intersections, tangent, deriv1, deriv2, optimum, defInt, integrate,
        inverse] = toolSizers;

  solver->Add(solverTitle, 0, E | L | T, 5);
  solver->Add(solverChoice, 0, E | A, 5);
  for (auto [label, text, button] : {std::tuple<wxWindow*, wxWindow*, wxWindow*>{solverXLabel, solverXText, solveYButton},
                                     {solverYLabel, solverYText, solveXButton}}) {
    auto* row = horizontal();
    row->Add(label, 0, CV | L, 4);
    row->Add(text, 0, A, 6);
    row->Add(button, 0, T, 6);
    solver->Add(row, 0, A, 2);
  }
  solver->Add(solverResult, 0, E | A, 3);

  addTitleChoiceAndHelp(xIntercepts, xInterceptTitle, xInterceptChoice, xInterceptHelp);
  xIntercepts->Add(xInterceptResult, 0, E | L | B, 8);

  addTitleChoiceAndHelp(yIntercepts, yInterceptTitle, yInterceptChoice, yInterceptHelp);
  yIntercepts->Add(yInterceptResult, 0, E | L | B, 8);

  intersections->Add(intersectTitle, 0, E | L | T, 5);
  intersections->Add(intersectChoice1, 0, E | A, 5);
  intersections->Add(intersectChoice2, 0, E | L | R, 5);
  intersections->Add(intersectHelp, 0, A, 10);
  intersections->Add(intersectResult, 0, E | L | B, 3);

  tangent->Add(tangentTitle, 0, E | L | T, 5);
  tangent->Add(tangentChoice, 0, E | A, 5);
  tangent->Add(tangentHelp, 0, L | R | B, 5);
  auto* tangentXRow = horizontal();
  tangentXRow->Add(tangentXLabel, 0, CV | R, 5);
  tangentXRow->Add(tangentXText, 1, E, 0);
  tangent->Add(tangentXRow, 0, E | L | R, 5);
  tangent->Add(tangentButton, 0, CH | T, 5);
  tangent->Add(tangentResult, 0, E | A, 3);

  addTitleChoiceAndHelp(deriv1, deriv1Title, deriv1Choice, deriv1Help);
  deriv1->Add(deriv1Button, 0, CH | B, 10);

  addTitleChoiceAndHelp(deriv2, deriv2Title, deriv2Choice, deriv2Help);
  deriv2->Add(deriv2Button, 0, CH | B, 10);

  addTitleChoiceAndHelp(optimum, optimumTitle, optimumChoice, optimumHelp);
  optimum->Add(optimumResult, 0, E | L | B, 3);

  defInt->Add(defIntTitle, 0, E | A, 5);
  defInt->Add(defIntChoice, 0, E | L | R | B, 5);
  auto* limits = new wxGridSizer(3, 2, 5, 5);
  limits->Add(defIntStartLabel, 0, CV, 0);
  limits->Add(defIntStartText, 0, 0, 0);
  limits->Add(defIntEndLabel, 0, CV, 0);
  limits->Add(defIntEndText, 0, 0, 0);
  limits->Add(defIntIntervalsLabel, 0, CV, 0);
  limits->Add(defIntIntervalsText, 0, 0, 0);
  defInt->Add(limits, 0, A, 5);
  defInt->Add(defIntTypeBox, 0, E | L | R | T, 5);
  auto* defIntButtons = horizontal();
  defIntButtons->Add(defIntAreaButton, 0, 0, 0);
  defIntButtons->Add(defIntIntegralButton, 0, L, 5);
  defInt->Add(defIntButtons, 0, A, 5);
  defInt->Add(defIntResult, 0, E | L | B, 12);

  integrate->Add(integrateTitle, 0, A, 5);
  integrate->Add(integrateChoice, 0, E | L | R, 5);
  integrate->Add(autoOptionsCheck, 0, E | A, 5);
  auto* steps = new wxFlexGridSizer(2, 2, 5, 5);
  steps->AddGrowableCol(1, 0);
  steps->Add(stepSizeLabel, 0, CV, 0);
  steps->Add(stepSizeText, 0, E, 0);
  steps->Add(stepsLabel, 0, CV, 0);
  steps->Add(stepsText, 0, E, 0);
  integrate->Add(steps, 0, E | L | R, 5);
  integrate->Add(methodBox, 0, E | A, 5);
  integrate->Add(initialLabel, 0, L | R, 5);
  auto* initialRow = horizontal();
  initialRow->Add(initialXLabel, 0, CV, 0);
  initialRow->Add(initialXText, 0, L, 8);
  initialRow->Add(initialYLabel, 0, CV | L, 8);
  initialRow->Add(initialYText, 0, L, 8);
  integrate->Add(initialRow, 0, CH | A, 5);
  integrate->Add(integrateButton, 0, CH | B, 10);

  addTitleChoiceAndHelp(inverse, inverseTitle, inverseChoice, inverseHelp);
  inverse->Add(inverseButton, 0, CH | B, 10);

  // Only the Tangent panel stretches to the column's width. The column is
  // as wide as the widest panel and every panel's room as tall as the
  // tallest, measured while all are still shown: the column keeps one width,
  // the list and its buttons stay in place whichever panel is shown, and the
  // fitted window has room for every panel, so none is squeezed.
  wxSize largestPanel;
  for (wxBoxSizer* sizer : toolSizers) largestPanel.IncTo(sizer->GetMinSize());
  for (wxBoxSizer* sizer : toolSizers) {
    sizer->SetMinSize(-1, largestPanel.y);
    sideSizer->Add(sizer, 0, sizer == tangent ? E : 0, 0);
    if (sizer != solver) sideSizer->Hide(sizer);
  }
  sideSizer->SetMinSize(largestPanel.x, -1);
  shownToolSizer = solver;

  panelSizer->Add(sideSizer, 0, E, 0);

  // The minimum sizes are fixed now, with the Solver panel and the
  // Instructions block shown, and kept for the life of the window.
  mainPanel->SetSizer(panelSizer);
  panelSizer->Fit(mainPanel);
  mainPanel->SetMinSize(mainPanel->GetSize());
  frameSizer->Add(mainPanel, 1, E, 0);
  SetSizer(frameSizer);
  frameSizer->Fit(this);
  SetMinSize(GetSize());
  // Tool bars here overflow into a menu when they are too narrow; the window
  // starts wide enough to show every tool.
  const int toolBarWidth = toolBar->GetBestSize().x;
  if (GetSize().x < toolBarWidth) SetSize(toolBarWidth, GetSize().y);
  Layout();
  Centre(wxBOTH);
}

void GraphFrame::showInstructionsBlock(bool show) {
  sideSizer->Show(instructionsLine, show);
  sideSizer->Show(instructionsLabel, show);
  sideSizer->Show(instructionsText, show);
}
