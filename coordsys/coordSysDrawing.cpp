// Drawing of a coordSys window: grid, axes with ticks, labels and captions,
// data sets and marked points, in a fixed order, into any device context.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include <wx/dcclient.h>
#include <wx/graphics.h>

#include "coordsys/axisLayout.h"
#include "coordsys/coordSys.h"
#include "coordsys/dotArea.h"
#include "coordsys/tickLabels.h"
#include "coordsys/trigScale.h"
#include "platform/gui/clipboardPicture.h"
#include "platform/gui/messageBox.h"
#include "platform/gui/rasterMode.h"
#include "platform/gui/releaseDrawingTools.h"

namespace {

const wxColour gridColour(204, 204, 204);

// Draws only part of a polyline run, ending where a point has no position.
void drawPolyline(wxDC& dc, const coordsys::viewTransform& view, const polyline& run, std::vector<wxPoint>& pixels) {
  // Draws the collected pixels as one connected line only when there are at least two, so a lone
  // point between gaps draws nothing. For example, the run (1,1), (NaN,0), (2,2), (3,3) draws only
  // the segment from (2,2) to (3,3).
  const auto flush = [&] {
    if (pixels.size() >= 2) dc.DrawLines(static_cast<int>(pixels.size()), pixels.data());
    pixels.clear();
  };
  // drawDataSet reuses one buffer for all runs, so what is left from the previous run must not
  // join this one.
  pixels.clear();
  for (const plotPoint& p : run) {
    if (std::isnan(p.x) || std::isnan(p.y)) {
      flush();
      continue;
    }
    pixels.emplace_back(view.toPixelX(p.x), view.toPixelY(p.y));
  }
  flush();
}

// A point with either coordinate NaN has no position, and every drawing path here skips it.
bool hasPosition(const plotPoint& p) { return !std::isnan(p.x) && !std::isnan(p.y); }

// Dots as wide as the pen, filled in one go: an implicit curve has thousands,
// and drawing each on its own costs several times the whole rest of a paint.
// False when the context cannot draw paths, and the caller draws them singly.
bool fillDots(wxDC& dc, const coordsys::viewTransform& view, const polyline& run, const wxColour& colour, int width) {
  // Without a graphics context no path can be filled. False tells drawDataSet to fall back to one
  // line per point.
  wxGraphicsContext* gc = dc.GetGraphicsContext();
  if (!gc) return false;
  // An invalid colour, such as a null pen colour, counts as handled: nothing is drawn, which
  // matches the transparent pen selectDataSetTools chooses then.
  if (!colour.IsOk()) return true;
  std::vector<coordsys::dotCentre> centres;
  centres.reserve(run.size());
  for (const plotPoint& p : run) {
    if (!hasPosition(p)) continue;
    const wxPoint px = view.toPixel(p.x, p.y);
    centres.push_back({px.x, px.y});
  }
  wxGraphicsPath path = gc->CreatePath();
  // A dot of odd width has its edges halfway between pixels.
  const double shift = width % 2 == 1 ? 0.5 : 0.0;
  // Each rectangle squaresArea returns for the centres and width is added to the path. For odd
  // widths it is moved up and left by half a pixel, so a width of 3 covers whole pixels around its
  // centre.
  for (const coordsys::areaRectangle& r : coordsys::squaresArea(std::move(centres), width)) {
    path.AddRectangle(r.left - shift, r.top - shift, r.width, r.height);
  }
  // The path is filled with no outline, so the rectangles do not grow by the width of a pen.
  gc->SetPen(*wxTRANSPARENT_PEN);
  gc->SetBrush(wxBrush(colour));
  // Rectangles of one row touch those of the next; the winding rule keeps the seams filled.
  gc->FillPath(path, wxWINDING_RULE);
  return true;
}

// The triangle is filled with the brush already selected. drawAxes selects black, so arrowheads
// come out solid.
void drawTriangle(wxDC& dc, wxPoint tip, wxPoint base1, wxPoint base2) {
  const wxPoint corners[] = {tip, base1, base2};
  dc.DrawPolygon(3, corners, 0, 0, wxODDEVEN_RULE);
}

// Custom tick texts are handed out in tick-list order to the labels drawn;
// numeric labels leave out the tick where the other axis crosses.
class tickLabelSource {
 public:
  // A null label list means numeric labels from the tick value. Otherwise the custom texts are
  // used and the tick values are ignored.
  tickLabelSource(const std::vector<wxString>* customLabels_, double crossing_, bool otherAxisVisible_,
                  bool trigScale_)
      : customLabels(customLabels_), crossing(crossing_), otherAxisVisible(otherAxisVisible_), trigScale(trigScale_) {}

