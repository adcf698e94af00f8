// The controls of the main window and of the eleven tool panels, created in
// tab order; the panels' controls as the tool panel table lists them. Below
// its heading, each panel's controls are children of a scrolling area of its
// own; the others are children of the main panel.

#include <wx/arrstr.h>

#include "curvix/commandIds.h"
#include "curvix/graphFrame.h"
#include "curvix/toolPanelTable.h"
#include "curvix/uiText.h"

using namespace curvix;

namespace {

// Offered in the expression box when no graph file is given.
const wxString sampleEquations[] = {"y = sin(x)",    "x = y^2", "x^2 + y^2 = 9", "r = 3sin(5t)",
                                    "x = 2cos(t); y = 2sin(3t)", "dy/dx = x + y"};

const wxSize width40(40, -1);

}  // namespace

void GraphFrame::createMainControls(bool offerSamples) {
  topLine = new wxStaticLine(mainPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
  expressionLabel = boldText(mainPanel, "Expression:");
  wxArrayString entries;
  if (offerSamples) {
    for (const wxString& equation : sampleEquations) entries.Add(equation);
  }
  expressionBox = new wxComboBox(mainPanel, ExpressionBoxId, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                 entries, wxCB_DROPDOWN);
  plotButton = boldButton(mainPanel, PlotButtonId, "&Plot");
  domainMinLabel = boldText(mainPanel, "Domain - Min:");
  domainMinText = numberField(mainPanel, wxEmptyString, width40);
  domainMaxLabel = boldText(mainPanel, "Max:");
  domainMaxText = numberField(mainPanel, wxEmptyString, width40);
  graphView = new GraphCoordSys(mainPanel, GraphViewId, wxDefaultPosition, wxDefaultSize, wxSUNKEN_BORDER, this);
  graphSideLine = new wxStaticLine(mainPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL);
  sideTopLine = new wxStaticLine(mainPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
  listLabel = boldText(mainPanel, " Displayed Functions:");
  // Several rows may be selected at once.
  displayedList = new ListCtrlWithTips(mainPanel, wxID_ANY, wxDefaultPosition, wxSize(165, 100),
                                       wxLC_REPORT | wxLC_NO_HEADER, wxDefaultValidator, "listCtrlWithTips");
  removeButton = boldButton(mainPanel, RemoveButtonId, "&Remove");
  clearAllButton = boldButton(mainPanel, ClearAllButtonId, "&Clear All");
  instructionsLine = new wxStaticLine(mainPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
  instructionsLabel = boldText(mainPanel, "Instructions:");
  instructionsText = field(mainPanel, wxEmptyString, wxDefaultSize, wxTE_MULTILINE | wxTE_READONLY);
  toolLine = new wxStaticLine(mainPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
}

// A panel's heading lies in the main panel, the rest of it in its area.
void GraphFrame::createToolPanels() {
  for (std::size_t tool = 0; tool < toolPanels().size(); ++tool) {
    const ToolPanel& panel = toolPanels()[tool];
    const std::size_t heading = headingLineCount(panel);
    for (std::size_t line = 0; line < panel.lines.size(); ++line) {
      if (line == heading) {
        toolAreas[tool] =
            new wxScrolledWindow(mainPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL | wxTAB_TRAVERSAL);
      }
      wxWindow* parent = line < heading ? static_cast<wxWindow*>(mainPanel) : toolAreas[tool];
      for (const PanelControl& control : panel.lines[line].controls) createPanelControl(parent, control);
    }
  }
}

// The slot's type is the piece's: a table row that pairs them wrongly stops
// the first window ever made.
void GraphFrame::createPanelControl(wxWindow* parent, const PanelControl& control) {
  const wxString text = uiText(control.text);
  const wxSize size(control.width, control.height);
  switch (control.piece) {
    case PanelPiece::title:
    case PanelPiece::label:
      this->*std::get<wxStaticText * GraphFrame::*>(control.slot) = boldText(parent, text, size);
      break;
    case PanelPiece::help:
      this->*std::get<wxStaticText * GraphFrame::*>(control.slot) = helpText(parent, text);
      break;
    case PanelPiece::result:
      this->*std::get<wxStaticText * GraphFrame::*>(control.slot) = resultText(parent, text, size);
      break;
    case PanelPiece::choice:
      this->*std::get<wxChoice * GraphFrame::*>(control.slot) = functionChoice(parent);
      break;
    case PanelPiece::field:
      this->*std::get<wxTextCtrl * GraphFrame::*>(control.slot) = numberField(parent, text, size);
      break;
    case PanelPiece::button:
      this->*std::get<wxButton * GraphFrame::*>(control.slot) = boldButton(parent, control.id, text, size);
      break;
    case PanelPiece::check: {
      auto* box = new wxCheckBox(parent, control.id, text, wxDefaultPosition, size);
      boldWindows.push_back(box);
      this->*std::get<wxCheckBox * GraphFrame::*>(control.slot) = box;
      break;
    }
    case PanelPiece::radio: {
      const wxArrayString options = wxSplit(uiText(control.options), '|', '\0');
      this->*std::get<wxRadioBox * GraphFrame::*>(control.slot) =
          new wxRadioBox(parent, wxID_ANY, text, wxDefaultPosition, size, options, static_cast<int>(options.size()),
                         wxRA_SPECIFY_COLS);
      break;
    }
  }
}

wxWindow* GraphFrame::panelWindow(const PanelControl& control) const {
  return std::visit([this](auto slot) -> wxWindow* { return this->*slot; }, control.slot);
}
