#pragma once

// The figure browser's catalogue: one entry per figure file found, and the
// rules that list them. Titles and category names are compared by the bytes
// of their UTF-8 text, so every capital letter sorts before every small
// letter and a name before every longer name that begins with it.

#include <vector>

#include <wx/string.h>

namespace trevalo {

// The category row that lists every figure, and the category of figures
// that name none.
inline constexpr char allCategoryName[] = "All";
inline constexpr char miscellaneousCategoryName[] = "Miscellaneous";

// Same length and same bytes.
bool stringEqual(const wxString& a, const wxString& b);
// `a` before `b` in byte order.
bool stringLess(const wxString& a, const wxString& b);

}  // namespace trevalo

class GeomFigureEntry {
 public:
  GeomFigureEntry(const wxString& title_, const wxString& path_, const std::vector<wxString>& categories_) {
    set(title_, path_, categories_);
  }

  void set(const wxString& title_, const wxString& path_, const std::vector<wxString>& categories_);
  wxString getTitle() const { return title; }
  wxString getPath() const { return path; }
  const std::vector<wxString>& getCategories() const { return categories; }
  // "All" holds every figure, "Miscellaneous" those without categories as
  // well as those that name it; any other name the figures that name it.
  bool inCategory(const wxString& name) const;

  bool operator==(const GeomFigureEntry& other) const { return trevalo::stringEqual(title, other.title); }
  bool operator<(const GeomFigureEntry& other) const { return trevalo::stringLess(title, other.title); }

 private:
  wxString title;
  wxString path;
  std::vector<wxString> categories;
};

namespace trevalo {

// The category rows after "All": every name the figures give, once, and
// "Miscellaneous" when a figure gives none; sorted.
std::vector<wxString> categoryNames(const std::vector<GeomFigureEntry>& entries);

// The figures of a category, one per title (the first in scan order wins),
// sorted by title.
std::vector<GeomFigureEntry> entriesInCategory(const std::vector<GeomFigureEntry>& entries, const wxString& name);

}  // namespace trevalo
