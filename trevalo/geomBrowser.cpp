/*
 * Builds the figure browser and drives it. The constructor makes the controls and runs the first
 * scan, which loads every candidate into the single `figure` member and keeps an entry for each
 * file that loads. The list events then narrow `entries` into `shownEntries` and preview one of
 * them, reloading it into `figure` and drawing it through the hidden previewView. Reader errors
 * pass through the error reporter into scanErrors and are shown once per scan or preview. A double
 * click or a chosen file ends the dialog with wxID_OK, leaving the path to open in selectedPath.
 */
#include "trevalo/geomBrowser.h"

#include <wx/dcclient.h>
#include <wx/filedlg.h>
#include <wx/sizer.h>

#include "platform/gui/fileSelector.h"
#include "platform/gui/messageBox.h"
#include "platform/gui/modalDialog.h"
#include "trevalo/commandIds.h"
#include "trevalo/figureFolders.h"
#include "trevalo/geomCoordSys.h"

using namespace trevalo;

// clang-format off
wxBEGIN_EVENT_TABLE(GeomBrowser, wxDialog)
  EVT_LISTBOX(CategoryListId, GeomBrowser::onCategorySelected)
  EVT_LISTBOX(FigureListId, GeomBrowser::onFigureSelected)
  EVT_LISTBOX_DCLICK(FigureListId, GeomBrowser::onFigureActivated)
  EVT_BUTTON(BrowseButtonId, GeomBrowser::onBrowse)
wxEND_EVENT_TABLE()
// clang-format on

GeomBrowser::GeomBrowser(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style, const wxString& name)
    : GeomBrowser(parent, id, title, pos, size, style, name, defaultSearchFolders(), nullptr) {}

GeomBrowser::GeomBrowser(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style, const wxString& name, std::vector<wxString> folders,
                         ReportedFigureFiles* reported)
    : wxDialog(parent, id, title, pos, size, style, name),
      searchFolders(std::move(folders)),
      reportedFiles(reported ? reported : &ownReports) {
  categoriesBox = new wxStaticBox(this, wxID_ANY, "Categories");
  figuresBox = new wxStaticBox(this, wxID_ANY, "Geometry Figures");
  previewBox = new wxStaticBox(this, wxID_ANY, "Preview");
  categoryList = new wxListBox(categoriesBox, CategoryListId);
  figureList = new wxListBox(figuresBox, FigureListId);
  previewWindow = new wxWindow(previewBox, PreviewWindowId, wxDefaultPosition, wxDefaultSize, wxSUNKEN_BORDER);
  browseButton = new wxButton(this, BrowseButtonId, "&Browse for figure...");
  previewView = new coordSys(this, PreviewViewId, wxDefaultPosition, wxDefaultSize,
                             wxSUNKEN_BORDER | wxFULL_REPAINT_ON_RESIZE, "previewView");
  // Bound before any load, so every renderBitmap draws through the preview view.
  figure.setCoordSys(previewView);
  // The messages land under the file that loadCandidate began last.
  figure.setErrorReporter([this](const wxString& message) { scanErrors.add(message); });
  // initControls runs the first scan, so the lists are already filled when the constructor
  // returns.
  initControls();
  doLayout();
}

// The figure goes before the hidden view: its last reset clears the view's
// marks.
GeomBrowser::~GeomBrowser() = default;

void GeomBrowser::initControls() {
  previewWindow->SetBackgroundColour(*wxWHITE);
  setupPreviewView();
  categoryList->SetMinSize(wxSize(previewWidth, previewHeight));
  // The figure list gets only a height; its width comes from the sizer.
  figureList->SetMinSize(wxSize(-1, previewHeight));
  previewWindow->SetMinSize(wxSize(previewWidth, previewHeight));
  previewWindow->Bind(wxEVT_PAINT, &GeomBrowser::onPreviewPaint, this);
  // Bound alongside EVT_LISTBOX: the click handler covers only a click on the row already
  // selected.
  categoryList->Bind(wxEVT_LEFT_DOWN, &GeomBrowser::onCategoryClicked, this);
  scanFolders();
}

