#pragma once

// The figure document: the objects read from one figure file, its title and
// categories, and its teaching steps. It moves between steps, keeps every
// object up to date after a change, chooses what is drawn and grabbed, and
// renders previews. It has no window of its own: it is bound to a view that
// supplies the transforms, the trace marks and the grid settings. Its objects
// see it as their context; its reader fills it as a builder. Binding a
// coordSys window and drawing on a device context come with the figure_view
// library.

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/string.h>

#include "figure/clipRect.h"
#include "figure/figureCanvas.h"
#include "figure/figureElementReader.h"
#include "figure/figureView.h"
#include "figure/geom_obj.h"
#include "figure/geom_step.h"
#include "figure/objectContext.h"
#include "figure/updateOrder.h"
#include "platform/xmlLimits.h"

class coordSys;

// Files larger than this are refused, and so are elements nested deeper; a
// figure needs six levels.
inline constexpr std::size_t figureTextLimit = platform::xmlReadLimits.textBytes;
inline constexpr int figureNestingLimit = platform::xmlReadLimits.nesting;
inline constexpr std::size_t figureObjectLimit = 1'000'000;

// Receives the text of each reader error ("Parse error at line ..."), in
// place of the "Parse Error" box.
using figureErrorReporter = std::function<void(const wxString& message)>;

class geom_figure final : public geom::objectContext, private geom::figureBuilder {
 public:
  using objectList = geom::objectContext::objectList;

  geom_figure();
  // Binds the window as setCoordSys does (figure_view).
  explicit geom_figure(coordSys* window);
  ~geom_figure();
  geom_figure(const geom_figure&) = delete;
  geom_figure& operator=(const geom_figure&) = delete;

  wxString getTitle() const { return title; }
  void setTitle(const wxString& text) override { title = text; }
  std::vector<wxString> getCategories() const { return categories; }
  void setCategories(const std::vector<wxString>& names) { categories = names; }
  void addCategory(const wxString& name) override { categories.push_back(name); }

  // Takes the object and appends it; an object without an id gets the next
  // one after the largest seen. Returns the id.
  int addObject(std::unique_ptr<geom_obj> object);
  const objectList& getObjects() const override { return objects; }
  // The first object in list order with the id, or null.
  geom_obj* findObject(int id) const override;
  // The objects of the ids that name one, in the order of the ids.
  std::vector<geom_obj*> findObjects(const std::vector<int>& ids) const;
  // The objects of all the ids in order, or nothing when any id names none.
  std::vector<geom_obj*> getObjectsById(const std::vector<int>& ids) const;
  // The same for the ids given one by one after their count; a count that
  // is not the number of ids given names nothing.
  template <std::convertible_to<int>... Ids>
  std::vector<geom_obj*> getObjectsById(int count, Ids... ids) const {
    if (count != static_cast<int>(sizeof...(ids))) return {};
    return getObjectsById(std::vector<int>{static_cast<int>(ids)...});
  }

  // Updates every object once, each after the objects it is built from.
  void updateAll();
  // Updates one object and, when it changed, what its change reaches, each
  // once and after its parents; points held on a magnetic locus are left.
  void propagateUpdate(geom_obj* object) override;

  // Draws the objects of a range of ids: angles, then lines, arcs and texts,
  // then points. 0 takes a limit from the current step; a negative `to`
  // means no upper limit and a negative `from` means 1. On a device context
  // through figure_view.
  void draw(wxDC& dc, int from, int to);
  void draw(geom::canvas& target, int from, int to);
  std::vector<geom_obj*> objectsToDraw(int from, int to) const;
  // The object to grab at a world point: the last point hit in list order,
  // else the last other object hit; null when the step allows no dragging.
  geom_obj* hitTest(double x, double y, double tolerance) const;
  // The figure at `step` (the last one when below 1) on white, without grid
  // or axes; a null bitmap without a view or for a size that is not positive
  // (figure_view).
  wxBitmap renderBitmap(int width, int height, int step);
  // The visible world rectangle of the view, for clipping lines.
  clipRect getViewRect() const override;

