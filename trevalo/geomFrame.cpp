/*
 * Builds Trevalo's main window and runs its commands. The constructor makes the description text,
 * the step buttons, the figure view and the menus, then opens the figure named by the first
 * program argument. Each command that changes the figure or its step first releases the view's
 * grab, then acts on the view's figure, then calls showStep, which refreshes the description and
 * enables Next and Previous from the step count and index. Opening goes through the browser, which
 * shares the frame's search folders and set of reported files, and then through openFigure, which
 * checks the file with a separate probe before touching the shown figure.
 */
#include "trevalo/geomFrame.h"

#include <unistd.h>

#include <wx/app.h>
#include <wx/font.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include "figure/parseErrorBox.h"
#include "platform/gui/messageBox.h"
#include "platform/gui/modalDialog.h"
#include "resources/imageResources.h"
#include "trevalo/commandIds.h"
#include "trevalo/figureFolders.h"
#include "trevalo/geomBrowser.h"
#include "trevalo/menuLayout.h"
#include "trevalo/stepButtons.h"

using namespace trevalo;

// Buttons and menu commands of one id are told apart by their event types.
// clang-format off
wxBEGIN_EVENT_TABLE(GeomFrame, wxFrame)
  EVT_BUTTON(NextButtonId, GeomFrame::onNext)
  EVT_BUTTON(PreviousButtonId, GeomFrame::onPrevious)
  EVT_MENU(OpenFigureCommand, GeomFrame::onOpenFigure)
  EVT_MENU(CopyToClipboardCommand, GeomFrame::onCopy)
  EVT_MENU(ShowGridCommand, GeomFrame::onShowGrid)
  EVT_MENU(ResetFigureCommand, GeomFrame::onResetFigure)
  EVT_MENU(wxID_EXIT, GeomFrame::onExit)
  EVT_MENU(wxID_ABOUT, GeomFrame::onAbout)
wxEND_EVENT_TABLE()
// clang-format on

namespace {

// The two grid codes that the Show Grid item switches between.
constexpr int gridOff = coordsys::code(coordsys::gridKind::none);
constexpr int rectangularGrid = coordsys::code(coordsys::gridKind::rectangular);

wxString windowTitle(const geom_figure& figure) { return "Trevalo - " + figure.getTitle(); }

// Read apart from the figure shown, so that a file that is no figure changes
// nothing there. Its errors are reported as any reader error is; a file that
// reads without error yet holds no figure is said in the reader's own box,
// and a file that cannot be opened is left to the file layer's report.
bool isFigureFile(const wxString& path) {
  geom_figure probe;
  std::vector<wxString> errors;
  probe.setErrorReporter([&errors](const wxString& message) { errors.push_back(message); });
  if (probe.loadFile(path)) return true;
  // A failed load that gave no reader error, for a file that can be read, means the file holds no
  // figure; an unreadable file gets no message here.
  if (errors.empty() && access(path.fn_str(), R_OK) == 0) errors.push_back(path + " holds no figure");
  // Each message goes in a box of its own.
  for (const wxString& message : errors) geom::showParseErrorBox(message);
  return false;
}

}  // namespace

GeomFrame::GeomFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                     long)
    : wxFrame(parent, id, title, pos, size, wxDEFAULT_FRAME_STYLE, "frame"), figureFolders(defaultSearchFolders()) {
  panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxCLIP_CHILDREN);
  descriptionText = new wxTextCtrl(panel, wxID_ANY, wxString(), wxDefaultPosition, wxSize(10, 10),
                                   wxTE_MULTILINE | wxTE_READONLY);
  nextButton = new wxButton(panel, NextButtonId, "Next");
  previousButton = new wxButton(panel, PreviousButtonId, "Previous");
  view = new GeomCoordSys(panel, FigureViewId, wxDefaultPosition, wxDefaultSize);
  menuBar = new wxMenuBar;
  createMenus();
  initView();
  doLayout();
  // Taken after initView has applied the defaults, so every openFigure can restore the grid before
  // the next file loads its own.
  defaultGridXml = view->writeGridProperties();
  // Only the first argument is a figure; any further ones are ignored.
  if (wxTheApp && wxTheApp->argc > 1) openFigure(wxTheApp->argv[1]);
}

GeomFrame::~GeomFrame() = default;

void GeomFrame::createMenus() {
  for (const MenuInfo& info : menuBarLayout()) {
    auto* menu = new wxMenu;
    for (const MenuItemInfo& item : info.items) {
      // The labels are UTF-8 bytes with an explicit length.
      const wxString label = wxString::FromUTF8(item.label.data(), item.label.size());
      switch (item.kind) {
        case ItemKind::Separator:
          menu->AppendSeparator();
          break;
        case ItemKind::Check:
          // Check items start unchecked, so the grid is off until the user checks Show Grid.
          menu->AppendCheckItem(item.id, label, wxString());
          break;
        case ItemKind::Normal:
          menu->Append(item.id, label, wxString());
          break;
      }
    }
    menuBar->Append(menu, wxString::FromUTF8(info.title.data(), info.title.size()));
  }
}

