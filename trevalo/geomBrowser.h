#pragma once

// The figure browser: a modal dialog that finds the figure files in its
// search folders, lists them by category and title, previews the selected
// one, and hands back one path, read by the caller after the dialog ends
// with wxID_OK. A Browse button offers a file selector for a figure anywhere
// else. Each opening scans the folders afresh.

#include <vector>

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/statbox.h>

#include "coordsys/coordSys.h"
#include "figure/geom_figure.h"
#include "trevalo/geomFigureEntry.h"
#include "trevalo/scanErrors.h"

class GeomBrowser : public wxDialog {
 public:
  // Searches the folders beside the program.
  GeomBrowser(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
              long style, const wxString& name);
  // Searches `folders` (each ending in "/"), in order. Files whose errors
  // `reported` already holds are not reported again; without it, each
  // opening reports afresh.
  GeomBrowser(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
              long style, const wxString& name, std::vector<wxString> folders,
              trevalo::ReportedFigureFiles* reported);
  ~GeomBrowser() override;
  GeomBrowser(const GeomBrowser&) = delete;
  GeomBrowser& operator=(const GeomBrowser&) = delete;

  // The picture's size, and the least size of the category list and of the
  // window that shows the picture.
  static constexpr int previewWidth = 200;
  static constexpr int previewHeight = 125;

  wxString getSelectedPath() const { return selectedPath; }

  void showCategory(const wxString& name);
  void showPreview(const GeomFigureEntry& entry);

  wxStaticBox* categoriesBox = nullptr;
  wxStaticBox* figuresBox = nullptr;
  wxStaticBox* previewBox = nullptr;
  wxListBox* categoryList = nullptr;
  // Row i shows shownEntries[i].
  wxListBox* figureList = nullptr;
  wxWindow* previewWindow = nullptr;
  wxButton* browseButton = nullptr;
  // Hidden: the figure computes its picture through it.
  coordSys* previewView = nullptr;
  std::vector<GeomFigureEntry> entries;
  std::vector<GeomFigureEntry> shownEntries;
  geom_figure figure;
  wxBitmap preview;
  wxString selectedPath;
  std::vector<wxString> searchFolders;

 private:
  void initControls();
  void doLayout();
  void setupPreviewView();
  void scanFolders();
  // Loads a file into the figure; its reader errors go to the scan log.
  bool loadCandidate(const wxString& path);
  // One box for the files with errors not reported before.
  void reportSkippedFiles();

  void onCategorySelected(wxCommandEvent& event);
  void onCategoryClicked(wxMouseEvent& event);
  void onFigureSelected(wxCommandEvent& event);
  void onFigureActivated(wxCommandEvent& event);
  void onBrowse(wxCommandEvent& event);
  void onPreviewPaint(wxPaintEvent& event);

  trevalo::ScanErrorLog scanErrors;
  trevalo::ReportedFigureFiles ownReports;
  trevalo::ReportedFigureFiles* reportedFiles;

  wxDECLARE_EVENT_TABLE();
};
