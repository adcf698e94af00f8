// The sizer tree of the main window. The graph column takes every extra
// width and height; the side column keeps the width it was fitted to, and
// shows one tool panel at a time, in an area that scrolls while the window
// is too short for it, under the list and the Instructions block.

#include <algorithm>
#include <array>
#include <limits>
#include <utility>
#include <vector>

#include <wx/display.h>
#include <wx/settings.h>

#include "curvix/graphFrame.h"
#include "curvix/openingSize.h"
#include "curvix/sideColumnSizer.h"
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
  auto* sideColumn = new curvix::SideColumnSizer;
  sideSizer = sideColumn;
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

  // Each panel is its heading over its area, and is measured with its area
  // as tall as what lies in it. The areas' contents are as wide as the
  // widest panel, and the areas as wide again as a scroll bar: the column
  // keeps one width, and nothing in an area moves when the bar comes or goes.
  // The least room is the shortest panel's, but enough for each area to
  // show its tallest line whole wherever the area is scrolled to.
  std::array<wxBoxSizer*, 11> areaContents{};
  std::vector<curvix::SideColumnSizer::ToolArea> areas;
  int widest = 0;
  int leastRoom = std::numeric_limits<int>::max();
  int tallestPanel = 0;
  int tallestLine = 0;
  for (std::size_t tool = 0; tool < toolSizers.size(); ++tool) {
    const curvix::ToolPanel& panel = toolPanels()[tool];
    const std::size_t heading = curvix::headingLineCount(panel);
    toolSizers[tool] = layOutLines(panel, 0, heading);
    areaContents[tool] = layOutLines(panel, heading, panel.lines.size());
    areaContents[tool]->AddSpacer(5);
    const wxSize headingSize = toolSizers[tool]->GetMinSize();
    const wxSize contentSize = areaContents[tool]->GetMinSize();
    widest = std::max({widest, headingSize.x, contentSize.x});
    leastRoom = std::min(leastRoom, headingSize.y + contentSize.y);
    tallestPanel = std::max(tallestPanel, headingSize.y + contentSize.y);
    // A line that starts between two scroll steps shows whole only with a
    // step to spare.
    const int scrollStep = toolAreas[tool]->GetCharHeight();
    for (wxSizerItem* line : areaContents[tool]->GetChildren()) {
      const int needs = std::max(line->GetMinSizeWithBorder().y, line->GetMinSize().y + scrollStep - 1);
      tallestLine = std::max(tallestLine, headingSize.y + needs);
    }
    areas.push_back({toolAreas[tool], headingSize.y});
  }
  leastRoom = std::max(leastRoom, tallestLine);
  for (std::size_t tool = 0; tool < toolSizers.size(); ++tool) {
    wxScrolledWindow* area = toolAreas[tool];
    areaContents[tool]->SetMinSize(widest, -1);
    auto* holder = vertical();
    holder->Add(areaContents[tool], 0, 0, 0);
    area->SetSizer(holder);
    area->SetScrollRate(0, area->GetCharHeight());  // the scroll step
    area->FitInside();
    toolSizers[tool]->Add(area, 0, E, 0);
    sideSizer->Add(toolSizers[tool], 0, E, 0);
    if (tool != 0) sideSizer->Hide(toolSizers[tool]);
  }
  shownToolSizer = toolSizers[0];
  const int areaWidth = widest + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, toolAreas[0]);
  sideColumn->setToolAreas(std::move(areas), areaWidth, leastRoom, tallestPanel);

  panelSizer->Add(sideSizer, 0, E, 0);

  // The minimum sizes are fixed now, with the Solver panel and the
  // Instructions block shown and the panels at their least, and kept for the
  // life of the window.
  mainPanel->SetSizer(panelSizer);
  panelSizer->Fit(mainPanel);
  mainPanel->SetMinSize(mainPanel->GetSize());
  frameSizer->Add(mainPanel, 1, E, 0);
  SetSizer(frameSizer);
  frameSizer->Fit(this);
  SetMinSize(GetSize());

  // The window opens with room for the tallest panel, and wide enough to
  // show every tool of the tool bar, which would otherwise overflow into a
  // menu; but never larger than the screen's work area.
  sideColumn->setToolRoom(tallestPanel, tallestPanel);
  wxSize opening = GetSize() + (panelSizer->CalcMin() - mainPanel->GetMinSize());
  sideColumn->setToolRoom(leastRoom, tallestPanel);
  opening.IncTo(wxSize(toolBar->GetBestSize().x, 0));
  SetSize(curvix::openingSize(opening, GetMinSize(), wxDisplay(this).GetClientArea().GetSize()));
  Layout();
  Centre(wxBOTH);
}

// A line of one control stands alone; a line of several lays them out in a
// grid, labels centred on their fields.
wxBoxSizer* GraphFrame::layOutLines(const curvix::ToolPanel& panel, std::size_t first, std::size_t last) {
  auto* sizer = vertical();
  for (std::size_t index = first; index < last; ++index) {
    const PanelLine& line = panel.lines[index];
    const PanelControl& control = line.controls.front();
    if (line.controls.size() == 1) {
      sizer->Add(panelWindow(control), 0, lineFlags(control.piece), control.piece == PanelPiece::help ? 10 : 5);
      continue;
    }
    auto* grid = new wxFlexGridSizer(line.columns, 5, 5);
    for (std::size_t i = 0; i < line.controls.size(); ++i) {
      const PanelControl& each = line.controls[i];
      const bool stretches = line.stretch && each.piece == PanelPiece::field;
      if (stretches && i < static_cast<std::size_t>(line.columns)) grid->AddGrowableCol(i, 1);
      grid->Add(panelWindow(each), 0, stretches ? E : CV, 0);
    }
    sizer->Add(grid, 0, (line.stretch ? E : 0) | (onlyButtons(line) ? CH : 0) | L | R | T, 5);
  }
  return sizer;
}

void GraphFrame::showInstructionsBlock(bool show) {
  sideSizer->Show(instructionsLine, show);
  sideSizer->Show(instructionsLabel, show);
  sideSizer->Show(instructionsText, show);
}
