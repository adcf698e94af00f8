#pragma once

// Where the figure browser looks for figure files, and what it takes from a
// folder: the regular files directly in it whose names end in ".xml" in any
// case, in byte order of their names, so that the first of several figures
// with one title is the same on every machine.

#include <vector>

#include <wx/string.h>

namespace trevalo {

// The folder D of the program, its "theorems" folder and the "demodata"
// folder beside it: D, D/theorems/, D/../demodata/, each ending in "/".
std::vector<wxString> searchFoldersBeside(const wxString& executablePath);

// The search folders of this program.
std::vector<wxString> defaultSearchFolders();

// The full paths of the figure candidates in `folder` (which ends in "/").
// Nothing for a folder that does not exist; FIFOs, devices and folders
// named like figures are left out.
std::vector<wxString> figureFilesIn(const wxString& folder);

}  // namespace trevalo
