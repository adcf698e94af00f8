// The controls of the main window and of the eleven tool panels, created in
// tab order; the panels' controls as the tool panel table lists them. All are
// children of the one main panel; a tool panel is held together only by its
// sizer.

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
  expressionLabel = boldText("Expression:");
  wxArrayString entries;
  if (offerSamples) {
    for (const wxString& equation : sampleEquations) entries.Add(equation);
  }
  expressionBox = new wxComboBox(mainPanel, ExpressionBoxId, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                 entries, wxCB_DROPDOWN);
  plotButton = boldButton(PlotButtonId, "&Plot");
  domainMinLabel = boldText("Domain - Min:");
  domainMinText = numberField(wxEmptyString, width40);
  domainMaxLabel = boldText("Max:");
  domainMaxText = numberField(wxEmptyString, width40);
  graphView = new GraphCoordSys(mainPanel, GraphViewId, wxDefaultPosition, wxDefaultSize, wxSUNKEN_BORDER, this);
  graphSideLine = new wxStaticLine(mainPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL);
  sideTopLine = new wxStaticLine(mainPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
  listLabel = boldText(" Displayed Functions:");
  // Several rows may be selected at once.
  displayedList = new ListCtrlWithTips(mainPanel, wxID_ANY, wxDefaultPosition, wxSize(165, 100),
                                       wxLC_REPORT | wxLC_NO_HEADER, wxDefaultValidator, "listCtrlWithTips");
  removeButton = boldButton(RemoveButtonId, "&Remove");
  clearAllButton = boldButton(ClearAllButtonId, "&Clear All");
  instructionsLine = new wxStaticLine(mainPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
  instructionsLabel = boldText("Instructions:");
  instructionsText = field(wxEmptyString, wxDefaultSize, wxTE_MULTILINE | wxTE_READONLY);
  toolLine = new wxStaticLine(mainPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
}

void GraphFrame::createToolPanels() {
  forEachPanelControl([this](const PanelControl& control) { createPanelControl(control); });
}

// The slot's type is the piece's: a table row that pairs them wrongly stops
// the first window ever made.
void GraphFrame::createPanelControl(const PanelControl& control) {
  const wxString text = uiText(control.text);
  const wxSize size(control.width, control.height);
  switch (control.piece) {
    case PanelPiece::title:
    case PanelPiece::label:
      this->*std::get<wxStaticText * GraphFrame::*>(control.slot) = boldText(text, size);
      break;
    case PanelPiece::help:
      this->*std::get<wxStaticText * GraphFrame::*>(control.slot) = helpText(text);
      break;
    case PanelPiece::result:
      this->*std::get<wxStaticText * GraphFrame::*>(control.slot) = resultText(text, size);
      break;
    case PanelPiece::choice:
      this->*std::get<wxChoice * GraphFrame::*>(control.slot) = functionChoice();
      break;
    case PanelPiece::field:
      this->*std::get<wxTextCtrl * GraphFrame::*>(control.slot) = numberField(text, size);
      break;
    case PanelPiece::button:
      this->*std::get<wxButton * GraphFrame::*>(control.slot) = boldButton(control.id, text, size);
      break;
    case PanelPiece::check: {
      auto* box = new wxCheckBox(mainPanel, control.id, text, wxDefaultPosition, size);
      boldWindows.push_back(box);
      this->*std::get<wxCheckBox * GraphFrame::*>(control.slot) = box;
      break;
    }
    case PanelPiece::radio: {
      const wxArrayString options = wxSplit(uiText(control.options), '|', '\0');
      this->*std::get<wxRadioBox * GraphFrame::*>(control.slot) =
          new wxRadioBox(mainPanel, wxID_ANY, text, wxDefaultPosition, size, options, static_cast<int>(options.size()),
                         wxRA_SPECIFY_COLS);
      break;
    }
  }
}

wxWindow* GraphFrame::panelWindow(const PanelControl& control) const {
  return std::visit([this](auto slot) -> wxWindow* { return this->*slot; }, control.slot);
}
