/*
 * Finds the figure candidates in the browser's search folders. figureFilesIn lists a folder's
 * entries, keeps the regular files that hasFigureExtension accepts, sorts their names by byte and
 * joins each name to the folder path; searchFoldersBeside derives the three folders from the
 * program's own path.
 */
#include "trevalo/figureFolders.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include <wx/filename.h>
#include <wx/stdpaths.h>

#include "platform/asciiText.h"

namespace trevalo {
namespace {

// The name is taken by value because it is lowered in place: "Circle.XML" becomes "circle.xml" and
// matches. Names shorter than four bytes are rejected before any lowering.
bool hasFigureExtension(std::string name) {
  constexpr std::string_view extension = ".xml";
  if (name.size() < extension.size()) return false;
  platform::toAsciiLower(name);
  return name.compare(name.size() - extension.size(), extension.size(), extension) == 0;
}

}  // namespace

std::vector<wxString> searchFoldersBeside(const wxString& executablePath) {
  // wxPATH_GET_SEPARATOR keeps the trailing separator, so the appended folder names and file names
  // form paths.
  const wxString folder = wxFileName(executablePath).GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR);
  return {folder, folder + "theorems/", folder + "../demodata/"};
}

std::vector<wxString> defaultSearchFolders() {
  return searchFoldersBeside(wxStandardPaths::Get().GetExecutablePath());
}

std::vector<wxString> figureFilesIn(const wxString& folder) {
  const std::string folderName(folder.fn_str());
  std::vector<std::string> names;
  std::error_code error;
  // The error-code overloads throw nothing: a folder that cannot be opened, or an entry that
  // cannot be read, ends the loop with the names gathered so far.
  for (std::filesystem::directory_iterator it(folderName, error), end; !error && it != end; it.increment(error)) {
    std::error_code statusError;
    // Symbolic links count as what they point to.
    if (!it->is_regular_file(statusError)) continue;
    std::string name = it->path().filename().string();
    if (hasFigureExtension(name)) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  std::vector<wxString> paths;
  for (const std::string& name : names) {
    // The plain join needs `folder` to end in a separator.
    const std::string full = folderName + name;
    const wxString path(full.c_str(), *wxConvFileName);
    // A name that is not text in the file-name encoding cannot be opened by it.
    if (!path.empty()) paths.push_back(path);
  }
  return paths;
}

}  // namespace trevalo