  // Binds the view once. The figure never deletes it, and it must outlive
  // the figure, which clears its trace marks on every reset, the last one
  // included. A coordSys window is reached through an adapter the figure owns
  // (figure_view).
  void setCoordSys(coordSys* window_);
  coordSys* getCoordSys() const { return window; }
  void setView(geom::figureView* view_);
  geom::figureView* getView() const override { return view; }

  // Adds the trace mark of a drawn point to the view, unless the point's last
  // mark, still shown, lies at the same place in the same colour: a point
  // that stands still leaves one mark however often it is painted.
  void addTraceMark(const geom_obj& object, markedPoint mark) override;

  void setDragObject(geom_obj* object) { dragTarget = object; }
  void clearDragObject() { dragTarget = nullptr; }
  void dragObject(double oldX, double oldY, double newX, double newY);

  // Empties the document: objects, steps, categories, title, reader state and
  // the view's trace marks; the source text stays unless `clearSource`.
  void reset(bool clearSource);
  // Reads the source text again: the figure as the file gave it.
  void reload();

  bool nextStep();
  bool previousStep();
  bool firstStep();
  void lastStep();
  // Walks one step at a time to step n; true when it is there afterwards.
  bool gotoStep(int n);
  void showFirstStep();
  void showNextStep();
  void showPreviousStep();
  void applyAttrChange(int id, const wxString& name, const wxString& value);
  void applyParentChange(int id, const std::vector<int>& ids);
  bool isFirstStep() const { return currentStep == 0; }
  bool isLastStep() const { return stepCount == currentStep + 1; }
  int getStepCount() const { return stepCount; }
  int getCurrentStepIndex() const { return currentStep; }
  const geom_step* getCurrentStep() const override;
  wxString stepDescription() const;

  // Reads a figure file: only a regular file within the size limit. The
  // view's grid settings are applied from it first.
  bool loadFile(const wxString& path);
  // True when the text parsed without an XML error and gave at least one
  // object. Errors go to the reporter, once per parse.
  bool parse(std::string_view text);
  void startElement(const std::string& name, const std::vector<xmlAttribute>& attributes);
  void endElement(const std::string& name);
  void characterData(const wxString& text);
  // Sends reader errors to the reporter instead of the "Parse Error" box;
  // an empty reporter brings the box back.
  void setErrorReporter(figureErrorReporter reporter_);
  void reportError(const wxString& message) const;

 private:
  // Called by objects of this figure whose parents or id changed.
  void parentsChanged() override { dependencies.invalidate(); }
  void idsChanged() override { idIndexCurrent = false; }
  // What the reader adds.
  void addStep(geom_step step) override;
  void addReadObject(std::unique_ptr<geom_obj> object) override;
  geom::objectContext& objectSide() override { return *this; }
  void rebuildIdIndex() const;
  // After a step move by the buttons: trace marks cleared where the new step
  // asks for it, and a repaint.
  void showMovedStep(bool moved);
  // Removes the view's marks, and with them the record of the last ones.
  void clearTraceMarks();

  objectList objects;
  geom_obj* dragTarget = nullptr;
  coordSys* window = nullptr;
  std::unique_ptr<geom::figureView> windowView;
  geom::figureView* view = nullptr;
  int lastId = 0;

  geom::figureElementReader elements{*this};

  std::string source;
  std::vector<wxString> categories;
  wxString title;
  std::vector<geom_step> steps;
  int currentStep = 0;
  int stepCount = 0;

  geom::dependencyGraph dependencies;
  mutable std::unordered_map<int, geom_obj*> idIndex;
  mutable bool idIndexCurrent = true;
  // The last trace mark of each object that left one since the view's marks
  // were last cleared.
  std::unordered_map<const geom_obj*, markedPoint> lastTraceMarks;
  figureErrorReporter reporter;
};
