#pragma once

// What the kept picture of a coordSys window was drawn from: everything that
// decides the pixels of its grid, axes, data sets and marked points. A paint
// holds the window's present state against it to learn whether the picture
// still holds, holds all but marked points added since, or must be drawn anew.

#include <cstddef>
#include <cstdint>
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
  // The fields of a marked point that its mark is drawn from, packed small:
  // every paint walks all of them, and with thousands of marks the walk is
  // bound by the memory it reads.
  struct markStamp {
    explicit markStamp(const markedPoint& point);

    std::uint64_t xBits;
    std::uint64_t yBits;
    // The colour's shared data: an unchanged colour compares by one pointer.
    // The kept colours hold it, so its address cannot come back for another
    // colour.
    const wxObjectRefData* colourData;
    int style;
    int size;
    bool visible;
  };

  // True when every kept mark is drawn from the point at its place.
  bool keptMarksMatch(const std::vector<markedPoint>& points) const;

  bool valid = false;
  wxSize pictureSize;
  wxSize drawSize;
  wxRasterOperationMode rasterMode = wxCOPY;
  coordsys::gridSettings settings;
  viewRect visibleAxisRange{0, 0, 0, 0};
  std::vector<dataSet> dataSets;
  std::vector<markStamp> marks;
  // One per mark, read only where a colour's data is not the kept one.
  std::vector<wxColour> colours;
};

}  // namespace coordsys
