#pragma once

// The coordinate-system window shared by both programs: stored and visible
// view range, two axes, grid, data sets and marked points, drawn into any
// device context. The arithmetic lives in coordAxis, rangeClamp and
// viewMapping; this class holds the settings and talks to the toolkit.

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/timer.h>
#include <wx/window.h>

#include "coordsys/coordAxis.h"
#include "coordsys/coordSysEvents.h"
#include "coordsys/gridPropertiesReader.h"
#include "coordsys/gridSettings.h"
#include "coordsys/keptCanvas.h"
#include "coordsys/measuredMapping.h"
#include "coordsys/plotRecords.h"
#include "coordsys/reentryGuard.h"
#include "coordsys/sceneKey.h"
#include "coordsys/settingLimits.h"
#include "coordsys/viewMapping.h"

class coordSys : public wxWindow {
 protected:
  // Every setting of the window, stored once: the public settings and the
  // axes below are names and scales of its fields.
  coordsys::gridSettings grid_;

 public:
  coordSys(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
           const wxString& name);
  ~coordSys() override = default;
  coordSys(const coordSys&) = delete;
  coordSys& operator=(const coordSys&) = delete;

  // Stored view range, in axis units. A NaN argument leaves the end as it is.
  void setXmin(double v);
  void setXmax(double v);
  void setYmin(double v);
  void setYmax(double v);
  // Both ends of one axis at once, each measured against the other's new value.
  void setXRange(double lower, double upper);
  void setYRange(double lower, double upper);
  double getXmin() const { return grid_.x.min; }
  double getXmax() const { return grid_.x.max; }
  double getYmin() const { return grid_.y.min; }
  double getYmax() const { return grid_.y.max; }

  // Visible range in world units.
  double getVisibleXmin() const;
  double getVisibleXmax() const;
  double getVisibleYmin() const;
  double getVisibleYmax() const;

  void setAxesStyle(int style);
  int getAxesStyle() const;
  void setAxisLabel(coordsys::axisSide side, const wxString& text) { grid_.axis(side).label = text; }
  wxString getAxisLabel(coordsys::axisSide side) const { return grid_.axis(side).label; }
  void setXAxisLabel(const wxString& text) { setAxisLabel(coordsys::axisSide::x, text); }
  void setYAxisLabel(const wxString& text) { setAxisLabel(coordsys::axisSide::y, text); }
  wxString getXAxisLabel() const { return getAxisLabel(coordsys::axisSide::x); }
  wxString getYAxisLabel() const { return getAxisLabel(coordsys::axisSide::y); }
  // Each axis checks its own unit and count.
  bool setXTickUnit(double unit) { return xAxis->setTickUnit(unit); }
  bool setYTickUnit(double unit) { return yAxis->setTickUnit(unit); }
  double getXTickUnit() const { return grid_.x.tickUnit; }
  double getYTickUnit() const { return grid_.y.tickUnit; }
  bool setXMaxTicks(int n) { return xAxis->setMaxTicks(n); }
  bool setYMaxTicks(int n) { return yAxis->setMaxTicks(n); }
  int getXMaxTicks() const { return grid_.x.maxTicks; }
  int getYMaxTicks() const { return grid_.y.maxTicks; }
  void setXAutoScale(bool on) { grid_.x.autoScale = on; }
  void setYAutoScale(bool on) { grid_.y.autoScale = on; }
  bool getXAutoScale() const { return grid_.x.autoScale; }
  bool getYAutoScale() const { return grid_.y.autoScale; }

  static constexpr int maxFontSize = coordsys::maxFontSize;
  bool setFontSize(int size);
  int getFontSize() const { return grid_.fontSize; }
  void setDrawSize(int width, int height) { setDrawSize(wxSize(width, height)); }
  void setDrawSize(wxSize size) { drawSize = size; }
  // The forced size, or the client size while none is forced (-1, -1).
  wxSize getDrawSize() const;
  void getDrawSize(int* width, int* height) const;
  bool setXTickLabelPosition(int flags);
  bool setYTickLabelPosition(int flags);
  bool setXAxisLabelPosition(int flags);
  bool setYAxisLabelPosition(int flags);
  int getXTickLabelPosition() const { return grid_.x.tickLabelPosition; }
  int getYTickLabelPosition() const { return grid_.y.tickLabelPosition; }
  int getXAxisLabelPosition() const { return grid_.x.labelPosition; }
  int getYAxisLabelPosition() const { return grid_.y.labelPosition; }

  void setCustomXTickLabels(const std::vector<wxString>& labels);
  void clearCustomXTickLabels();
  void setCustomYTickLabels(const std::vector<wxString>& labels);
  void clearCustomYTickLabels();

