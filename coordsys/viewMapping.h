#pragma once

// Turns the stored view range into the visible ranges of the two axes: keeps
// the axis crossing in view, leaves room for the labels of an axis that runs
// close to an edge, and evens out the scales. Text is measured through a
// textMeasurer, so the arithmetic runs without a display.

#include <vector>

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "coordsys/coordAxis.h"
#include "coordsys/gridSettings.h"
#include "coordsys/plotGeometry.h"
#include "coordsys/textMeasurer.h"
#include "coordsys/viewTransform.h"

namespace coordsys {

// The fonts the labels of the axes are set in.
struct labelFonts {
  wxFont tick;
  wxFont caption;
};

// Widens one direction of a candidate range about its centre so that both
// axes have the same world units per pixel of `drawSize`; an empty area
// leaves the range as it is.
void applyEqualScaling(double& xlo, double& xhi, double& ylo, double& yhi, wxSize drawSize, bool xTrigScale,
                       bool yTrigScale);

class viewMapping {
 public:
  viewMapping(const gridSettings& settings, coordAxis& xAxis, coordAxis& yAxis, wxSize drawSize,
              const textMeasurer& measurer, labelFonts fonts);

  void updateView();
  // `which`: bit 0 the x direction, bit 1 the y direction.
  void includeAxes(double& xlo, double& xhi, double& ylo, double& yhi, int which);
  // Label margins in axis units.
  void getMargins(double& left, double& right, double& top, double& bottom, bool forWidening) const;
  void getMarginPixels(int& left, int& right, int& top, int& bottom) const;
  void applyEqualScaling(double& xlo, double& xhi, double& ylo, double& yhi) const {
    coordsys::applyEqualScaling(xlo, xhi, ylo, yhi, drawSize, settings.x.trigScale, settings.y.trigScale);
  }
  // Where the axes are drawn; moved to the edge when the crossing is out of view.
  wxPoint getAxisCrossingPixel() const;

  wxSize getYTickLabelExtent() const;
  wxSize getXTickLabelExtent() const;
  wxSize getYAxisLabelExtent() const { return measurer.textExtent(settings.y.label, fonts.caption); }
  wxSize getXAxisLabelExtent() const { return measurer.textExtent(settings.x.label, fonts.caption); }

  viewTransform transform() const {
    return {xAxis, yAxis, settings.x.trigScale, settings.y.trigScale, drawSize};
  }

 private:
  wxSize tickLabelExtent(const coordAxis& axis, const axisSettings& axisSettings,
                         bool otherAxisVisible) const;

  const gridSettings& settings;
  coordAxis& xAxis;
  coordAxis& yAxis;
  wxSize drawSize;
  const textMeasurer& measurer;
  labelFonts fonts;
};

}  // namespace coordsys
