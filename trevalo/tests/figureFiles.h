#pragma once

// Figure files for tests: small figure texts, and temporary folders that hold
// them and are removed with everything in them.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <wx/string.h>

namespace trevalo::test {

class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "trevalo-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    root = pattern;
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  // The folder as the browser names folders: ending in "/".
  wxString path(std::string_view sub = {}) const { return wxString::FromUTF8((root / sub).string() + "/"); }
  std::filesystem::path native() const { return root; }

  // Writes a file, making its folders; returns its full path.
  wxString write(const std::string& relativePath, std::string_view text) const {
    const std::filesystem::path file = root / relativePath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return wxString::FromUTF8(file.string());
  }

 private:
  std::filesystem::path root;
};

// A figure with one free point (or the given objects), the categories and
// `steps` teaching steps described "Step 1", "Step 2" and so on; no title
// attribute when `title` is empty.
inline std::string figureText(std::string_view title, const std::vector<std::string>& categories = {}, int steps = 0,
                              std::string_view objects = "<point id='1' x='1' y='1'/>", std::string_view extra = {}) {
  std::string text = "<geomfigure";
  if (!title.empty()) text += " title='" + std::string(title) + "'";
  text += ">";
  if (!categories.empty()) {
    text += "<categories>";
    for (const std::string& name : categories) text += "<category name='" + name + "'/>";
    text += "</categories>";
  }
  text += objects;
  if (steps > 0) {
    text += "<steps>";
    for (int i = 1; i <= steps; ++i) text += "<step><description>Step " + std::to_string(i) + "</description></step>";
    text += "</steps>";
  }
  text += extra;
  text += "</geomfigure>";
  return text;
}

}  // namespace trevalo::test
