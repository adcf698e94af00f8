/*
 * Groups scan errors by file, passes on only files not reported before, and words the box naming
 * them.
 */
#include "trevalo/scanErrors.h"

namespace trevalo {

void ScanErrorLog::add(const wxString& message) {
  // Consecutive errors of one path share a group; a file that adds nothing gets none.
  if (files.empty() || files.back().path != currentPath) files.push_back({currentPath, {}});
  files.back().messages.push_back(message);
}

std::vector<FigureFileErrors> ScanErrorLog::takeNew(ReportedFigureFiles& reported) {
  std::vector<FigureFileErrors> fresh;
  for (FigureFileErrors& file : files)
    if (reported.firstReport(file.path)) fresh.push_back(std::move(file));
  // Dropped, already-reported files are discarded too, so each scan starts an empty log.
  files.clear();
  return fresh;
}

wxString skippedFilesMessage(const std::vector<FigureFileErrors>& files) {
  wxString text = files.size() == 1 ? "This file is not a figure and is not listed:"
                                    : "These files are not figures and are not listed:";
  for (const FigureFileErrors& file : files) {
    text << "\n\n" << file.path;
    for (const wxString& message : file.messages) text << "\n" << message;
  }
  return text;
}

}  // namespace trevalo
