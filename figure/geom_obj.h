#pragma once

// The base of every figure object: its appearance, the parent objects and
// numeric parameters it is built from, its type code, id and owning figure,
// and the operations each class implements. The figure owns its objects;
// parents and the figure are plain links, and of its figure an object sees
// only the context objects need.

#include <memory>
#include <vector>

#include <wx/dc.h>
#include <wx/string.h>

#include "figure/geom_appearance.h"
#include "figure/xmlAttribute.h"

namespace geom {

class canvas;
class objectContext;

// Type codes, in the order in which the figure tells the classes apart.
enum class objectType : int { point = 0, line = 1, arc = 2, angle = 3, text = 4 };

}  // namespace geom

class geom_figure;

class geom_obj {
 public:
  virtual ~geom_obj();
  geom_obj(const geom_obj&) = delete;
  geom_obj& operator=(const geom_obj&) = delete;

  // Reads the attributes of one figure-file element. The base reads those
  // common to every class; each class reads its own after it.
  virtual void readAttributes(const std::vector<xmlAttribute>& attributes);
  // The mouse moved from old to new (world coordinates) while the object was
  // grabbed.
  virtual void drag(double oldX, double oldY, double newX, double newY) = 0;
  // Recomputes the object from its parents; true when the objects built from
  // it must be recomputed too.
  virtual bool update() = 0;
  // Re-applies the object's own constraint after its position changed
  // directly, writing the change back into its parents where it can.
  virtual void constrain() = 0;
  // Draws the object in pixels of the figure's view; nothing without a view.
  virtual void draw(geom::canvas& target) = 0;
  // The same on a toolkit device context (figure_view).
  void draw(wxDC& dc);
  // True when the world point lies on the object within the tolerance.
  virtual bool hitTest(double x, double y, double tolerance) const = 0;
  // True for an object that updates leave where it is (a point held on a
  // magnetic locus): it moves only while dragged, and passes no change on.
  virtual bool movesOnlyByDrag() const { return false; }
  // An obstacle for automatically placed labels.
  bool blocksLabels() const;

  const std::vector<geom_obj*>& getParents() const { return parents; }
  // Null entries are left out: a parent id that names nothing adds nothing.
  void setParents(const std::vector<geom_obj*>& list);
  void addParent(geom_obj* object);
  void addParam(double value) { params.push_back(value); }
  std::vector<double> getParams() const { return params; }
  int getType() const { return type; }
  int getSubtype() const { return subtype; }
  void setSubtype(int value) { subtype = value; }
  int getId() const { return id; }
  void setId(int value);
  // The figure document that holds the object, or null.
  geom_figure* getFigure() const;
  void setFigure(geom::objectContext* owner) { figure = owner; }
  // What the object sees of its figure, or null.
  geom::objectContext* context() const { return figure; }
  bool isValid() const { return valid; }
  void setValid(bool value) { valid = value; }
  // True when `other` is among the parents; never for the object itself.
  bool dependsOn(const geom_obj* other) const;
  // Updates the object and, when it changed, what is built from it, through
  // its figure; an object in no figure is updated alone.
  static void propagateUpdate(geom_obj* object);
  // The same over `list`: the figure's own list goes through the figure,
  // which keeps the order its objects depend on each other in.
  static void propagateUpdate(geom_obj* object, const std::vector<std::unique_ptr<geom_obj>>& list);
  // One attribute from text, as a teaching step sets it; the name must be the
  // lower-case attribute name, since it is not lower-cased here.
  void setAttribute(const wxString& name, const wxString& value);

  // The object's place in its figure's list; -1 while it is in none. The
  // figure sets it when it takes the object.
  int listPosition() const { return position; }
  void setListPosition(int value) { position = value; }
  // True while the object stands in the list of `owner`.
  bool listedIn(const geom::objectContext* owner) const { return figure == owner && position >= 0; }

  geom_appearance appearance;

 protected:
  explicit geom_obj(geom::objectType objectType);

  // Runs constrain() for the setters and drags of the classes: not again for
  // an object that is already writing back further up the chain (parents
  // that a teaching step made into a cycle), and not deeper than any figure
  // needs, so that a long chain of write-backs cannot exhaust the stack.
  void writeBack();

  std::vector<geom_obj*> parents;
  std::vector<double> params;
  int type;
  int subtype = 0;
  bool valid = false;
  int id = 0;
  geom::objectContext* figure = nullptr;

 private:
  int position = -1;
  bool writingBack = false;
};
