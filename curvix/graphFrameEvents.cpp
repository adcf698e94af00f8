// The main window's event table, tool switching and the commands that need
// nothing but the window itself.

#include <algorithm>

#include <wx/defs.h>

#include "coordsys/coordSysEvents.h"
#include "curvix/commandIds.h"
#include "curvix/graphFrame.h"
#include "curvix/toolTable.h"
#include "platform/gui/messageBox.h"

using namespace curvix;

// The toolkit stops at the first entry of an event type that handles an
// event, so the catch-all menu entry stands last and receives only commands
// that no entry before it names. Buttons and menu commands of one id are
// told apart by their event types.
// clang-format off
wxBEGIN_EVENT_TABLE(GraphFrame, wxFrame)
  EVT_BUTTON(PlotButtonId, GraphFrame::onPlot)
  EVT_BUTTON(RemoveButtonId, GraphFrame::onRemove)
  EVT_BUTTON(ClearAllButtonId, GraphFrame::onClearAll)
  EVT_BUTTON(SolveYButtonId, GraphFrame::onSolveY)
  EVT_BUTTON(SolveXButtonId, GraphFrame::onSolveX)
  EVT_BUTTON(TangentButtonId, GraphFrame::onTangent)
  EVT_BUTTON(Deriv1ButtonId, GraphFrame::onFirstDerivative)
  EVT_BUTTON(Deriv2ButtonId, GraphFrame::onSecondDerivative)
  EVT_BUTTON(IntegrateButtonId, GraphFrame::onIntegrate)
  EVT_BUTTON(InverseButtonId, GraphFrame::onInverse)
  EVT_BUTTON(DefIntAreaButtonId, GraphFrame::onDefIntegralArea)
  EVT_BUTTON(DefIntIntegralButtonId, GraphFrame::onDefIntegral)
  EVT_COMBOBOX(ExpressionBoxId, GraphFrame::onExpressionSelected)
  EVT_COMMAND(GraphViewId, coordSysViewChangedEvent, GraphFrame::onCoordSysChanged)
  EVT_COMMAND(GraphViewId, coordSysPropertiesChangedEvent, GraphFrame::onCoordSysPropertiesApplied)
  EVT_MENU(RadianModeCommand, GraphFrame::onRadianMode)
  EVT_MENU(DegreeModeCommand, GraphFrame::onDegreeMode)
  EVT_MENU(CopyToClipboardCommand, GraphFrame::onCopyToClipboard)
  EVT_MENU(DrawSlowlyCommand, GraphFrame::onDrawSlowly)
  EVT_MENU(ZoomRectangleCommand, GraphFrame::onZoomRectangle)
  EVT_MENU(ZoomOutCommand, GraphFrame::onZoomOut)
  EVT_MENU(DefaultZoomCommand, GraphFrame::onDefaultZoom)
  EVT_MENU(wxID_ABOUT, GraphFrame::onAbout)
  EVT_CHECKBOX(AutoOptionsCheckId, GraphFrame::onAutoOptions)
  EVT_CHOICE(wxID_ANY, GraphFrame::onFunctionChosen)
  EVT_CLOSE(GraphFrame::onClose)
  EVT_MENU(wxID_ANY, GraphFrame::onMenu)
wxEND_EVENT_TABLE()
// clang-format on

void GraphFrame::onMenu(wxCommandEvent& event) {
  expressionBox->SetFocus();
  const MenuCommand command = interpretMenuCommand(event.GetId(), shownTool());
  switch (command.action) {
    case MenuAction::ShowGraphProperties:
      graphView->showProperties();
      break;
    case MenuAction::ClearAll: {
      wxCommandEvent none(wxEVT_NULL, 0);
      onClearAll(none);
      break;
    }
    case MenuAction::CloseWindow:
      Close(false);
      break;
    case MenuAction::SelectTool:
      selectTool(command);
      break;
    case MenuAction::Ignore:
      break;
  }
}

// The tool bar and the Tools menu mirror the shown panel. Pressing a radio
// tool or ticking a radio item releases the others of its run, and neither
// sends a command, so this never comes back to onMenu.
void GraphFrame::selectTool(const MenuCommand& command) {
  const int id = tools[command.tool].id;
  toolBar->ToggleTool(id, true);
  menuBar->Check(id, true);
  if (!command.panelChanges) return;
  sideSizer->Hide(shownToolSizer);
  shownToolSizer = toolSizers[command.tool];
  sideSizer->Show(shownToolSizer);
  // A panel opens at its top.
  toolAreas[command.tool]->Scroll(0, 0);
  sideSizer->Layout();
}

std::size_t GraphFrame::shownTool() const {
  return static_cast<std::size_t>(std::ranges::find(toolSizers, shownToolSizer) - toolSizers.begin());
}

void GraphFrame::onAbout(wxCommandEvent&) {
  platform::showMessageBox("Curvix\n\nVersion 1.0.9", "About Curvix", wxOK | wxICON_INFORMATION, this);
}

void GraphFrame::onAutoOptions(wxCommandEvent& event) {
  const bool manual = event.GetInt() == 0;
  stepSizeText->Enable(manual);
  stepsText->Enable(manual);
  methodBox->Enable(manual);
}
