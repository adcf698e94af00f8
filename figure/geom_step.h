#pragma once

// Teaching steps: what each step draws and lets the user grab, its text, and
// the attribute and parent changes that entering it makes (leaving it
// backwards restores the "from" side).

#include <vector>

#include <wx/string.h>

struct geom_attr_change {
  int id = 0;
  wxString name;  // the lower-case attribute name
  wxString from;
  wxString to;
};

struct geom_parent_change {
  int id = 0;
  std::vector<int> from;  // parent ids, in the order the object's class expects
  std::vector<int> to;
};

struct geom_step {
  bool allowdrag = true;
  int drawfrom = 1;
  int drawto = -1;  // -1: no upper limit
  bool cleartrace = false;
  wxString description;
  std::vector<geom_attr_change> attrChanges;
  std::vector<geom_parent_change> parentChanges;
};
