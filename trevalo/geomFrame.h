#pragma once

// Trevalo's main window: the step description with the Next and Previous
// buttons above the figure view, and the menus that open, reset and copy a
// figure and switch the grid.

#include <vector>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include "trevalo/geomCoordSys.h"
#include "trevalo/scanErrors.h"

class GeomFrame : public wxFrame {
 public:
  // Always made with the default frame style, whatever `style` says. Opens
  // the program's first command-line argument as a figure, when there is one.
  GeomFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
            long style);
  ~GeomFrame() override;
  GeomFrame(const GeomFrame&) = delete;
  GeomFrame& operator=(const GeomFrame&) = delete;

  // Loads a figure file and shows its first step. A file that is no figure
  // leaves the figure shown, its title and its grid as they were, and a box
  // says why.
  void openFigure(const wxString& path);
  void setDescription(const wxString& text);

  void createMenus();
  void initView();
  void doLayout();

  void onNext(wxCommandEvent& event);
  void onPrevious(wxCommandEvent& event);
  void onOpenFigure(wxCommandEvent& event);
  void onCopy(wxCommandEvent& event);
  void onShowGrid(wxCommandEvent& event);
  void onResetFigure(wxCommandEvent& event);
  void onExit(wxCommandEvent& event);
  void onAbout(wxCommandEvent& event);

  wxTextCtrl* descriptionText = nullptr;
  wxButton* nextButton = nullptr;
  wxButton* previousButton = nullptr;
  wxPanel* panel = nullptr;
  wxMenuBar* menuBar = nullptr;
  GeomCoordSys* view = nullptr;
  // The view's settings as initView left them: every figure starts from them.
  wxString defaultGridXml;
  // Where the figure browser looks; tests point it at folders of their own.
  std::vector<wxString> figureFolders;
  // Files whose reader errors the browser has shown in this run.
  trevalo::ReportedFigureFiles reportedFigureFiles;

 private:
  // The description and the step buttons of the figure's current step.
  void showStep();

  wxDECLARE_EVENT_TABLE();
};