  int getDataSetCount() const { return static_cast<int>(dataSets.size()); }
  int findDataSet(int id) const;
  // Valid until data sets are next added, removed, replaced or cleared.
  dataSet* getDataSet(int id);

  // The store. Ids count from 1 per window and are never reused; the store
  // writes the id (and a marked point's snapped position) back to the caller.
  int addDataSet(dataSet& set);
  bool removeDataSet(int id);
  bool replaceDataSet(int id, dataSet& set);
  void clearDataSets();
  int addMarkedPoint(markedPoint& point);
  void clearMarkedPoints();
  int removeOwnedMarkedPoints();
  bool removeMarkedPoint(int id);
  int removeMarkedPointsOf(int dataSetId);

  // Trace animation: mode 1 point by point, any other mode line by line.
  void traceDataSet(int id, int mode);
  bool isTracing() const;
  void stopTrace();
  void resumeTrace();
  void traceStep(int id);
  void tracePointStep(int id);

  // Zoom box, zoom history and default view; views are in world units.
  bool isZoomBoxMode() const { return zoomBoxMode; }
  void startZoomBox();
  void cancelZoomBox();
  viewRect getView() const;
  void setView(double newXmin, double newXmax, double newYmin, double newYmax);
  void setView(const viewRect& view) { setView(view.xmin, view.xmax, view.ymin, view.ymax); }
  void zoomIn();
  void zoomInAt(double x, double y);
  void zoomOut();
  void zoomOutAt(double x, double y);
  void defaultZoom();
  void setDefaultView(double newXmin, double newXmax, double newYmin, double newYmax);
  void setDefaultView(const viewRect& view) { grid_.defaultView = view; }
  const viewRect& getDefaultView() const { return grid_.defaultView; }
  void clearZoomHistory() { zoomHistory.clear(); }
  bool hasZoomHistory() const { return !zoomHistory.empty(); }
  void pushView() { zoomHistory.push_back(getView()); }
  void popView();
  void saveZoomHistory() { savedZoomHistory = zoomHistory; }
  void restoreZoomHistory();
  // fitFlags: bit 0 takes the y range from the data, bit 1 the x range.
  // axisRoom: 1 room for the x axis, 2 for the y axis, 3 both. id -1: all.
  bool zoomToData(int id, int top, int bottom, int left, int right, unsigned fitFlags, int axisRoom);
  bool zoomToData(int id, int margin, unsigned fitFlags, int axisRoom) {
    return zoomToData(id, margin, margin, margin, margin, fitFlags, axisRoom);
  }
  bool zoomToData(int id, int verticalMargin, int horizontalMargin, unsigned fitFlags, int axisRoom) {
    return zoomToData(id, verticalMargin, verticalMargin, horizontalMargin, horizontalMargin, fitFlags, axisRoom);
  }
  viewRect getDataBounds(int id, int top, int bottom, int left, int right, int axisRoom);
  // Measured at `view` without showing it: the view and history stay.
  viewRect growViewByPixels(const viewRect& view, int top, int bottom, int left, int right);

  // Every setting the gridProperties document holds, as one record. Setting
  // the record stores it as it is (it holds what the setters would accept);
  // like the reader, it neither updates the view nor repaints.
  const coordsys::gridSettings& getGridSettings() const { return grid_; }
  void setGridSettings(const coordsys::gridSettings& settings) { grid_ = settings; }

  // Settings as gridProperties XML.
  wxString writeGridProperties() const;
  // A complete document; false on an XML error (what ended before stays) or
  // when the text is refused whole (a limit of the reader). `error` says why.
  bool readGridProperties(const char* text);
  bool readGridProperties(std::string_view text);
  bool readGridProperties(std::string_view text, std::string& error);
  bool loadGridProperties(const wxString& path);
  bool saveGridProperties(const wxString& path, bool overwrite);
  void applyGridProperty(const coordsys::gridProperty& property);
  // One property from its key and its text, as the reader hands over an
  // element without children; a null key or text applies nothing.
  void applyGridProperty(const char* key, const char* text);

  // Opens one more properties window on this coordinate system.
  void showProperties();

