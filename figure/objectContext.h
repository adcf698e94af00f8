#pragma once

// What a figure object sees of the figure that holds it: the view it draws
// through, the current teaching step, the other objects (which labels keep
// clear of), where its trace marks go, and how deep the write-backs running
// in the figure are. The figure document provides it; objects never see the
// document itself.

#include <memory>
#include <vector>

#include "coordsys/plotRecords.h"
#include "figure/clipRect.h"

class geom_obj;
struct geom_step;

namespace geom {

class figureView;

class objectContext {
 public:
  using objectList = std::vector<std::unique_ptr<geom_obj>>;

  // Null without a view: then nothing is drawn.
  virtual geom::figureView* getView() const = 0;
  // The visible world rectangle of the view, for clipping lines.
  virtual clipRect getViewRect() const = 0;
  // Null while the figure has no steps.
  virtual const geom_step* getCurrentStep() const = 0;
  virtual const objectList& getObjects() const = 0;
  // The trace sink: where a drawn point leaves its mark.
  virtual void addTraceMark(const geom_obj& object, markedPoint mark) = 0;

  // Told by the objects it lists: their parents or ids changed, or one of
  // them changed and what is built from it must follow.
  virtual void parentsChanged() = 0;
  virtual void idsChanged() = 0;
  virtual void propagateUpdate(geom_obj* object) = 0;

  // Write-backs running now, each called from the one before: a chain of
  // them stops before it exhausts the stack.
  int writeBackDepth = 0;

 protected:
  objectContext() = default;
  ~objectContext() = default;
  objectContext(const objectContext&) = default;
  objectContext& operator=(const objectContext&) = default;
};

}  // namespace geom