// Every preview starts from the same view, with y from -5 to 5.
void GeomBrowser::setupPreviewView() {
  setFigureViewDefaults(*previewView);
  previewView->setYmin(-5);
  previewView->setYmax(5);
  // showPreview calls this before every load, so each file starts from this range and not from one
  // the previous file set.
  previewView->updateView();
  previewView->Hide();
}

void GeomBrowser::doLayout() {
  auto* categoriesGroup = new wxStaticBoxSizer(categoriesBox, wxVERTICAL);
  categoriesGroup->Add(categoryList, 1, wxEXPAND | wxALL, 5);
  auto* figuresGroup = new wxStaticBoxSizer(figuresBox, wxVERTICAL);
  figuresGroup->Add(figureList, 1, wxEXPAND | wxALL, 5);
  auto* previewGroup = new wxStaticBoxSizer(previewBox, wxVERTICAL);
  previewGroup->Add(previewWindow, 1, wxEXPAND | wxALL, 5);

  auto* topRow = new wxBoxSizer(wxHORIZONTAL);
  topRow->Add(categoriesGroup, 1, wxEXPAND | wxALL, 5);
  topRow->Add(previewGroup, 1, wxEXPAND | wxTOP | wxBOTTOM | wxRIGHT, 5);

  auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
  buttonRow->Add(browseButton, 0, wxRIGHT, 5);
  // The stock OK and Cancel buttons end the modal dialog with wxID_OK or wxID_CANCEL through the
  // dialog's default handlers.
  buttonRow->Add(CreateButtonSizer(wxOK | wxCANCEL), 0, wxRIGHT, 5);

  auto* mainSizer = new wxBoxSizer(wxVERTICAL);
  mainSizer->Add(topRow, 1, wxEXPAND, 0);
  mainSizer->Add(figuresGroup, 1, wxEXPAND | wxALL, 5);
  mainSizer->Add(buttonRow, 0, wxALIGN_RIGHT | wxBOTTOM, 5);
  SetSizer(mainSizer);
  mainSizer->Fit(this);
  // Fit sizes the dialog to its contents; SetSizeHints makes that size the least one.
  mainSizer->SetSizeHints(this);
  Layout();
}

void GeomBrowser::scanFolders() {
  categoryList->Clear();
  // "All" is always row 0, even when no file is found; the figure list then stays empty and
  // selectedPath empty.
  categoryList->Append(allCategoryName);
  for (const wxString& folder : searchFolders) {
    for (const wxString& path : figureFilesIn(folder))
      if (loadCandidate(path)) entries.emplace_back(figure.getTitle(), path, figure.getCategories());
  }
  // A single message box for the files skipped in this whole scan.
  reportSkippedFiles();
  if (entries.empty()) return;
  const std::vector<wxString> names = categoryNames(entries);
  // The names go after "All": categories "Proofs" and "Circles" plus a file without categories
  // give rows All, Circles, Miscellaneous, Proofs.
  categoryList->Insert(wxArrayString(names.size(), names.data()), 1);
  // Previews the first figure of "All", so a picture shows as soon as the dialog opens.
  showCategory(allCategoryName);
  categoryList->SetSelection(0);
}

bool GeomBrowser::loadCandidate(const wxString& path) {
  // Begun before the load, so the reader's messages for this file are filed under its path.
  scanErrors.beginFile(path);
  return figure.loadFile(path);
}

void GeomBrowser::reportSkippedFiles() {
  // Files that reportedFiles already holds are left out, so a file that fails again is not
  // reported twice.
  const std::vector<FigureFileErrors> skipped = scanErrors.takeNew(*reportedFiles);
  if (skipped.empty()) return;
  platform::showMessageBox(skippedFilesMessage(skipped), "Parse Error", wxOK | wxCENTRE | wxICON_WARNING,
                           GetParent());
}