  // View mapping. The operations that measure text take the DC to measure on.
  void updateView();
  void includeAxes(wxDC& dc, double& xlo, double& xhi, double& ylo, double& yhi, int which);
  void getMargins(wxDC& dc, double& left, double& right, double& top, double& bottom, bool forWidening);
  void getMarginPixels(wxDC& dc, int& left, int& right, int& top, int& bottom);
  void applyEqualScaling(double& xlo, double& xhi, double& ylo, double& yhi);
  void getAxisCrossingPixel(int& px, int& py);
  wxPoint getAxisCrossingPixel();
  void getAxisCrossing(double& x, double& y);
  plotPoint getAxisCrossing();
  wxSize getYTickLabelExtent(wxDC& dc);
  wxSize getXTickLabelExtent(wxDC& dc);
  wxSize getYAxisLabelExtent(wxDC& dc);
  wxSize getXAxisLabelExtent(wxDC& dc);
  bool isInView(double x, double y) const { return transform().isInView(x, y); }
  wxPoint toPixel(double x, double y) const { return transform().toPixel(x, y); }
  wxPoint toPixel(plotPoint p) const { return toPixel(p.x, p.y); }
  int toPixelX(double x) const { return transform().toPixelX(x); }
  int toPixelY(double y) const { return transform().toPixelY(y); }
  plotPoint toWorld(int px, int py) const { return {toWorldX(px), toWorldY(py)}; }
  plotPoint toWorld(wxPoint p) const { return toWorld(p.x, p.y); }
  double toWorldX(int px) const { return transform().toWorldX(px); }
  double toWorldY(int py) const { return transform().toWorldY(py); }
  double toWorldLengthX(int n) const { return transform().toWorldLengthX(n); }
  double toWorldLengthY(int n) const { return transform().toWorldLengthY(n); }
  int toPixelLengthX(double len) const { return transform().toPixelLengthX(len); }
  int toPixelLengthY(double len) const { return transform().toPixelLengthY(len); }

  // Rendering.
  void drawAll(wxDC& dc);
  // What a repaint shows under the owner's foreground drawing: the picture
  // of drawAll up to the foreground event, kept across paints. It is drawn
  // anew when anything it shows changed, and only the marked points added
  // since are drawn onto it when nothing else did.
  void paintScene(wxDC& dc);
  void redraw();
  void drawAtSize(wxDC& dc, int width, int height);
  void drawAtSize(wxDC& dc, wxSize size) { drawAtSize(dc, size.x, size.y); }
  void copyToClipboard();
  void drawGrid(wxDC& dc);
  void drawAxes(wxDC& dc);
  void drawDataSets(wxDC& dc);
  void drawMarkedPoints(wxDC& dc);
  void drawDataSetById(wxDC& dc, int id);
  void drawDataSet(wxDC& dc, const dataSet& set);
  void drawMarker(wxDC& dc, double x, double y, int style, int size);
  void drawDataSetsNow();
  void drawDataSetNow(int id);

  // Notifications.
  void sendViewChangedEvent(int code);
  void sendTraceDoneEvent(int dataSetId);
  // True when a handler took the event.
  bool sendDrawBackgroundEvent(wxDC* dc);
  void sendDrawForegroundEvent(wxDC* dc);
  // The device context made by `prepare` when a handler first asks for it;
  // true when one did.
  bool sendDrawForegroundEvent(const std::function<wxDC*()>& prepare);
  void sendPropertiesChangedEvent();
  void sendZoomEvent(const viewRect& view);

  // The settings by their names in the settings record, which other code
  // reads and writes directly. Writing one only stores it, as its setter
  // would without the check: updateView and a repaint show it.
  int& drawingTime = grid_.drawingTime;
  int& gridStyle = grid_.gridStyle;  // a coordsys::gridKind code
  bool& equalScaling = grid_.equalScaling;
  bool& xTrigScale = grid_.x.trigScale;
  bool& yTrigScale = grid_.y.trigScale;
  bool zoomKeysDisabled = false;
  bool& originAlwaysViewable = grid_.originAlwaysViewable;
  bool& axesAlwaysViewable = grid_.axesAlwaysViewable;
  // Put on every DC the window creates for drawing.
  wxRasterOperationMode logicalFunction = wxAND;
  plotPoint& axisIntersection = grid_.axisIntersection;  // axis units
  bool doubleBuffered = true;
  // The visible ranges and tick units of the two axes, over their settings.
  std::unique_ptr<coordAxis> xAxis = std::make_unique<coordAxis>(grid_.x);
  std::unique_ptr<coordAxis> yAxis = std::make_unique<coordAxis>(grid_.y);
  // The stored view range, in axis units.
  double& xmin = grid_.x.min;
  double& xmax = grid_.x.max;
  double& ymin = grid_.y.min;
  double& ymax = grid_.y.max;
  int& fontSize = grid_.fontSize;
  // coordsys::placeFlag sums.
  int& xTickLabelPosition = grid_.x.tickLabelPosition;
  int& yTickLabelPosition = grid_.y.tickLabelPosition;
  int& xAxisLabelPosition = grid_.x.labelPosition;
  int& yAxisLabelPosition = grid_.y.labelPosition;
  bool& customXTickLabelsOn = grid_.x.customTickLabelsOn;
  bool& customYTickLabelsOn = grid_.y.customTickLabelsOn;
  std::vector<wxString>& customXTickLabels = grid_.x.customTickLabels;
  std::vector<wxString>& customYTickLabels = grid_.y.customTickLabels;

