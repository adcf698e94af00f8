#pragma once

// The figure's view on a coordSys window: every call passes straight through,
// except text measuring, which uses a memory device context so that nothing
// is drawn on the window, and remembers what it measured: labels are laid
// out on every paint and every hover over a text.

#include <memory>
#include <unordered_map>
#include <vector>

#include <wx/dcmemory.h>

#include "figure/figureView.h"

class coordSys;

class coordSysFigureView final : public geom::figureView {
 public:
  explicit coordSysFigureView(coordSys& window_) : window(window_) {}

  int toPixelX(double x) const override;
  int toPixelY(double y) const override;
  double toWorldX(int px) const override;
  double toWorldY(int py) const override;
  double toWorldLengthX(int n) const override;
  double toWorldLengthY(int n) const override;
  int toPixelLengthX(double length) const override;
  int toPixelLengthY(double length) const override;
  double getVisibleXmin() const override;
  double getVisibleXmax() const override;
  double getVisibleYmin() const override;
  double getVisibleYmax() const override;
  void setDrawSize(int width, int height) override;
  void updateView() override;
  int addMarkedPoint(markedPoint& point) override;
  void clearMarkedPoints() override;
  bool readGridProperties(std::string_view text) override;
  void refresh() override;
  wxSize textExtent(const wxString& text, const wxFont& font) const override;

 private:
  struct measured {
    wxFont font;
    wxSize extent;
  };

  coordSys& window;
  mutable std::unique_ptr<wxBitmap> measuringBitmap;
  mutable std::unique_ptr<wxMemoryDC> measuringDC;
  // Extents by text, then by font.
  mutable std::unordered_map<wxString, std::vector<measured>> extents;
};
