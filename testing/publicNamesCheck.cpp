// The public names that code outside a class writes against, checked when
// this file compiles: every member and operation under its name, with the
// type a caller would notice. A reshaping that drops or retypes one stops
// the build here instead of in someone else's code.
//
// Each group names the class it checks as `checked`. A missing name fails to
// compile outright; a wrong type fails its static_assert, whose text is the
// name.

#include <concepts>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/event.h>

#include "coordsys/coordAxis.h"
#include "coordsys/coordSys.h"
#include "coordsys/plotRecords.h"
#include "curvix/graphFrame.h"
#include "figure/geom_figure.h"
#include "figure/geom_obj.h"
#include "figure/geom_step.h"
#include "graphmodel/functionList.h"
#include "trevalo/geomCoordSys.h"
#include "trevalo/geomFrame.h"

namespace {

// Lvalues of the argument types the calls below need.
struct argumentsOf {
  // Every member except the two text pointers, keepGoing and choice is an lvalue reference, so
  // `the.name` binds to non-const reference parameters. Requires-expressions are never evaluated,
  // so no object is ever made.
  wxDC& dc;
  wxCommandEvent& command;
  wxCloseEvent& close;
  wxString& text;
  // Both a char pointer and a toolkit-character pointer are here, so that each loadGridProperties
  // form gets checked.
  const char* cText;
  const wxChar* toolkitText;
  std::string& stdText;
  std::vector<wxString>& texts;
  double& number;
  int& count;
  std::vector<double>& numbers;
  std::vector<int>& ids;
  wxSize& size;
  wxPoint& pixel;
  plotPoint& point;
  viewRect& view;
  dataSet& set;
  markedPoint& mark;
  // Held by value; its type must be the plain function pointer that the assertion in
  // functionListNames requires.
  YieldCallback keepGoing;
  wxChoice* choice;
  coordSys& window;
  geom_obj& object;
  std::vector<geom_obj*>& objects;
  std::vector<xmlAttribute>& attributes;
  geom_figure& figure;
};

// Accepts only an lvalue reference to Wanted, const or not; a result returned by value fails it.
template <class T, class Wanted>
concept referenceTo = std::is_lvalue_reference_v<T> && std::same_as<std::remove_cvref_t<T>, Wanted>;

}  // namespace