  // This is called only for ticks that are inside the view and get a label, so custom texts go to
  // visible ticks in order. With the list {"a","b"} and three such ticks, the third tick gets no
  // text.
  std::optional<wxString> next(double value) {
    if (!customLabels) return numericTickLabel(value, crossing, otherAxisVisible, trigScale);
    if (nextCustom >= customLabels->size()) return std::nullopt;
    return (*customLabels)[nextCustom++];
  }

 private:
  const std::vector<wxString>* customLabels;
  std::size_t nextCustom = 0;
  double crossing;
  bool otherAxisVisible;
  bool trigScale;
};

// Measures with the font currently selected on dc, so callers set the font first.
wxSize textExtent(wxDC& dc, const wxString& text) {
  wxCoord width = 0, height = 0;
  dc.GetTextExtent(text, &width, &height);
  return {width, height};
}

}  // namespace

// The foreground event comes after the whole scene, so the owner's foreground drawing lies on top
// of the grid, data sets and marked points.
void coordSys::drawAll(wxDC& dc) {
  drawScene(dc);
  sendDrawForegroundEvent(&dc);
}

bool coordSys::drawScene(wxDC& dc) {
  // The background event is sent before clipping is set, so the owner may draw over the whole
  // context. Everything after it is clipped to the draw size.
  const bool ownerDrew = sendDrawBackgroundEvent(&dc);
  const wxSize size = getDrawSize();
  // Negative sizes are clamped to zero, so the clipping region is never given a negative width or
  // height.
  dc.SetClippingRegion(0, 0, std::max(size.x, 0), std::max(size.y, 0));
  drawGrid(dc);
  drawAxes(dc);
  drawDataSets(dc);
  drawMarkedPoints(dc);
  dc.DestroyClippingRegion();
  return ownerDrew;
}

void coordSys::paintScene(wxDC& dc) {
  // The kept picture is brought up to date with the raster mode a window DC would use, then
  // copied. A paint that changed nothing costs only the copy.
  updateScenePicture(platform::drawableRasterMode(logicalFunction));
  copyScenePicture(dc);
}

void coordSys::copyScenePicture(wxDC& dc) {
  const wxSize size = scenePicture.size();
  wxMemoryDC& canvas = scenePicture.dc();
  // Copies the whole kept picture, which fitTo sized to the full window rather than to the draw
  // size.
  dc.Blit(0, 0, size.x, size.y, &canvas, 0, 0, wxCOPY);
  // The foreground is drawn with the tools the scene left, as drawAll leaves them.
  dc.SetPen(canvas.GetPen());
  dc.SetBrush(canvas.GetBrush());
  dc.SetFont(canvas.GetFont());
  dc.SetTextForeground(canvas.GetTextForeground());
  dc.SetTextBackground(canvas.GetTextBackground());
}

