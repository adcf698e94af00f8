#pragma once

// Reader errors met while the figure browser scans its folders. A file that
// is no figure is skipped; its errors are shown in one box after the scan,
// and a file already reported in this run of the program is not reported
// again at the next opening.

#include <string>
#include <unordered_set>
#include <vector>

#include <wx/string.h>

namespace trevalo {

// Figure files whose errors were shown in this run.
class ReportedFigureFiles {
 public:
  // True the first time a path is offered.
  bool firstReport(const wxString& path) { return paths.insert(path.utf8_string()).second; }

 private:
  std::unordered_set<std::string> paths;
};

struct FigureFileErrors {
  wxString path;
  std::vector<wxString> messages;
};

// The reader errors of the files being read, kept per file.
class ScanErrorLog {
 public:
  // The errors that follow belong to the file at `path`.
  void beginFile(const wxString& path) { currentPath = path; }
  void add(const wxString& message);
  // The files with errors not reported before, marked as reported now, and
  // the log emptied.
  std::vector<FigureFileErrors> takeNew(ReportedFigureFiles& reported);

 private:
  wxString currentPath;
  std::vector<FigureFileErrors> files;
};

// The text of the one box that names the skipped files and their errors.
wxString skippedFilesMessage(const std::vector<FigureFileErrors>& files);

}  // namespace trevalo