// A data member: a value of the type, or a reference to one in a store.
#define FIELD(name, ...)                                                                                      \
  static_assert(std::is_same_v<std::remove_reference_t<decltype(std::declval<checked&>().name)>, __VA_ARGS__>, \
                #name)
// A data member that others only read.
#define READ_FIELD(name, ...) \
  static_assert(std::is_same_v<std::remove_cvref_t<decltype(std::declval<checked&>().name)>, __VA_ARGS__>, #name)
// A pointer, owning or not: `->` reaches the type.
#define POINTS_TO(name, ...)                                                                                   \
  static_assert(std::is_same_v<std::remove_reference_t<decltype(*std::declval<checked&>().name)>, __VA_ARGS__>, \
                #name)
// A call on the object, with the arguments as written, and its result.
#define CALL(call, ...)                                                                                      \
  static_assert(requires(checked& object, argumentsOf& the) {                                                \
    { object.call } -> std::same_as<__VA_ARGS__>;                                                            \
  }, #call)
// Like CALL, but on a const object, so the member must be callable through a const reference, that
// is, declared const.
#define CONST_CALL(call, ...)                                                                                \
  static_assert(requires(const checked& object, argumentsOf& the) {                                          \
    { object.call } -> std::same_as<__VA_ARGS__>;                                                            \
  }, #call)
// A call whose result, if any, callers do not use.
#define CALLABLE(call) static_assert(requires(checked& object, argumentsOf& the) { object.call; }, #call)

namespace plotRecordNames {

// decltype on a qualified member name gives its declared type, so a member that became a float or
// a reference fails here.
static_assert(std::is_same_v<decltype(plotPoint::x), double> && std::is_same_v<decltype(plotPoint::y), double>);
static_assert(std::is_same_v<decltype(viewRect::xmin), double> && std::is_same_v<decltype(viewRect::xmax), double> &&
              std::is_same_v<decltype(viewRect::ymin), double> && std::is_same_v<decltype(viewRect::ymax), double>);

namespace dataSetNames {
using checked = dataSet;
// Fails if a member is added that blocks copying, such as a unique_ptr or a reference member.
static_assert(std::is_default_constructible_v<checked> && std::is_copy_constructible_v<checked> &&
              std::is_copy_assignable_v<checked>);
// FIELD strips only the reference, so a member that became const fails here, just as a retyped one
// does.
FIELD(id, int);
FIELD(visible, bool);
FIELD(type, int);
FIELD(penWidth, int);
FIELD(markerSize, int);
FIELD(markerStyle, int);
FIELD(barWidth, double);
FIELD(barAlignment, int);
FIELD(penColour, wxColour);
FIELD(fillColour, wxColour);
FIELD(runs, std::vector<std::vector<plotPoint>>);
CALL(clearRuns(), void);
CALL(reset(), void);
// same_as compares against the declared type of the call, so a getter that starts returning a
// reference instead of a value fails its CALL.
CALL(getPointCount(), int);
CALL(getBounds(), viewRect);
}  // namespace dataSetNames

namespace markedPointNames {
using checked = markedPoint;
static_assert(std::is_default_constructible_v<checked> && std::is_copy_constructible_v<checked> &&
              std::is_copy_assignable_v<checked>);
FIELD(x, double);
FIELD(y, double);
FIELD(style, int);
FIELD(size, int);
FIELD(colour, wxColour);
FIELD(visible, bool);
FIELD(label, wxString);
FIELD(flag, bool);
FIELD(id, int);
FIELD(ownerDataSetId, int);
CALL(reset(), void);
}  // namespace markedPointNames

}  // namespace plotRecordNames

namespace coordAxisNames {
using checked = coordAxis;
static_assert(std::is_default_constructible_v<checked> && std::is_constructible_v<checked, double, double>);
FIELD(autoScale, bool);
FIELD(minorAutoScale, bool);
FIELD(label, wxString);
FIELD(showTicks, bool);
FIELD(showMinorTicks, bool);
FIELD(showTickLabels, bool);
FIELD(visible, bool);
FIELD(min, double);
FIELD(max, double);
FIELD(maxTicks, int);
FIELD(maxMinorTicks, int);
FIELD(tickUnit, double);
FIELD(minorTickUnit, double);
// The literals are doubles, so a setter that took int would still accept them by conversion; only
// the bool result is held exactly.
CALL(setRange(-1.0, 1.0), bool);
CALL(setMin(-1.0), bool);
CALL(setMax(1.0), bool);
CALL(setTickUnit(0.5), bool);
CALL(setMinorTickUnit(0.1), bool);
CALL(setMaxTicks(10), bool);
CALL(setMaxMinorTicks(50), bool);
// Two double lvalues, which a parameter of double& or of plain double both accept.
CALL(getRange(the.number, the.number), void);
CALL(getTickUnit(), double);
CALL(getMinorTickUnit(), double);
CALL(getMaxTicks(), int);
CALL(getMaxMinorTicks(), int);
CALL(autoTickUnit(1), double);
CALL(tickPositions(the.numbers, 1), int);
}  // namespace coordAxisNames

namespace coordSysNames {
using checked = coordSys;
// Any constructor reachable with these six argument types passes, including one with further
// defaulted parameters.
static_assert(std::is_constructible_v<checked, wxWindow*, wxWindowID, const wxPoint&, const wxSize&, long,
                                      const wxString&>);

// Settings that other code reads and writes directly.
FIELD(drawingTime, int);
FIELD(gridStyle, int);
FIELD(equalScaling, bool);
FIELD(xTrigScale, bool);
FIELD(yTrigScale, bool);
FIELD(zoomKeysDisabled, bool);
FIELD(originAlwaysViewable, bool);
FIELD(axesAlwaysViewable, bool);
// The toolkit's raster-operation code: it reads as an int and a device
// context takes it as it stands.
FIELD(logicalFunction, wxRasterOperationMode);
FIELD(axisIntersection, plotPoint);  // x then y
FIELD(doubleBuffered, bool);
// Dereferencing must give a coordAxis lvalue; a raw pointer and a unique_ptr both do, so this does
// not fix who owns the axis.
POINTS_TO(xAxis, coordAxis);
POINTS_TO(yAxis, coordAxis);
FIELD(xmin, double);
FIELD(xmax, double);
FIELD(ymin, double);
FIELD(ymax, double);
FIELD(fontSize, int);
FIELD(xTickLabelPosition, int);
FIELD(yTickLabelPosition, int);
FIELD(xAxisLabelPosition, int);
FIELD(yAxisLabelPosition, int);
FIELD(customXTickLabelsOn, bool);
FIELD(customYTickLabelsOn, bool);
FIELD(customXTickLabels, std::vector<wxString>);
FIELD(customYTickLabels, std::vector<wxString>);

// The settings interface.
CALL(setXmin(-5.0), void);
CALL(setXmax(5.0), void);
CALL(setYmin(-5.0), void);
CALL(setYmax(5.0), void);
CALL(getXmin(), double);
CALL(getXmax(), double);
CALL(getYmin(), double);
CALL(getYmax(), double);
CALL(getVisibleXmin(), double);
CALL(getVisibleXmax(), double);
CALL(getVisibleYmin(), double);
CALL(getVisibleYmax(), double);
CALL(setAxesStyle(3), void);
CALL(getAxesStyle(), int);
CALL(setXAxisLabel(the.text), void);
CALL(getXAxisLabel(), wxString);
CALL(setXTickUnit(1.0), bool);
CALL(getXTickUnit(), double);
CALL(setXAutoScale(true), void);
CALL(getXAutoScale(), bool);
CALL(setXMaxTicks(10), bool);
CALL(getXMaxTicks(), int);
CALL(setYAxisLabel(the.text), void);
CALL(getYAxisLabel(), wxString);
CALL(setYTickUnit(1.0), bool);
CALL(getYTickUnit(), double);
CALL(setYAutoScale(true), void);
CALL(getYAutoScale(), bool);
CALL(setYMaxTicks(10), bool);
CALL(getYMaxTicks(), int);
CALL(setFontSize(12), bool);
CALL(getFontSize(), int);
CALL(setDrawSize(700, 500), void);
// Both the two-int form and the wxSize form of setDrawSize are checked, as are both forms of
// getDrawSize.
CALL(setDrawSize(the.size), void);
CALL(getDrawSize(), wxSize);
// This form takes pointers to int, not references.
CALL(getDrawSize(&the.count, &the.count), void);
CALL(setXTickLabelPosition(1), bool);
CALL(setYTickLabelPosition(4), bool);
CALL(setXAxisLabelPosition(10), bool);
CALL(setYAxisLabelPosition(10), bool);
CALL(getXTickLabelPosition(), int);
CALL(getYTickLabelPosition(), int);
CALL(getXAxisLabelPosition(), int);
CALL(getYAxisLabelPosition(), int);
CALL(setCustomXTickLabels(the.texts), void);
CALL(clearCustomXTickLabels(), void);
CALL(setCustomYTickLabels(the.texts), void);
CALL(clearCustomYTickLabels(), void);
CALL(getDataSetCount(), int);
CALL(findDataSet(1), int);
CALL(getDataSet(1), dataSet*);

// View mapping.
CALL(updateView(), void);
CALL(includeAxes(the.dc, the.number, the.number, the.number, the.number, 3), void);
CALL(getMargins(the.dc, the.number, the.number, the.number, the.number, true), void);
CALL(getMarginPixels(the.dc, the.count, the.count, the.count, the.count), void);
CALL(applyEqualScaling(the.number, the.number, the.number, the.number), void);
CALL(getAxisCrossingPixel(the.count, the.count), void);
// getAxisCrossingPixel and getAxisCrossing each have a form taking two lvalues and a form that
// returns the pair.
CALL(getAxisCrossingPixel(), wxPoint);
CALL(getAxisCrossing(the.number, the.number), void);
CALL(getAxisCrossing(), plotPoint);
CALL(getYTickLabelExtent(the.dc), wxSize);
CALL(getXTickLabelExtent(the.dc), wxSize);
CALL(getYAxisLabelExtent(the.dc), wxSize);
CALL(getXAxisLabelExtent(the.dc), wxSize);
// The literals say only what each member must accept by conversion, doubles for world positions
// and ints for pixels; the result types are what is held exactly.
CALL(isInView(0.0, 0.0), bool);
CALL(toPixel(0.0, 0.0), wxPoint);
CALL(toPixel(the.point), wxPoint);
CALL(toPixelX(0.0), int);
CALL(toPixelY(0.0), int);
CALL(toWorld(0, 0), plotPoint);
CALL(toWorld(the.pixel), plotPoint);
CALL(toWorldX(0), double);
CALL(toWorldY(0), double);
CALL(toWorldLengthX(2), double);
CALL(toWorldLengthY(2), double);
CALL(toPixelLengthX(1.0), int);
CALL(toPixelLengthY(1.0), int);

// Rendering.
CALL(drawAll(the.dc), void);
CALL(redraw(), void);
CALL(drawAtSize(the.dc, 700, 500), void);
CALL(drawAtSize(the.dc, the.size), void);
CALL(copyToClipboard(), void);
CALL(drawGrid(the.dc), void);
CALL(drawAxes(the.dc), void);
CALL(drawDataSets(the.dc), void);
CALL(drawMarkedPoints(the.dc), void);
CALL(drawDataSetById(the.dc, 1), void);
// drawDataSet takes the record itself, and drawDataSetById takes its id.
CALL(drawDataSet(the.dc, the.set), void);
CALL(drawMarker(the.dc, 0.0, 0.0, 2, 4), void);
CALL(drawDataSetsNow(), void);
CALL(drawDataSetNow(1), void);

// The store: the window writes the id it gives back into the caller's record.
CALL(addDataSet(the.set), int);
CALL(removeDataSet(1), bool);
CALL(replaceDataSet(1, the.set), bool);
CALL(clearDataSets(), void);
// addMarkedPoint takes the record lvalue and gives an int, as addDataSet does.
CALL(addMarkedPoint(the.mark), int);
CALL(clearMarkedPoints(), void);
CALL(removeOwnedMarkedPoints(), int);
CALL(removeMarkedPoint(1), bool);
CALL(removeMarkedPointsOf(1), int);

// Trace animation.
CALL(traceDataSet(1, 0), void);
CALL(isTracing(), bool);
CALL(stopTrace(), void);
CALL(resumeTrace(), void);
CALL(traceStep(1), void);
CALL(tracePointStep(1), void);

// Zoom box, zoom history and default view.
CALL(isZoomBoxMode(), bool);
CALL(startZoomBox(), void);
CALL(cancelZoomBox(), void);
CALL(getView(), viewRect);
// setView and setDefaultView each accept four doubles or one viewRect.
CALL(setView(-5.0, 5.0, -5.0, 5.0), void);
CALL(setView(the.view), void);
CALL(zoomIn(), void);
CALL(zoomInAt(0.0, 0.0), void);
CALL(zoomOut(), void);
CALL(zoomOutAt(0.0, 0.0), void);
CALL(defaultZoom(), void);
CALL(setDefaultView(-5.0, 5.0, -5.0, 5.0), void);
CALL(setDefaultView(the.view), void);
// Read through the reference; setDefaultView changes it.
static_assert(requires(checked& object) {
  { object.getDefaultView() } -> referenceTo<viewRect>;
});
CALL(clearZoomHistory(), void);
CALL(hasZoomHistory(), bool);
CALL(pushView(), void);
CALL(popView(), void);
CALL(saveZoomHistory(), void);
CALL(restoreZoomHistory(), void);
// Three zoomToData forms, of seven, four and five arguments, must all be callable with these
// values.
CALL(zoomToData(-1, 10, 10, 10, 10, 3u, 3), bool);
CALL(zoomToData(-1, 10, 3u, 3), bool);
CALL(zoomToData(-1, 10, 20, 3u, 3), bool);
CALL(getDataBounds(-1, 10, 10, 10, 10, 3), viewRect);
CALL(growViewByPixels(the.view, 10, 10, 10, 10), viewRect);

// Notifications.
CALL(sendViewChangedEvent(-1), void);
CALL(sendTraceDoneEvent(1), void);
// CALLABLE checks only that the call compiles, so its result type may change freely.
CALLABLE(sendDrawBackgroundEvent(&the.dc));
CALL(sendDrawForegroundEvent(&the.dc), void);
CALL(sendPropertiesChangedEvent(), void);
CALL(sendZoomEvent(the.view), void);

// Settings as gridProperties XML, and the properties window.
CONST_CALL(writeGridProperties(), wxString);
CALL(readGridProperties(the.cText), bool);
CALL(loadGridProperties(the.cText), bool);
// Both a char pointer and a toolkit-character pointer must be accepted, whether through two
// overloads or one parameter that both convert to.
CALL(loadGridProperties(the.toolkitText), bool);
CALL(saveGridProperties(the.cText, true), bool);
CALL(applyGridProperty(the.cText, the.cText), void);
CALL(showProperties(), void);

// The event handlers are private: only the event table reaches them.
}  // namespace coordSysNames

namespace functionListNames {
using checked = FunctionList;
// A plain function pointer taking int and returning bool, so a capturing lambda does not convert
// to it.
static_assert(std::is_same_v<YieldCallback, bool (*)(int)>);
static_assert(std::is_default_constructible_v<checked>);
// add and addPair take std::string lvalues, while the id-taking members take plain int literals.
CALL(add(the.stdText), int);
CALL(addPair(the.stdText, the.stdText), int);
CALL(remove(1), bool);
CALL(clear(), void);
CALL(count(), int);
CALL(indexOf(1), int);
CALL(errorPosition(), int);
CALL(kind(1), int);
CALL(setDomain(1, the.stdText, the.stdText), void);
CALL(setDomainMin(1, the.stdText), void);
CALL(setDomainMax(1, the.stdText), void);
CALL(domainMinText(1), std::string);
CALL(domainMaxText(1), std::string);
// The compute members take the data set by pointer, where the window's store takes it as a
// reference.
CALL(computeCurve(1, -5.0, 5.0, 0.01, &the.set, 1), int);
CALL(computeImplicit(1, -5.0, 5.0, -5.0, 5.0, 100, 100, &the.set, the.keepGoing), int);
CALL(computeSlopeField(1, -5.0, 5.0, -5.0, 5.0, 20, 20, &the.set), int);
CALL(slope(1, 0.0, &the.number, false), int);
CALL(parametricSlope(1, 0.0, &the.number, &the.number, false), int);
CALL(xIntercept(1, 0.0, &the.number), int);
CALL(yIntercept(1, 0.0, &the.number), int);
CALL(solveX(1, 0.0, 0.0, &the.number), int);
CALL(solveY(1, 0.0, 0.0, &the.number), int);
CALL(optimum(1, 0.0, 0.0, &the.number, &the.number), int);
// integrate and definiteIntegral mix double, int and bool literals, and each must convert to its
// parameter.
CALL(integrate(1, 0.0, 0.0, &the.set, 0.01, 1000, true, 0), int);
CALL(definiteIntegral(1, 0.0, 1.0, 100, &the.number, 1, false), int);
CALL(intersect(1, 2, 0.0, 0.0, &the.number, &the.number), int);
}  // namespace functionListNames

namespace graphFrameNames {
using checked = GraphFrame;
static_assert(std::is_constructible_v<checked, wxWindow*, wxWindowID, const wxString&, const wxPoint&, const wxSize&,
                                      long>);

FIELD(pendingCurveId, int);
FIELD(pendingAnimationId, int);
FIELD(pendingMoveBase, bool);
FIELD(pendingX, double);
FIELD(pendingY, double);
// The reader may be held by value or by reference, since FIELD strips the reference.
FIELD(fileReader, GraphFileReader);
// Read here: the session that holds the graph file's entries owns the mode.
READ_FIELD(fileMode, bool);
FIELD(functionList, FunctionList);
FIELD(colourIndex, int);
FIELD(animationMethod, int);
FIELD(drawSlowly, bool);
// These are pointers to colours, not wxColour values, so a member changed to a value fails here.
FIELD(colourPurple, wxColour*);
FIELD(colourCoral, wxColour*);
FIELD(colourNavy, wxColour*);
FIELD(colourSeaGreen, wxColour*);
FIELD(colourMagenta, wxColour*);
FIELD(menuBar, wxMenuBar*);
FIELD(statusBar, wxStatusBar*);
FIELD(toolBar, wxToolBar*);

// The main controls.
FIELD(topLine, wxStaticLine*);
FIELD(expressionLabel, wxStaticText*);
FIELD(expressionBox, wxComboBox*);
FIELD(plotButton, wxButton*);
FIELD(domainMinLabel, wxStaticText*);
FIELD(domainMinText, wxTextCtrl*);
FIELD(domainMaxLabel, wxStaticText*);
FIELD(domainMaxText, wxTextCtrl*);
// graphView must point to a GraphCoordSys, not to the coordSys base.
FIELD(graphView, GraphCoordSys*);
FIELD(graphSideLine, wxStaticLine*);
FIELD(sideTopLine, wxStaticLine*);
FIELD(listLabel, wxStaticText*);
FIELD(displayedList, ListCtrlWithTips*);
FIELD(removeButton, wxButton*);
FIELD(clearAllButton, wxButton*);
FIELD(instructionsLine, wxStaticLine*);
FIELD(instructionsLabel, wxStaticText*);
FIELD(instructionsText, wxTextCtrl*);
FIELD(toolLine, wxStaticLine*);
FIELD(mainPanel, wxPanel*);

// The sizers of the side column: one per tool panel, in tool order.
static_assert(std::is_same_v<std::remove_cvref_t<decltype(std::declval<checked&>().toolSizers[0])>, wxBoxSizer*>);
// A value-initialised temporary of the member's type gives std::size its length. That length is
// eleven, the same as the eleven titled tool panels below, solver through inverse.
static_assert(std::size(decltype(checked::toolSizers){}) == 11, "toolSizers");
FIELD(sideSizer, wxBoxSizer*);
FIELD(shownToolSizer, wxBoxSizer*);

// The tool panels.
FIELD(solverTitle, wxStaticText*);
FIELD(solverChoice, wxChoice*);
FIELD(solverXLabel, wxStaticText*);
FIELD(solverXText, wxTextCtrl*);
FIELD(solveYButton, wxButton*);
FIELD(solverYLabel, wxStaticText*);
FIELD(solverYText, wxTextCtrl*);
FIELD(solveXButton, wxButton*);
FIELD(solverResult, wxStaticText*);
FIELD(xInterceptTitle, wxStaticText*);
FIELD(xInterceptChoice, wxChoice*);
FIELD(xInterceptHelp, wxStaticText*);
FIELD(xInterceptResult, wxStaticText*);
FIELD(yInterceptTitle, wxStaticText*);
FIELD(yInterceptChoice, wxChoice*);
FIELD(yInterceptHelp, wxStaticText*);
FIELD(yInterceptResult, wxStaticText*);
FIELD(intersectTitle, wxStaticText*);
FIELD(intersectChoice1, wxChoice*);
FIELD(intersectChoice2, wxChoice*);
FIELD(intersectHelp, wxStaticText*);
FIELD(intersectResult, wxStaticText*);
FIELD(tangentTitle, wxStaticText*);
FIELD(tangentChoice, wxChoice*);
FIELD(tangentXLabel, wxStaticText*);
FIELD(tangentXText, wxTextCtrl*);
FIELD(tangentButton, wxButton*);
FIELD(tangentHelp, wxStaticText*);
FIELD(tangentResult, wxStaticText*);
FIELD(deriv1Title, wxStaticText*);
FIELD(deriv1Choice, wxChoice*);
FIELD(deriv1Help, wxStaticText*);
FIELD(deriv1Button, wxButton*);
FIELD(deriv2Title, wxStaticText*);
FIELD(deriv2Choice, wxChoice*);
FIELD(deriv2Help, wxStaticText*);
FIELD(deriv2Button, wxButton*);
FIELD(optimumTitle, wxStaticText*);
FIELD(optimumChoice, wxChoice*);
FIELD(optimumHelp, wxStaticText*);
FIELD(optimumResult, wxStaticText*);
FIELD(defIntTitle, wxStaticText*);
FIELD(defIntChoice, wxChoice*);
FIELD(defIntEndLabel, wxStaticText*);
FIELD(defIntEndText, wxTextCtrl*);
FIELD(defIntStartLabel, wxStaticText*);
FIELD(defIntStartText, wxTextCtrl*);
FIELD(defIntIntervalsLabel, wxStaticText*);
FIELD(defIntIntervalsText, wxTextCtrl*);
// defIntTypeBox and methodBox are radio boxes, unlike the choice controls of each tool.
FIELD(defIntTypeBox, wxRadioBox*);
FIELD(defIntResult, wxStaticText*);
FIELD(defIntAreaButton, wxButton*);
FIELD(defIntIntegralButton, wxButton*);
FIELD(integrateTitle, wxStaticText*);
FIELD(integrateChoice, wxChoice*);
FIELD(autoOptionsCheck, wxCheckBox*);
FIELD(stepSizeLabel, wxStaticText*);
FIELD(stepSizeText, wxTextCtrl*);
FIELD(stepsLabel, wxStaticText*);
FIELD(stepsText, wxTextCtrl*);
FIELD(methodBox, wxRadioBox*);
FIELD(initialLabel, wxStaticText*);
FIELD(initialXLabel, wxStaticText*);
FIELD(initialXText, wxTextCtrl*);
FIELD(initialYLabel, wxStaticText*);
FIELD(initialYText, wxTextCtrl*);
FIELD(integrateButton, wxButton*);
FIELD(inverseTitle, wxStaticText*);
FIELD(inverseChoice, wxChoice*);
FIELD(inverseHelp, wxStaticText*);
FIELD(inverseButton, wxButton*);

// Construction, plotting, sampling and the graph file.
CALL(initControls(), void);
CALL(doLayout(), void);
CALL(loadGraphFile(the.text), void);
CALL(sampleFunction(1, &the.set, 1), void);
// nextColour hands out a pointer, like the colour fields above.
CALL(nextColour(), wxColour*);
CALL(showCursorPosition(0.0, 0.0), void);
CALL(onGraphClick(0.0, 0.0), void);
CALL(solveAtPoint(0.0, 0.0), void);
CALL(findXIntercept(0.0), void);
CALL(findYIntercept(0.0), void);
CALL(findIntersection(0.0, 0.0), void);
CALL(findOptimum(0.0, 0.0), void);
CALL(integrate(0.0, 0.0), void);
// Takes the choice control by pointer and the item text as a wxString lvalue.
CALL(removeChoiceItem(the.choice, the.text), void);

// Handlers, which the constructor and the graph file also call directly.
CALL(onPlot(the.command), void);
CALL(onRemove(the.command), void);
CALL(onClearAll(the.command), void);
CALL(onSolveY(the.command), void);
CALL(onSolveX(the.command), void);
CALL(onTangent(the.command), void);
CALL(onFirstDerivative(the.command), void);
CALL(onSecondDerivative(the.command), void);
CALL(onIntegrate(the.command), void);
CALL(onInverse(the.command), void);
CALL(onDefIntegralArea(the.command), void);
CALL(onDefIntegral(the.command), void);
CALL(onExpressionSelected(the.command), void);
CALL(onCoordSysReady(the.command), void);
CALL(onCoordSysChanged(the.command), void);
CALL(onCoordSysPropertiesApplied(the.command), void);
CALL(onRadianMode(the.command), void);
CALL(onDegreeMode(the.command), void);
CALL(onCopyToClipboard(the.command), void);
CALL(onDrawSlowly(the.command), void);
CALL(onZoomRectangle(the.command), void);
CALL(onZoomOut(the.command), void);
CALL(onDefaultZoom(the.command), void);
CALL(onAbout(the.command), void);
CALL(onAutoOptions(the.command), void);
CALL(onClose(the.close), void);
CALL(onMenu(the.command), void);
}  // namespace graphFrameNames

namespace geomObjNames {

namespace xmlAttributeNames {
using checked = xmlAttribute;
// Both name and value are plain std::string, not wxString.
FIELD(name, std::string);
FIELD(value, std::string);
}  // namespace xmlAttributeNames

namespace appearanceNames {
using checked = geom_appearance;
// geom_obj holds one of these as its appearance field, which is checked below.
static_assert(std::is_default_constructible_v<checked>);
FIELD(visible, bool);
FIELD(cangrab, bool);
FIELD(label, wxString);
FIELD(labeldata, int);
FIELD(font, wxFont);
FIELD(labeloffx, int);
FIELD(labeloffy, int);
FIELD(labelalignment, int);
FIELD(autoLabelPosition, bool);
FIELD(colour, wxColour);
FIELD(linestyle, int);
FIELD(decoration, int);
FIELD(tickcount, int);
FIELD(parallelcount, int);
FIELD(trace, bool);
FIELD(eqanglemarker, int);
FIELD(wraplabels, bool);
}  // namespace appearanceNames

using checked = geom_obj;
// Abstract, so only derived objects exist. The virtual destructor lets deletion through a geom_obj
// pointer, such as the figure's unique_ptr, run the derived destructor.
static_assert(std::is_abstract_v<checked> && std::has_virtual_destructor_v<checked>);
FIELD(appearance, geom_appearance);
// Only the call is checked, so these members may be virtual or not.
CALL(readAttributes(the.attributes), void);
CALL(drag(0.0, 0.0, 1.0, 1.0), void);
CALL(update(), bool);
CALL(constrain(), void);
CALL(draw(the.dc), void);
// hitTest gives bool on an object but a geom_obj pointer on the figure; both take three doubles.
CALL(hitTest(0.0, 0.0, 0.1), bool);
CALL(blocksLabels(), bool);
// getParents gives the list itself through an lvalue reference, const or not, never a copy.
static_assert(requires(checked& object) {
  { object.getParents() } -> referenceTo<std::vector<geom_obj*>>;
});
CALL(setParents(the.objects), void);
CALL(addParent(&the.object), void);
CALL(addParam(1.0), void);
CALL(getParams(), std::vector<double>);
CALL(getType(), int);
CALL(getSubtype(), int);
CALL(setSubtype(1), void);
CALL(getId(), int);
CALL(setId(1), void);
// getFigure and setFigure trade a geom_figure pointer.
CALL(getFigure(), geom_figure*);
CALL(setFigure(&the.figure), void);
CALL(isValid(), bool);
CALL(setValid(true), void);
CALL(dependsOn(&the.object), bool);
// Whatever getObjects returns must be accepted as propagateUpdate's second argument.
CALL(propagateUpdate(&the.object, the.figure.getObjects()), void);
CALL(setAttribute(the.text, the.text), void);
}  // namespace geomObjNames

namespace geomFigureNames {

namespace stepNames {
using checked = geom_step;
FIELD(allowdrag, bool);
FIELD(drawfrom, int);
FIELD(drawto, int);
FIELD(cleartrace, bool);
FIELD(description, wxString);
// Vectors of the two change records that are checked next, held by value.
FIELD(attrChanges, std::vector<geom_attr_change>);
FIELD(parentChanges, std::vector<geom_parent_change>);
}  // namespace stepNames

namespace attrChangeNames {
using checked = geom_attr_change;
FIELD(id, int);
FIELD(name, wxString);
FIELD(from, wxString);
FIELD(to, wxString);
}  // namespace attrChangeNames

namespace parentChangeNames {
using checked = geom_parent_change;
FIELD(id, int);
FIELD(from, std::vector<int>);
FIELD(to, std::vector<int>);
}  // namespace parentChangeNames

using checked = geom_figure;
// A figure can be made bare or given its coordSys pointer.
static_assert(std::is_default_constructible_v<checked> && std::is_constructible_v<checked, coordSys*>);
CALL(getTitle(), wxString);
CALL(setTitle(the.text), void);
CALL(getCategories(), std::vector<wxString>);
CALL(setCategories(the.texts), void);
CALL(addCategory(the.text), void);
// Ownership passes to the figure as a unique_ptr, and the list holds them.
CALL(addObject(std::unique_ptr<geom_obj>()), int);
// Indexing the list and dereferencing must give a geom_obj lvalue, so the elements can be
// pointers, raw or smart. size() must be std::size_t.
static_assert(requires(checked& object) {
  { *object.getObjects()[0] } -> std::same_as<geom_obj&>;
  { object.getObjects().size() } -> std::same_as<std::size_t>;
});
CALL(findObject(1), geom_obj*);
CALL(findObjects(the.ids), std::vector<geom_obj*>);
// Three separate int ids must be accepted, whether through three parameters or a variadic list.
CALL(getObjectsById(2, 5, 7), std::vector<geom_obj*>);
CALL(updateAll(), void);
CALL(draw(the.dc, 0, 0), void);
CALL(hitTest(0.0, 0.0, 0.1), geom_obj*);
CALL(renderBitmap(200, 125, 0), wxBitmap);
CALL(setCoordSys(&the.window), void);
CALL(getCoordSys(), coordSys*);
CALL(setDragObject(&the.object), void);
CALL(clearDragObject(), void);
CALL(dragObject(0.0, 0.0, 1.0, 1.0), void);
CALL(reset(true), void);
CALL(reload(), void);
// nextStep, previousStep, firstStep and gotoStep return bool, while lastStep returns nothing.
CALL(nextStep(), bool);
CALL(previousStep(), bool);
CALL(firstStep(), bool);
CALL(lastStep(), void);
CALL(gotoStep(1), bool);
CALL(showFirstStep(), void);
CALL(showNextStep(), void);
CALL(showPreviousStep(), void);
// applyAttrChange takes an id and two wxString lvalues; applyParentChange takes an id and a vector
// of int.
CALL(applyAttrChange(1, the.text, the.text), void);
CALL(applyParentChange(1, the.ids), void);
CALL(isFirstStep(), bool);
CALL(isLastStep(), bool);
CALL(getStepCount(), int);
CALL(getCurrentStepIndex(), int);
// Must dereference to a geom_step lvalue, so a raw or a smart pointer both pass.
static_assert(requires(checked& object) {
  { *object.getCurrentStep() } -> referenceTo<geom_step>;
});
CALL(stepDescription(), wxString);
// The view rectangle comes back as a clipRect, not as the viewRect of the plot records.
CALL(getViewRect(), clipRect);
CALL(loadFile(the.text), bool);
CALL(parse(the.cText), bool);
// The parse callbacks are public: startElement and endElement take std::string, and characterData
// takes a wxString.
CALL(startElement(the.stdText, the.attributes), void);
CALL(endElement(the.stdText), void);
CALL(characterData(the.text), void);
}  // namespace geomFigureNames

namespace geomFrameNames {
using checked = GeomFrame;
static_assert(std::is_constructible_v<checked, wxWindow*, wxWindowID, const wxString&, const wxPoint&, const wxSize&,
                                      long>);
FIELD(descriptionText, wxTextCtrl*);
FIELD(nextButton, wxButton*);
FIELD(previousButton, wxButton*);
FIELD(panel, wxPanel*);
FIELD(menuBar, wxMenuBar*);
// view points to a GeomCoordSys, which the next assertion requires to hand out its figure as a
// plain pointer.
FIELD(view, GeomCoordSys*);
FIELD(defaultGridXml, wxString);
static_assert(requires(GeomCoordSys& view) {
  { view.getFigure() } -> std::same_as<geom_figure*>;
});
// Each handler below takes a command event lvalue.
CALL(openFigure(the.text), void);
CALL(setDescription(the.text), void);
CALL(createMenus(), void);
CALL(initView(), void);
CALL(doLayout(), void);
CALL(onNext(the.command), void);
CALL(onPrevious(the.command), void);
CALL(onOpenFigure(the.command), void);
CALL(onCopy(the.command), void);
CALL(onShowGrid(the.command), void);
CALL(onResetFigure(the.command), void);
CALL(onExit(the.command), void);
CALL(onAbout(the.command), void);
}  // namespace geomFrameNames