// Marks drawn onto the kept picture in the order they came give the pixels a
// drawing of all of them in one go gives: each lands on what the ones before
// it left, under the same clipping.
void coordSys::updateScenePicture(wxRasterOperationMode rasterMode) {
  wxMemoryDC& canvas = scenePicture.dc();
  // fitTo reports a new bitmap, which holds nothing yet, so it forces a full redraw below.
  const bool newBitmap = scenePicture.fitTo(GetSize());
  const coordsys::sceneState state{scenePicture.size(), getDrawSize(), rasterMode, getGridSettings(),
                                   viewRect{xAxis->min, xAxis->max, yAxis->min, yAxis->max}, dataSets,
                                   markedPoints};
  // When the owner drew a background, the key cannot tell whether that drawing changed, so every
  // paint redraws everything.
  const coordsys::sceneChange change =
      newBitmap || !sceneKeepable ? coordsys::sceneChange::all : sceneDrawnFrom.changeTo(state);
  if (change == coordsys::sceneChange::none) return;
  // Only marked points beyond the count already drawn are added, under the same clipping drawScene
  // uses. The key then records the current points, so they are not drawn twice.
  if (change == coordsys::sceneChange::markedPointsAdded) {
    canvas.SetLogicalFunction(rasterMode);
    const wxSize size = getDrawSize();
    canvas.SetClippingRegion(0, 0, std::max(size.x, 0), std::max(size.y, 0));
    drawMarkedPointsFrom(canvas, sceneDrawnFrom.markedPointCount());
    canvas.DestroyClippingRegion();
    sceneDrawnFrom.takeMarkedPoints(markedPoints);
    return;
  }
  // Clearing is done in copy mode so the picture becomes plain white. Under a combining raster
  // mode such as wxAND, the clear would mix white with the old pixels instead of replacing them.
  canvas.SetLogicalFunction(wxCOPY);
  canvas.SetBackground(*wxWHITE_BRUSH);
  canvas.Clear();
  canvas.SetLogicalFunction(rasterMode);
  // The scene is kept only when the owner did not draw a background.
  sceneKeepable = !drawScene(canvas);
  sceneDrawnFrom = coordsys::sceneKey(state);
}

void coordSys::redraw() {
  wxClientDC dc(this);
  // Draws straight on the window. updateView runs first, so the mapping matches the current size
  // and settings.
  dc.Clear();
  updateView();
  dc.SetLogicalFunction(platform::drawableRasterMode(logicalFunction));
  drawAll(dc);
}

// Forces the given size for one drawing and announces the view change, so listeners see the
// mapping for that size. It then puts back the previous forced size (or none), recomputes the view
// and announces again.
void coordSys::drawAtSize(wxDC& dc, int width, int height) {
  const wxSize kept = drawSize;
  setDrawSize(width, height);
  updateView();
  sendViewChangedEvent(-1);
  drawAll(dc);
  drawSize = kept;
  updateView();
  sendViewChangedEvent(-1);
}

void coordSys::copyToClipboard() {
  // The helper is given the draw size and the raster mode, and calls drawAll for the picture. On
  // failure the user is told in a message box.
  const bool copied = platform::putPictureOnClipboard(getDrawSize(), logicalFunction,
                                                      [this](wxDC& dc) { drawAll(dc); });
  if (!copied) {
    platform::showMessageBox("The picture could not be put on the clipboard.", "Error", wxOK | wxICON_ERROR, this);
  }
}

void coordSys::drawGrid(wxDC& dc) {
  using coordsys::gridKind;
  // gridStyle is stored as an int code; any value matching none of the kinds below draws no lines.
  const gridKind kind = static_cast<gridKind>(gridStyle);
  if (kind == gridKind::none) return;
  dc.SetPen(wxPen(gridColour, 1, wxPENSTYLE_SOLID));
  const coordsys::viewTransform view = transform();
  const double xScale = coordsys::trigScaleFactor(xTrigScale);
  const double yScale = coordsys::trigScaleFactor(yTrigScale);
  // Axis units times the trig factor give world units. Grid lines span only the axes' visible
  // ranges, not the whole window.
  const int xl = view.toPixelX(xAxis->min * xScale);
  const int xr = view.toPixelX(xAxis->max * xScale);
  const int yb = view.toPixelY(yAxis->min * yScale);
  const int yt = view.toPixelY(yAxis->max * yScale);
  std::vector<double> xTicks, yTicks;
  xAxis->tickPositions(xTicks, 1);
  yAxis->tickPositions(yTicks, 1);
  const wxSize size = getDrawSize();

  if (kind == gridKind::vertical || kind == gridKind::rectangular) {
    for (double t : xTicks) {
      const int u = view.toPixelX(t * xScale);
      // Lines whose pixel lies outside the draw size are skipped; the clipping in drawScene would
      // hide them anyway.
      if (0 <= u && u <= size.x) dc.DrawLine(u, yb, u, yt);
    }
  }
  if (kind == gridKind::rectangular || kind == gridKind::horizontal) {
    for (double t : yTicks) {
      const int v = view.toPixelY(t * yScale);
      if (0 <= v && v <= size.y) dc.DrawLine(xl, v, xr, v);
    }
  }
  if (kind == gridKind::polar) {
    // The brush is transparent so the circles stay outlines, and it is released after the loops.
    dc.SetBrush(wxBrush(*wxWHITE, wxBRUSHSTYLE_TRANSPARENT));
    // A circle centred on the origin, with radius |t| taken from each x tick and each y tick. With
    // 10 pixels per unit and t = 2, it is 41 pixels wide, and its box starts at the world point
    // (-2, 2).
    const auto circle = [&](double t) {
      const double r = std::fabs(t);
      const int width = std::abs(view.toPixelX(2 * r * xScale) - view.toPixelX(0)) + 1;
      const int height = std::abs(view.toPixelY(2 * r * yScale) - view.toPixelY(0)) + 1;
      dc.DrawEllipse(view.toPixelX(-r * xScale), view.toPixelY(r * yScale), width, height);
    };
    for (double t : xTicks) circle(t);
    for (double t : yTicks) circle(t);
    platform::releaseBrush(dc);
  }
  platform::releasePen(dc);
}