void GeomFrame::initView() {
  SetIcon(resources::loadIcon("GEOM_ICON"));
  wxFont descriptionFont = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
  // Two points larger than the default GUI font.
  descriptionFont.SetPointSize(descriptionFont.GetPointSize() + 2);
  descriptionText->SetFont(descriptionFont);
  SetMenuBar(menuBar);

  setFigureViewDefaults(*view);
  view->SetBackgroundColour(*wxWHITE);
  // The view paints every pixel through its own buffer: nothing to erase.
  view->SetBackgroundStyle(wxBG_STYLE_PAINT);

  nextButton->SetFocus();
  // Both step buttons stay disabled until a figure is opened, since showStep is what enables them.
  previousButton->Disable();
  nextButton->Disable();
  // The view's constructor leaves its figure unbound; binding it here makes the figure draw
  // through this view.
  view->getFigure()->setCoordSys(view);
  SetTitle(windowTitle(*view->getFigure()));
}

void GeomFrame::doLayout() {
  auto* panelSizer = new wxBoxSizer(wxVERTICAL);
  auto* descriptionRow = new wxBoxSizer(wxHORIZONTAL);
  auto* buttonColumn = new wxBoxSizer(wxVERTICAL);
  buttonColumn->Add(nextButton, 0, wxEXPAND | wxTOP | wxBOTTOM | wxRIGHT, 5);
  buttonColumn->Add(previousButton, 0, wxEXPAND | wxBOTTOM | wxRIGHT, 5);
  descriptionRow->Add(descriptionText, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
  descriptionRow->Add(buttonColumn, 0, wxEXPAND, 0);
  panelSizer->Add(descriptionRow, 0, wxEXPAND, 0);
  panelSizer->Add(view, 1, wxEXPAND | wxALL, 5);
  panel->SetSizer(panelSizer);
  panelSizer->Fit(panel);
  panelSizer->SetSizeHints(panel);

  auto* frameSizer = new wxBoxSizer(wxVERTICAL);
  frameSizer->Add(panel, 1, wxEXPAND, 0);
  SetSizer(frameSizer);
  frameSizer->Fit(this);
  frameSizer->SetSizeHints(this);
  Layout();
}

void GeomFrame::setDescription(const wxString& text) {
  descriptionText->ChangeValue(text);
}

void GeomFrame::openFigure(const wxString& path) {
  geom_figure* figure = view->getFigure();
  // Released before the check, so even a rejected file ends a drag that is under way.
  view->releaseGrab();
  if (!isFigureFile(path)) return;
  view->readGridProperties(defaultGridXml.utf8_string());
  // Set after the defaults are read back, so the user's menu choice of grid holds for the new
  // figure.
  view->gridStyle = menuBar->IsChecked(ShowGridCommand) ? rectangularGrid : gridOff;
  // The result is not checked: isFigureFile has just loaded the same path.
  figure->loadFile(path);
  // The file may bring a range of its own: F4 comes back to the view the
  // figure opens with, and F3 starts from it.
  view->setDefaultView(view->getView());
  view->clearZoomHistory();
  // Each opened figure starts at its first step.
  figure->showFirstStep();
  SetTitle(windowTitle(*figure));
  showStep();
}

void GeomFrame::showStep() {
  const geom_figure& figure = *view->getFigure();
  setDescription(figure.stepDescription());
  const StepButtons buttons = stepButtonsFor(figure.getStepCount(), figure.getCurrentStepIndex());
  nextButton->Enable(buttons.next);
  previousButton->Enable(buttons.previous);
}

void GeomFrame::onNext(wxCommandEvent&) {
  view->releaseGrab();
  view->getFigure()->showNextStep();
  showStep();
}

void GeomFrame::onPrevious(wxCommandEvent&) {
  view->releaseGrab();
  view->getFigure()->showPreviousStep();
  showStep();
}

void GeomFrame::onResetFigure(wxCommandEvent&) {
  view->releaseGrab();
  view->getFigure()->showFirstStep();
  showStep();
}

void GeomFrame::onOpenFigure(wxCommandEvent&) {
  // The browser lives on the stack and is destroyed when the handler returns; the shared set keeps
  // a file's errors from being reported again on later openings.
  GeomBrowser browser(this, wxID_ANY, "Select a geometry figure to load", wxDefaultPosition, wxDefaultSize,
                      wxDEFAULT_DIALOG_STYLE, "dialogBox", figureFolders, &reportedFigureFiles);
  // Cancel or closing the dialog returns a code other than wxID_OK.
  if (platform::showModal(browser) != wxID_OK) return;
  const wxString path = browser.getSelectedPath();
  // The path is empty when the highlighted file failed to load or the category had no figure.
  if (!path.empty()) openFigure(path);
}

void GeomFrame::onCopy(wxCommandEvent&) { view->copyToClipboard(); }

void GeomFrame::onShowGrid(wxCommandEvent& event) {
  // IsChecked gives the item's new state; the refresh repaints the view with or without the grid.
  view->gridStyle = event.IsChecked() ? rectangularGrid : gridOff;
  view->Refresh(true);
}

// Close(false) allows a close handler to veto the exit.
void GeomFrame::onExit(wxCommandEvent&) { Close(false); }

void GeomFrame::onAbout(wxCommandEvent&) {
  // Shown through platform::showMessageBox, so a MessageBoxRecorder records the box instead of
  // showing it.
  platform::showMessageBox("Trevalo\n\nVersion 1.0.1", "Trevalo", wxOK | wxICON_INFORMATION, this);
}
