/*
 * Compares titles and category names by their UTF-8 bytes and builds the browser's category rows
 * and per-category figure lists from the scanned entries. entriesInCategory also relies on
 * GeomFigureEntry's == and <, and both compare titles only.
 */
#include "trevalo/geomFigureEntry.h"

#include <algorithm>
#include <string>

namespace trevalo {
namespace {

bool contains(const std::vector<wxString>& names, const wxString& name) {
  // A linear search: each category is compared with every name kept so far.
  return std::any_of(names.begin(), names.end(), [&](const wxString& n) { return stringEqual(n, name); });
}

}  // namespace

// Both strings are converted to UTF-8 on every call.
bool stringEqual(const wxString& a, const wxString& b) { return a.utf8_string() == b.utf8_string(); }

// std::string compares its bytes as unsigned values.
bool stringLess(const wxString& a, const wxString& b) { return a.utf8_string() < b.utf8_string(); }

std::vector<wxString> categoryNames(const std::vector<GeomFigureEntry>& entries) {
  std::vector<wxString> names;
  for (const GeomFigureEntry& entry : entries) {
    for (const wxString& category : entry.getCategories())
      if (!contains(names, category)) names.push_back(category);
    // "Miscellaneous" is added at most once, when any entry has no categories: entries with {} and
    // {"Lines"} give "Lines", "Miscellaneous".
    if (entry.getCategories().empty() && !contains(names, miscellaneousCategoryName))
      names.push_back(miscellaneousCategoryName);
  }
  std::sort(names.begin(), names.end(), stringLess);
  return names;
}

std::vector<GeomFigureEntry> entriesInCategory(const std::vector<GeomFigureEntry>& entries, const wxString& name) {
  std::vector<GeomFigureEntry> shown;
  for (const GeomFigureEntry& entry : entries)
    if (entry.inCategory(name) && std::find(shown.begin(), shown.end(), entry) == shown.end())
      shown.push_back(entry);
  // After the deduplication every title is distinct, so the order is fully determined even though
  // std::sort is not stable.
  std::sort(shown.begin(), shown.end());
  return shown;
}

}  // namespace trevalo

void GeomFigureEntry::set(const wxString& title_, const wxString& path_, const std::vector<wxString>& categories_) {
  title = title_;
  path = path_;
  categories = categories_;
}

bool GeomFigureEntry::inCategory(const wxString& name) const {
  using trevalo::stringEqual;
  // "All" is checked first and matches any entry, categories or none.
  if (stringEqual(name, trevalo::allCategoryName)) return true;
  if (stringEqual(name, trevalo::miscellaneousCategoryName) && categories.empty()) return true;
  return std::any_of(categories.begin(), categories.end(), [&](const wxString& c) { return stringEqual(c, name); });
}