void coordSys::drawAxes(wxDC& dc) {
  const wxFont tickFont = tickLabelFont();
  const wxFont labelFont = captionFont();
  // Axes style 0 draws no axes and no origin circle.
  if (getAxesStyle() == 0) return;
  dc.SetPen(*wxBLACK_PEN);
  dc.SetBrush(*wxBLACK_BRUSH);
  dc.SetFont(tickFont);

  const coordsys::viewTransform view = transform();
  // The crossing pixel comes from a mapping that measures text on this dc, so it accounts for the
  // room labels take.
  const wxPoint crossing = mappingOn(dc)->getAxisCrossingPixel();
  for (const coordsys::axisSide side : {coordsys::axisSide::x, coordsys::axisSide::y}) {
    if (grid_.axis(side).visible) drawAxis(dc, side, view, crossing, tickFont, labelFont);
  }

  // Style 3 marks the origin with a 16-pixel circle, but only when the origin is in view and the
  // axes cross exactly there.
  if (getAxesStyle() == 3 && view.isInView(0, 0) && axisIntersection.x == 0 && axisIntersection.y == 0) {
    dc.SetBrush(wxBrush(*wxWHITE, wxBRUSHSTYLE_TRANSPARENT));
    dc.DrawEllipse(crossing.x - 8, crossing.y - 8, 16, 16);
    platform::releaseBrush(dc);
  }
}

