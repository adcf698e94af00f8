/*
 * Builds and compares the key of a kept picture. The constructor copies the size, raster mode,
 * settings, visible range and data sets, and stamps every marked point. changeTo compares those
 * inputs by value, with doubles compared bit for bit, and treats the marked points as a prefix.
 * Kept stamps must match the first present points, and further points count only as additions.
 * takeMarkedPoints appends stamps just for points past the kept count, so it can follow a
 * markedPointsAdded paint.
 */
#include "coordsys/sceneKey.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace coordsys {

namespace {

// Bit for bit: a NaN that splits a run is the same NaN the next time.
bool sameNumber(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

bool samePoint(const plotPoint& a, const plotPoint& b) { return sameNumber(a.x, b.x) && sameNumber(a.y, b.y); }

bool sameRun(const polyline& a, const polyline& b) {
  // The four-iterator form also fails when the lengths differ.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), samePoint);
}

bool sameDataSet(const dataSet& a, const dataSet& b) {
  // Every field of a data set is compared. barWidth is compared by bits, so a NaN width still
  // matches itself.
  return a.id == b.id && a.visible == b.visible && a.type == b.type && a.penWidth == b.penWidth &&
         a.markerSize == b.markerSize && a.markerStyle == b.markerStyle && sameNumber(a.barWidth, b.barWidth) &&
         a.barAlignment == b.barAlignment && a.penColour == b.penColour && a.fillColour == b.fillColour &&
         std::equal(a.runs.begin(), a.runs.end(), b.runs.begin(), b.runs.end(), sameRun);
}

}  // namespace

sceneKey::markStamp::markStamp(const markedPoint& point)
    : xBits(std::bit_cast<std::uint64_t>(point.x)),
      yBits(std::bit_cast<std::uint64_t>(point.y)),
      colourData(point.colour.GetRefData()),
      style(point.style),
      size(point.size),
      visible(point.visible) {}

// One pass without early exits over the fields, the colour's value looked at
// only where its data is not the kept one.
bool sceneKey::keptMarksMatch(const std::vector<markedPoint>& points) const {
  // Requires points to hold at least marks.size() entries; changeTo tests this before calling.
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const markStamp& kept = marks[i];
    const markedPoint& point = points[i];
    // Differing bits gathered with | rather than && so the loop has no branch per field.
    const std::uint64_t differences = (kept.xBits ^ std::bit_cast<std::uint64_t>(point.x)) |
                                      (kept.yBits ^ std::bit_cast<std::uint64_t>(point.y)) |
                                      static_cast<std::uint32_t>(kept.style ^ point.style) |
                                      static_cast<std::uint32_t>(kept.size ^ point.size) |
                                      static_cast<std::uint64_t>(kept.visible != point.visible);
    if (differences != 0) return false;
    // Equal data pointers mean the same colour. Otherwise the kept copy is compared by value, so a
    // colour made anew with the same value still matches.
    if (kept.colourData != point.colour.GetRefData() && colours[i] != point.colour) return false;
  }
  return true;
}

sceneKey::sceneKey(const sceneState& state)
    : valid(true),
      pictureSize(state.pictureSize),
      drawSize(state.drawSize),
      rasterMode(state.rasterMode),
      settings(state.settings),
      visibleAxisRange(state.visibleAxisRange),
      dataSets(state.dataSets) {
  takeMarkedPoints(state.markedPoints);
}

sceneChange sceneKey::changeTo(const sceneState& state) const {
  const bool sameBase = valid && pictureSize == state.pictureSize && drawSize == state.drawSize &&
                        rasterMode == state.rasterMode && visibleAxisRange == state.visibleAxisRange &&
                        settings == state.settings &&
                        std::equal(dataSets.begin(), dataSets.end(), state.dataSets.begin(), state.dataSets.end(),
                                   sameDataSet);
  // Fewer points than were kept means some drawn marks are gone, which only a full redraw removes.
  if (!sameBase || state.markedPoints.size() < marks.size() || !keptMarksMatch(state.markedPoints)) {
    return sceneChange::all;
  }
  return state.markedPoints.size() == marks.size() ? sceneChange::none : sceneChange::markedPointsAdded;
}

void sceneKey::takeMarkedPoints(const std::vector<markedPoint>& points) {
  marks.reserve(points.size());
  colours.reserve(points.size());
  // Starting at marks.size() means a second call with the same vector adds nothing. The first
  // marks.size() points are taken to be the ones already stamped.
  for (std::size_t i = marks.size(); i < points.size(); ++i) {
    marks.emplace_back(points[i]);
    colours.push_back(points[i].colour);
  }
}

}  // namespace coordsys
