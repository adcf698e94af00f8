#pragma once

// Turns the element events of a figure file into the document: its title,
// categories, objects and teaching steps. What each element does is one row
// of a table; the reader keeps what is open between events (the object, the
// step and the parent change being read) and where in the file it is.

#include <memory>
#include <string>
#include <vector>

#include <wx/string.h>

#include "figure/geom_obj.h"
#include "figure/geom_step.h"
#include "figure/xmlAttribute.h"

namespace geom {

class objectContext;

// What a figure reader builds into.
class figureBuilder {
 public:
  virtual void setTitle(const wxString& text) = 0;
  virtual void addCategory(const wxString& name) = 0;
  virtual void addStep(geom_step step) = 0;
  // Takes an object read whole. An object without an id gets the next one
  // after the largest read so far; ids given stay as they are.
  virtual void addReadObject(std::unique_ptr<geom_obj> object) = 0;
  // The first object read with the id, or null.
  virtual geom_obj* findObject(int id) const = 0;
  // What the objects being read see of their figure.
  virtual objectContext& objectSide() = 0;

 protected:
  ~figureBuilder() = default;
};

class figureElementReader {
 public:
  explicit figureElementReader(figureBuilder& target_) : target(target_) {}
  figureElementReader(const figureElementReader&) = delete;
  figureElementReader& operator=(const figureElementReader&) = delete;

  // Names arrive lower-cased, attribute values in UTF-8.
  void startElement(const std::string& name, const std::vector<xmlAttribute>& attributes);
  void endElement(const std::string& name);
  void characterData(const wxString& text);
  // Forgets what is open: every flag, and a partly read object, step or
  // parent change.
  void clear();

  // True for the elements that open an object.
  static bool readsObject(const std::string& name);

 private:
  struct elementRule;

  void openFigure(const std::vector<xmlAttribute>& attributes);
  void openCategories(const std::vector<xmlAttribute>& attributes);
  void openCategory(const std::vector<xmlAttribute>& attributes);
  void openSteps(const std::vector<xmlAttribute>& attributes);
  void openStep(const std::vector<xmlAttribute>& attributes);
  void openDescription(const std::vector<xmlAttribute>& attributes);
  void openChangeAttr(const std::vector<xmlAttribute>& attributes);
  void openChangeParent(const std::vector<xmlAttribute>& attributes);
  void openFrom(const std::vector<xmlAttribute>& attributes);
  void openTo(const std::vector<xmlAttribute>& attributes);
  void openChangedParent(const std::vector<xmlAttribute>& attributes);
  template <typename Object>
  void openObject(const std::vector<xmlAttribute>& attributes);
  // Parents, parameters and attributes of the object being read.
  void readIntoObject(const elementRule& rule, const std::vector<xmlAttribute>& attributes);

  void closeFigure();
  void closeCategories();
  void closeSteps();
  void closeStep();
  void closeDescription();
  void closeChangeParent();
  void closeFrom();
  void closeTo();
  void closeObject();

  static const elementRule& ruleFor(const std::string& name);

  figureBuilder& target;
  std::unique_ptr<geom_obj> readObject;
  std::unique_ptr<geom_step> readStep;
  std::unique_ptr<geom_parent_change> readParentChange;
  bool inFigure = false;
  bool inCategories = false;
  bool inSteps = false;
  bool inDescription = false;
  bool inChangeParent = false;
  bool inFrom = false;
  bool inTo = false;
};

}  // namespace geom