void coordSys::drawAxis(wxDC& dc, coordsys::axisSide side, const coordsys::viewTransform& view, wxPoint crossing,
                        const wxFont& tickFont, const wxFont& labelFont) {
  const bool isX = side == coordsys::axisSide::x;
  const coordsys::axisLayout& layout = coordsys::layoutOf(side);
  const coordsys::axisSettings& settings = grid_.axis(side);
  const coordAxis& axis = isX ? *xAxis : *yAxis;
  const double scale = coordsys::trigScaleFactor(settings.trigScale);
  const auto alongPixel = [&](double value) {
    return isX ? view.toPixelX(value * scale) : view.toPixelY(value * scale);
  };
  // The ends of the visible range in pixels. On the y axis the max end usually has the smaller
  // pixel, so low and high are sorted.
  const int minEnd = alongPixel(axis.min);
  const int maxEnd = alongPixel(axis.max);
  const int low = std::min(minEnd, maxEnd);
  const int high = std::max(minEnd, maxEnd);
  const int c = layout.across(crossing);
  const int extent = layout.along(view.drawSize());
  const auto at = [&layout](int along, int across) { return layout.pixel(along, across); };

  dc.DrawLine(at(minEnd, c), at(maxEnd, c));
  drawTriangle(dc, at(0, c), at(16, c + 4), at(16, c - 4));
  drawTriangle(dc, at(high - low, c), at(high - low - 16, c + 4), at(high - low - 16, c - 4));

  std::vector<double> ticks;
  axis.tickPositions(ticks, 1);
  const plotPoint& crossingValue = grid_.axisIntersection;
  const coordsys::axisSide other = isX ? coordsys::axisSide::y : coordsys::axisSide::x;
  tickLabelSource labels(settings.customTickLabelsOn ? &settings.customTickLabels : nullptr,
                         isX ? crossingValue.x : crossingValue.y, grid_.axis(other).visible, settings.trigScale);
  for (double t : ticks) {
    const int p = alongPixel(t);
    // Ticks outside the draw size get neither a mark nor a label. Because of this, they also do
    // not use up a custom text.
    if (p < 0 || p > extent) continue;
    // Major tick marks reach 4 pixels to one side and 5 to the other; minor ones below reach 2 and
    // 3.
    if (settings.showTicks) dc.DrawLine(at(p, c + 4), at(p, c - 5));
    if (!settings.showTickLabels) continue;
    const std::optional<wxString> text = labels.next(t);
    if (!text) continue;
    dc.DrawText(*text, coordsys::tickLabelCorner(settings, layout, p, c, textExtent(dc, *text), extent));
  }
  if (settings.showMinorTicks) {
    axis.tickPositions(ticks, 2);
    for (double t : ticks) {
      const int p = alongPixel(t);
      if (0 <= p && p <= extent) dc.DrawLine(at(p, c + 2), at(p, c - 3));
    }
  }

  dc.SetFont(labelFont);
  const wxString& caption = settings.label;
  const wxSize size = textExtent(dc, caption);
  wxSize tickLabels(0, 0);
  // When the caption sits beside the tick labels, their extent is measured so the caption clears
  // them; otherwise it counts as zero.
  if (coordsys::captionBesideTickLabels(settings, layout)) {
    tickLabels = isX ? getXTickLabelExtent(dc) : getYTickLabelExtent(dc);
  }
  dc.DrawText(caption, coordsys::captionCorner(settings, layout, low, high, c, size, tickLabels));
  // drawAxes sets the tick font once, before its loop. Restoring it here keeps the next axis's
  // tick labels in the right font.
  dc.SetFont(tickFont);
}

void coordSys::drawDataSets(wxDC& dc) {
  for (const dataSet& set : dataSets) {
    if (set.visible) drawDataSet(dc, set);
  }
}

void coordSys::drawDataSetById(wxDC& dc, int id) {
  for (const dataSet& set : dataSets) {
    if (set.id == id) drawDataSet(dc, set);
  }
}

void coordSys::selectDataSetTools(wxDC& dc, const dataSet& set) {
  // A null colour gives a transparent pen or brush, so that part of the data set is not drawn; the
  // pen keeps its width.
  if (set.penColour == wxNullColour) {
    dc.SetPen(wxPen(*wxBLACK, set.penWidth, wxPENSTYLE_TRANSPARENT));
  } else {
    dc.SetPen(wxPen(set.penColour, set.penWidth, wxPENSTYLE_SOLID));
  }
  if (set.fillColour == wxNullColour) {
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
  } else {
    dc.SetBrush(wxBrush(set.fillColour, wxBRUSHSTYLE_SOLID));
  }
}