void GeomBrowser::showCategory(const wxString& name) {
  figureList->Clear();
  shownEntries = entriesInCategory(entries, name);
  // Cleared before filling: for an empty category OK hands back an empty path and the paint
  // handler draws white.
  selectedPath.clear();
  preview = wxNullBitmap;
  for (const GeomFigureEntry& entry : shownEntries) figureList->Append(entry.getTitle());
  if (shownEntries.empty()) {
    previewWindow->Refresh(true);
    return;
  }
  // The preview is shown directly, because a SetSelection made in code sends no selection event.
  showPreview(shownEntries.front());
  figureList->SetSelection(0);
}

// A listed file that no longer loads (changed or gone since the scan) leaves
// no path and no picture: OK must not open another figure than the one
// highlighted.
void GeomBrowser::showPreview(const GeomFigureEntry& entry) {
  setupPreviewView();
  // The file is loaded again at preview time, so the picture reflects the file as it is now.
  const bool loaded = loadCandidate(entry.getPath());
  reportSkippedFiles();
  if (loaded) {
    selectedPath = entry.getPath();
    // The picture is rendered at exactly the preview window's least size.
    preview = figure.renderBitmap(previewWidth, previewHeight, 0);
  } else {
    selectedPath.clear();
    preview = wxNullBitmap;
  }
  previewWindow->Refresh(true);
}

void GeomBrowser::onCategorySelected(wxCommandEvent&) {
  const int row = categoryList->GetSelection();
  // wxNOT_FOUND when no row is selected.
  if (row != wxNOT_FOUND) showCategory(categoryList->GetString(static_cast<unsigned>(row)));
}

// The toolkit sends no selection event for the row already selected; a click
// on it shows its category afresh all the same. Other rows are left to the
// selection event.
void GeomBrowser::onCategoryClicked(wxMouseEvent& event) {
  // Skipped so that the list box still handles the click and selects the row.
  event.Skip();
  const int row = categoryList->HitTest(event.GetPosition());
  if (row != wxNOT_FOUND && row == categoryList->GetSelection())
    showCategory(categoryList->GetString(static_cast<unsigned>(row)));
}

void GeomBrowser::onFigureSelected(wxCommandEvent&) {
  const int row = figureList->GetSelection();
  // The bound check keeps the index inside shownEntries, whose rows match figureList row for row.
  if (row != wxNOT_FOUND && static_cast<std::size_t>(row) < shownEntries.size())
    showPreview(shownEntries[static_cast<std::size_t>(row)]);
}

// The first click of the double click has selected the row and previewed it.
void GeomBrowser::onFigureActivated(wxCommandEvent&) { platform::endModal(*this, wxID_OK); }

void GeomBrowser::onBrowse(wxCommandEvent&) {
  const wxString path = platform::selectFile("Select a geometry figure to load.", "Geometry Figures (*.xml)|*.xml;*.XML",
                                             wxFD_OPEN | wxFD_CHANGE_DIR, this);
  // An empty path means the selector was cancelled: the dialog stays open and keeps the
  // highlighted figure.
  if (path.empty()) return;
  // The chosen file is neither previewed nor loaded here; the caller checks it when it opens it.
  selectedPath = path;
  platform::endModal(*this, wxID_OK);
}

void GeomBrowser::onPreviewPaint(wxPaintEvent&) {
  wxPaintDC dc(previewWindow);
  if (preview.IsOk()) {
    // Drawn unscaled at the top left.
    dc.DrawBitmap(preview, 0, 0, false);
    return;
  }
  // Without a picture the client area is filled white, so no earlier picture stays visible.
  dc.SetPen(*wxWHITE_PEN);
  dc.SetBrush(*wxWHITE_BRUSH);
  const wxSize size = previewWindow->GetClientSize();
  dc.DrawRectangle(0, 0, size.x, size.y);
}
