#pragma once

// A view of fixed scale for headless tests, fuzzing and benchmarks: 50 pixels
// per world unit, the world origin at pixel (350, 250) of a 700 x 500 drawing
// (so x -7..7 and y -5..5 are visible), characters 8 pixels wide and lines 16
// pixels high in any font. It keeps what the figure asked of it.

#include <string>
#include <vector>

#include "coordsys/gridPropertiesReader.h"
#include "figure/figureView.h"

// The widest line of `text` times 8 pixels, by the number of lines times 16.
wxSize fixedTextExtent(const wxString& text);

class fakeFigureView : public geom::figureView {
 public:
  static constexpr int pixelsPerUnit = 50;
  static constexpr int originX = 350;
  static constexpr int originY = 250;
  static constexpr int width = 700;
  static constexpr int height = 500;
  static constexpr int characterWidth = 8;
  static constexpr int lineHeight = 16;

  int toPixelX(double x) const override;
  int toPixelY(double y) const override;
  double toWorldX(int px) const override;
  double toWorldY(int py) const override;
  double toWorldLengthX(int n) const override;
  double toWorldLengthY(int n) const override;
  int toPixelLengthX(double length) const override;
  int toPixelLengthY(double length) const override;
  double getVisibleXmin() const override { return toWorldX(0); }
  double getVisibleXmax() const override { return toWorldX(width); }
  double getVisibleYmin() const override { return toWorldY(height); }
  double getVisibleYmax() const override { return toWorldY(0); }
  void setDrawSize(int w, int h) override { drawSize = {w, h}; }
  void updateView() override { ++viewUpdates; }
  int addMarkedPoint(markedPoint& point) override;
  void clearMarkedPoints() override {
    markedPoints.clear();
    ++markClears;
  }
  // Read with the headless settings reader; the properties are kept.
  bool readGridProperties(std::string_view text) override;
  void refresh() override { ++refreshes; }
  // In any font, fixedTextExtent.
  wxSize textExtent(const wxString& text, const wxFont&) const override { return fixedTextExtent(text); }

  // The y axis may be given a scale of its own, so that a test can tell the
  // two axes apart.
  int pixelsPerUnitY = pixelsPerUnit;
  wxSize drawSize{-1, -1};
  int viewUpdates = 0;
  std::vector<markedPoint> markedPoints;
  int markClears = 0;
  std::vector<coordsys::gridProperty> gridProperties;
  int gridReads = 0;
  int refreshes = 0;
};