void coordSys::drawDataSet(wxDC& dc, const dataSet& set) {
  selectDataSetTools(dc, set);
  const coordsys::viewTransform view = transform();
  std::vector<wxPoint> pixels;
  for (const polyline& run : set.runs) {
    switch (static_cast<coordsys::dataSetType>(set.type)) {
      case coordsys::dataSetType::polyline:
        drawPolyline(dc, view, run, pixels);
        break;
      case coordsys::dataSetType::markers:
        for (const plotPoint& p : run) {
          if (hasPosition(p)) drawMarkerAt(dc, view.toPixel(p.x, p.y), set.markerStyle, set.markerSize);
        }
        break;
      case coordsys::dataSetType::bars:
        for (const plotPoint& p : run) {
          if (!hasPosition(p)) continue;
          const int px = view.toPixelX(p.x);
          const int py = view.toPixelY(p.y);
          const int p0 = view.toPixelY(0);
          // The bar spans from the value to the zero line, whichever way up it points.
          const int top = std::min(py, p0);
          // barWidth is in world units. Alignment 0 puts the left edge at x, 1 centres the bar, 2
          // puts the right edge at x. With px = 100 and bw = 20, alignment 1 gives left = 90.
          const int bw = view.toPixelX(p.x + set.barWidth) - px;
          // Between the clamped ends: a bar far taller than the view has no
          // pixel count that fits an int.
          const int bh = std::abs(py - p0);
          int left = px;
          if (set.barAlignment == 1) left = px - bw / 2;
          if (set.barAlignment == 2) left = px - bw;
          // The extra pixel makes the rectangle include both end pixels.
          dc.DrawRectangle(left, top, bw + 1, bh + 1);
        }
        break;
      case coordsys::dataSetType::points:
        // Wide dots are filled together when the context allows it. Otherwise the loop below draws
        // them one by one.
        if (set.penWidth > 1 && fillDots(dc, view, run, set.penColour, set.penWidth)) break;
        for (const plotPoint& p : run) {
          if (!hasPosition(p)) continue;
          const wxPoint px = view.toPixel(p.x, p.y);
          // A zero-length line in a wide pen shows as a dot of the pen's width.
          if (set.penWidth == 1) {
            dc.DrawPoint(px);
          } else {
            dc.DrawLine(px, px);
          }
        }
        break;
      default:
        break;
    }
  }
  // The tools are released after each data set, so later drawing does not inherit its colours.
  platform::releasePen(dc);
  platform::releaseBrush(dc);
}

void coordSys::drawMarker(wxDC& dc, double x, double y, int style, int size) {
  drawMarkerAt(dc, toPixel(x, y), style, size);
}

void coordSys::drawMarkerAt(wxDC& dc, wxPoint centre, int style, int size) {
  const int px = centre.x;
  const int py = centre.y;
  const int s = size;
  // Style 0 is a diamond with corners s away from the centre, 1 a square 2s+1 wide, 2 a circle 2s
  // across. Any other style draws nothing. Each uses the pen and brush already selected.
  switch (style) {
    case 0: {
      const wxPoint corners[] = {{px, py - s}, {px + s, py}, {px, py + s}, {px - s, py}};
      dc.DrawPolygon(4, corners, 0, 0, wxODDEVEN_RULE);
      break;
    }
    case 1:
      dc.DrawRectangle(px - s, py - s, 2 * s + 1, 2 * s + 1);
      break;
    case 2:
      dc.DrawEllipse(px - s, py - s, 2 * s, 2 * s);
      break;
    default:
      break;
  }
}

void coordSys::drawMarkedPoints(wxDC& dc) { drawMarkedPointsFrom(dc, 0); }

void coordSys::drawMarkedPointsFrom(wxDC& dc, std::size_t first) {
  const coordsys::viewTransform view = transform();
  for (std::size_t i = first; i < markedPoints.size(); ++i) {
    const markedPoint& point = markedPoints[i];
    // Hidden points and points without a position are skipped.
    if (!point.visible || std::isnan(point.x) || std::isnan(point.y)) continue;
    // Each point sets its own solid colour. The last one's tools stay selected, and
    // copyScenePicture carries them over for the foreground.
    dc.SetPen(wxPen(point.colour, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(wxBrush(point.colour, wxBRUSHSTYLE_SOLID));
    drawMarkerAt(dc, view.toPixel(point.x, point.y), point.style, point.size);
  }
}

void coordSys::drawDataSetsNow() {
  // Draws on top of what the window shows, without clearing it first or updating the view.
  wxClientDC dc(this);
  dc.SetLogicalFunction(platform::drawableRasterMode(logicalFunction));
  drawDataSets(dc);
}

void coordSys::drawDataSetNow(int id) {
  const int index = findDataSet(id);
  // An unknown id gives a negative index, and nothing is drawn.
  if (index < 0) return;
  wxClientDC dc(this);
  dc.SetLogicalFunction(platform::drawableRasterMode(logicalFunction));
  drawDataSet(dc, dataSets[static_cast<std::size_t>(index)]);
}