 protected:
  // Positions, not iterators: the runs may be refilled while a trace runs.
  std::size_t traceRun = 0;
  std::size_t tracePoint = 0;
  double tracePointSpacing = 1.0;
  int traceMode = 0;
  int traceInterval = 50;
  wxSize drawSize = wxDefaultSize;
  bool zoomBoxMode = false;
  bool zoomBoxDragging = false;
  std::deque<viewRect> zoomHistory;
  std::deque<viewRect> savedZoomHistory;
  viewRect lastZoomView{0, 0, 0, 0};
  viewRect& defaultView = grid_.defaultView;
  wxPoint zoomBoxStart{0, 0};
  wxSize zoomBoxSize{0, 0};
  // The picture under a dragged zoom rectangle; no bitmap while none is
  // dragged. The canvas goes before the bitmap it may still hold.
  std::unique_ptr<wxBitmap> zoomBoxBitmap;
  std::unique_ptr<wxMemoryDC> zoomBoxDC = std::make_unique<wxMemoryDC>();
  int lastDataSetId = 0;
  std::vector<dataSet> dataSets;
  int lastMarkedPointId = 0;
  std::vector<markedPoint> markedPoints;
  std::unique_ptr<wxTimer> traceTimer = std::make_unique<wxTimer>(this, 1);
  int tracedDataSetId = 0;

 private:
  // The mapping over the current settings, measuring text on `dc`.
  coordsys::measuredMapping mappingOn(const wxDC& dc);
  coordsys::viewTransform transform() const;
  coordsys::viewTransform transformAt(wxSize size) const;
  wxFont tickLabelFont() const;
  wxFont captionFont() const;
  void drawMarkerAt(wxDC& dc, wxPoint centre, int style, int size);
  // One axis with its ticks, tick labels and caption.
  void drawAxis(wxDC& dc, coordsys::axisSide side, const coordsys::viewTransform& view, wxPoint crossing,
                const wxFont& tickFont, const wxFont& labelFont);
  void drawMarkedPointsFrom(wxDC& dc, std::size_t first);
  // Everything drawAll draws before the foreground event; true when the
  // owner drew on the background.
  bool drawScene(wxDC& dc);
  void updateScenePicture(wxRasterOperationMode rasterMode);
  // The kept picture copied onto `dc`, with the drawing tools it was left with.
  void copyScenePicture(wxDC& dc);
  void selectDataSetTools(wxDC& dc, const dataSet& set);
  // The trace's data set no longer has the shape it had when the trace began.
  bool tracedDataChanged(const dataSet& set) const;
  bool startTraceAt(const dataSet& set, int id);
  // The polyline data set a trace step goes on with, or null when the step is
  // over (the data set is gone, was drawn whole, or changed under the trace).
  const dataSet* traceStepTarget(wxDC& dc, int id, bool& started);
  void drawTracePiece(wxDC& dc, const dataSet& set, int pointsPerStep);
  void drawTraceDots(wxDC& dc, const dataSet& set);
  void stopTraceForViewChange();
  void takeZoomBoxSnapshot();
  void dropZoomBoxSnapshot();
  void paintZoomBox(wxDC& dc, wxSize size);
  // -1 when no marked point is under the pixel.
  int markedPointAt(wxPoint pixel) const;

  void onKeyDown(wxKeyEvent& event);
  void onLeftUp(wxMouseEvent& event);
  void onLeftDown(wxMouseEvent& event);
  void onPaint(wxPaintEvent& event);
  void onSize(wxSizeEvent& event);
  void onTimer(wxTimerEvent& event);
  void onMotion(wxMouseEvent& event);
  void onEraseBackground(wxEraseEvent& event);
  void onMenu(wxCommandEvent& event);
  void onUpdateUI(wxUpdateUIEvent& event);

  // Shape of the traced data set when its trace began.
  std::size_t tracedRunCount = 0;
  int tracedPointCount = 0;
  coordsys::reentryGuard<int> viewChangedGuard;
  coordsys::reentryGuard<viewRect> zoomGuard;
  // The marked point whose tool tip is shown, by id; 0 for none.
  int toolTipPointId = 0;
  // The picture paintScene keeps, what it was drawn from, and whether it may
  // be kept at all: what an owner draws on the background is not known to
  // the key, so it is drawn again on every paint.
  coordsys::keptCanvas scenePicture;
  coordsys::sceneKey sceneDrawnFrom;
  bool sceneKeepable = false;
  // The picture of one paint, scene and foreground, before it goes to the
  // window; made only when an owner draws a foreground.
  coordsys::keptCanvas paintBuffer;

  wxDECLARE_EVENT_TABLE();
};
