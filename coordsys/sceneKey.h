#pragma once

// What the kept picture of a coordSys window was drawn from: everything that
// decides the pixels of its grid, axes, data sets and marked points. A paint
// holds the window's present state against it to learn whether the picture
// still holds, holds all but marked points added since, or must be drawn anew.

#include <cstddef>
#include <vector>

#include <wx/dc.h>
#include <wx/gdicmn.h>

#include "coordsys/gridSettings.h"
#include "coordsys/plotRecords.h"

namespace coordsys {

// The window's present state, by reference: nothing is copied to compare.
struct sceneState {
  wxSize pictureSize;
  wxSize drawSize;
  wxRasterOperationMode rasterMode;
  const coordsys::gridSettings& settings;
  viewRect visibleAxisRange;  // in axis units
  const std::vector<dataSet>& dataSets;
  const std::vector<markedPoint>& markedPoints;
};

enum class sceneChange { none, markedPointsAdded, all };

class sceneKey {
 public:
  // A key that matches no state, so the first paint draws everything.
  sceneKey() = default;
  explicit sceneKey(const sceneState& state);

  // `all` unless every input but the marked points is as kept and the kept
  // points are the first of the present ones; `markedPointsAdded` when more
  // follow them.
  sceneChange changeTo(const sceneState& state) const;
  // The kept key takes the marked points added since.
  void takeMarkedPoints(const std::vector<markedPoint>& points);
  std::size_t markedPointCount() const { return marks.size(); }

 private:
  // The fields of a marked point that its mark is drawn from.
  struct markStamp {
    explicit markStamp(const markedPoint& point);
    bool matches(const markedPoint& point) const;

    double x;
    double y;
    int style;
    int size;
    bool visible;
    // A copy shares the colour's data, so an unchanged colour compares by
    // one pointer.
    wxColour colour;
  };

  bool valid = false;
  wxSize pictureSize;
  wxSize drawSize;
  wxRasterOperationMode rasterMode = wxCOPY;
  coordsys::gridSettings settings;
  viewRect visibleAxisRange{0, 0, 0, 0};
  std::vector<dataSet> dataSets;
  std::vector<markStamp> marks;
};

}  // namespace coordsys
