#include "curvix/graphFrame.h"

#include <utility>

#include <wx/gdicmn.h>
#include <wx/settings.h>

#include "curvix/commandIds.h"
#include "curvix/toolPanelTable.h"
#include "curvix/uiText.h"
#include "platform/gui/controlFont.h"
#include "resources/imageResources.h"

GraphFrame::GraphFrame(wxWindow* parent, wxWindowID id, const wxString& graphFilePath, const wxPoint& pos,
                       const wxSize& size, long style)
    : wxFrame(parent, id, graphFilePath, pos, size, style),
      viewHost([this](curvix::SamplingGate::Released held) { releaseHeldCommands(std::move(held)); }),
      session(viewHost, viewHost) {
  const bool fromFile = graphFilePath.length() >= shortestGraphFilePath;
  mainPanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxCLIP_CHILDREN);
  createMenus();
  createBars();
  createMainControls(!fromFile);
  viewHost.graphView = graphView;
  createToolPanels();
  curvix::forEachPanelControl([this](const curvix::PanelControl& control) {
    if (control.resultLine) {
      resultFirstTexts[static_cast<std::size_t>(*control.resultLine)] = curvix::uiText(control.text);
    }
  });
  initControls();
  doLayout();
  showInstructionsBlock(false);
  if (fromFile) {
    loadGraphFile(graphFilePath);
  } else {
    selectFirstEntry();
  }
  sideSizer->Layout();
  focusExpressionBox();
}

GraphFrame::~GraphFrame() = default;

// The focus is given before the window shows: the toolkit would otherwise
// give it to the first field in tab order when the window appears.
void GraphFrame::focusExpressionBox() {
  expressionBox->SetFocus();
  expressionBox->SelectAll();
}

void GraphFrame::initControls() {
  SetTitle("Curvix");
  SetIcon(resources::loadIcon("GRAPH_ICON"));

  const wxFont guiFont = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
  const wxFont boldFont = guiFont.Bold();
  wxFont instructionFont = guiFont;
  instructionFont.SetPointSize(10);
  instructionFont.SetWeight(wxFONTWEIGHT_NORMAL);
  for (wxWindow* window : boldWindows) platform::setControlFont(*window, boldFont);
  for (wxWindow* window : instructionWindows) platform::setControlFont(*window, instructionFont);

  stepSizeText->Disable();
  stepsText->Disable();
  methodBox->Disable();
  autoOptionsCheck->SetValue(true);

  // Sizers lay a control out from its minimum size, not from its current
  // one, so the sizes the layout starts from are given as initial sizes.
  expressionBox->SetInitialSize(wxSize(200, -1));
  plotButton->SetDefault();
  graphView->SetInitialSize(wxSize(556, 433));
  // Three lines of instructions stay in view beside the tallest tool panel.
  const int threeLines = 3 * instructionsText->GetCharHeight();
  instructionsText->SetMinSize(wxSize(-1, instructionsText->GetSizeFromTextSize(-1, threeLines).y));
  displayedList->InsertColumn(0, wxEmptyString, wxLIST_FORMAT_LEFT);
  displayedList->fillWidthWithColumn();

  for (wxChoice* choice : functionChoices()) choice->SetSelection(wxNOT_FOUND);
  defIntTypeBox->SetSelection(1);

  *colourPurple = wxTheColourDatabase->Find("PURPLE");
  *colourCoral = wxTheColourDatabase->Find("CORAL");
  *colourNavy = wxTheColourDatabase->Find("NAVY");
  *colourSeaGreen = wxTheColourDatabase->Find("SEA GREEN");
  *colourMagenta = wxTheColourDatabase->Find("MAGENTA");
  graphView->SetBackgroundColour(wxColour(255, 255, 255));
}

std::array<wxChoice*, 12> GraphFrame::functionChoices() const {
  std::array<wxChoice*, 12> choices{};
  curvix::forEachPanelControl([&](const curvix::PanelControl& control) {
    if (control.choiceSlot) {
      choices[static_cast<std::size_t>(*control.choiceSlot)] = static_cast<wxChoice*>(panelWindow(control));
    }
  });
  return choices;
}

void GraphFrame::cursorMoved(double x, double y) { showCursorPosition(x, y); }

void GraphFrame::graphClicked(double x, double y) { onGraphClick(x, y); }

void GraphFrame::traceEnded() {
  wxCommandEvent none(wxEVT_NULL, curvix::GraphViewId);
  onCoordSysReady(none);
}

wxStaticText* GraphFrame::boldText(wxWindow* parent, const wxString& text, wxSize size, long style) {
  auto* control = new wxStaticText(parent, wxID_ANY, text, wxDefaultPosition, size, style);
  boldWindows.push_back(control);
  return control;
}

// Result texts keep their size when a tool writes a longer or shorter result.
wxStaticText* GraphFrame::resultText(wxWindow* parent, const wxString& text, wxSize size) {
  return boldText(parent, text, size, wxST_NO_AUTORESIZE);
}

wxStaticText* GraphFrame::helpText(wxWindow* parent, const wxString& text) {
  auto* control = new wxStaticText(parent, wxID_ANY, text);
  instructionWindows.push_back(control);
  return control;
}

wxButton* GraphFrame::boldButton(wxWindow* parent, int id, const wxString& label, wxSize size) {
  auto* button = new wxButton(parent, id, label, wxDefaultPosition, size);
  boldWindows.push_back(button);
  return button;
}

wxTextCtrl* GraphFrame::field(wxWindow* parent, const wxString& text, wxSize size, long style) {
  return new wxTextCtrl(parent, wxID_ANY, text, wxDefaultPosition, size, style);
}

// Entries here draw a frame and inner margins around their text, so a width
// that would hold the digits alone cuts a signed decimal off at the front.
// The entry's text area comes out a pixel narrower than the size asked for.
wxTextCtrl* GraphFrame::numberField(wxWindow* parent, const wxString& text, wxSize width) {
  wxTextCtrl* control = field(parent, text, width);
  const int needed = control->GetSizeFromTextSize(control->GetTextExtent("-3.14159").x + 1).x;
  if (width.x < needed) control->SetInitialSize(wxSize(needed, -1));
  return control;
}

wxChoice* GraphFrame::functionChoice(wxWindow* parent) { return new wxChoice(parent, wxID_ANY); }
