// The sizer tree of the main window. The graph column takes every extra
// width and height; the side column keeps the width it was fitted to, and
// shows one tool panel at a time under the list and the Instructions block.

#include <algorithm>

#include "curvix/graphFrame.h"
#include "curvix/toolPanelTable.h"

using curvix::PanelControl;
using curvix::PanelLine;
using curvix::PanelPiece;
using curvix::toolPanels;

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

// Each piece's room: lines stand 5 pixels apart and off the column's sides;
// help texts keep a wider margin, lone buttons stand in the middle.
int lineFlags(PanelPiece piece) {
  switch (piece) {
    case PanelPiece::help:
      return A;
    case PanelPiece::label:
      return L | R | T;
    case PanelPiece::button:
      return CH | T;
    case PanelPiece::result:
      return E | A;
    default:
      return E | L | R | T;
  }
}

bool onlyButtons(const PanelLine& line) {
  return std::all_of(line.controls.begin(), line.controls.end(),
                     [](const PanelControl& control) { return control.piece == PanelPiece::button; });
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

  for (std::size_t tool = 0; tool < toolSizers.size(); ++tool) toolSizers[tool] = layOutPanel(toolPanels()[tool]);
  wxBoxSizer* solver = toolSizers[0];

  // The column is as wide as the widest panel and every panel's room as tall
  // as the tallest, measured while all are still shown: the column keeps one
  // width, the list and its buttons stay in place whichever panel is shown,
  // and the fitted window has room for every panel, so none is squeezed.
  wxSize largestPanel;
  for (wxBoxSizer* sizer : toolSizers) largestPanel.IncTo(sizer->GetMinSize());
  for (wxBoxSizer* sizer : toolSizers) {
    sizer->SetMinSize(-1, largestPanel.y);
    sideSizer->Add(sizer, 0, E, 0);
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

// A line of one control stands alone; a line of several lays them out in a
// grid, labels centred on their fields.
wxBoxSizer* GraphFrame::layOutPanel(const curvix::ToolPanel& panel) {
  auto* sizer = vertical();
  for (const PanelLine& line : panel.lines) {
    const PanelControl& first = line.controls.front();
    if (line.controls.size() == 1) {
      sizer->Add(panelWindow(first), 0, lineFlags(first.piece), first.piece == PanelPiece::help ? 10 : 5);
      continue;
    }
    auto* grid = new wxFlexGridSizer(line.columns, 5, 5);
    for (std::size_t i = 0; i < line.controls.size(); ++i) {
      const PanelControl& control = line.controls[i];
      const bool stretches = line.stretch && control.piece == PanelPiece::field;
      if (stretches && i < static_cast<std::size_t>(line.columns)) grid->AddGrowableCol(i, 1);
      grid->Add(panelWindow(control), 0, stretches ? E : CV, 0);
    }
    sizer->Add(grid, 0, (line.stretch ? E : 0) | (onlyButtons(line) ? CH : 0) | L | R | T, 5);
  }
  sizer->AddSpacer(5);
  return sizer;
}

void GraphFrame::showInstructionsBlock(bool show) {
  sideSizer->Show(instructionsLine, show);
  sideSizer->Show(instructionsLabel, show);
  sideSizer->Show(instructionsText, show);
}
