#pragma once

// Curvix's main window: menus, tool bar and status bar, the expression row
// over the graph view, and a side column with the displayed-functions list,
// the Instructions block and the eleven tool panels, one shown at a time.
// The document lives in its session: a handler reads the fields, makes one
// call of the session and shows the outcome.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/colour.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include "curvix/choiceRules.h"
#include "curvix/graphCoordSys.h"
#include "curvix/graphFileReader.h"
#include "curvix/graphListItem.h"
#include "curvix/graphSession.h"
#include "curvix/graphViewHost.h"
#include "curvix/listCtrlWithTips.h"
#include "curvix/pointSearch.h"
#include "curvix/resultRules.h"
#include "curvix/samplingPlan.h"
#include "curvix/samplingGate.h"
#include "graphmodel/functionList.h"

namespace curvix {
struct MenuCommand;
struct PanelControl;
struct ToolPanel;
}  // namespace curvix

// The graph view reports to the window that holds it; nothing else does.
class GraphFrame : public wxFrame, private curvix::GraphViewListener {
 public:
  // A path of five or more characters names a graph file, which is applied
  // at the end; a shorter one counts as none and offers sample equations.
  GraphFrame(wxWindow* parent, wxWindowID id, const wxString& graphFilePath, const wxPoint& pos,
             const wxSize& size, long style);
  ~GraphFrame() override;
  GraphFrame(const GraphFrame&) = delete;
  GraphFrame& operator=(const GraphFrame&) = delete;

  static constexpr std::size_t shortestGraphFilePath = 5;

  void initControls();
  void doLayout();
  // The Instructions block is hidden, not removed: a graph file with
  // instructions shows it again.
  void showInstructionsBlock(bool show);
  void loadGraphFile(const wxString& path);

  // The twelve choices through which the tools pick a function, in the
  // order of curvix::ChoiceSlot.
  std::array<wxChoice*, 12> functionChoices() const;
  wxChoice* choiceFor(curvix::ChoiceSlot slot) const;
  // The control that a row of the tool panel table made.
  wxWindow* panelWindow(const curvix::PanelControl& control) const;

  // The graph view reports the mouse in graph units: every motion, and every
  // left-button release outside a rectangle zoom.
  void showCursorPosition(double x, double y);
  // Runs the tool whose panel is shown on the click at (x, y).
  void onGraphClick(double x, double y);

  // The tools a click runs: each searches from the clicked point and marks
  // what it finds on the chosen function's curve.
  void solveAtPoint(double x, double y);
  void findXIntercept(double x);
  void findYIntercept(double y);
  void findIntersection(double x, double y);
  void findOptimum(double x, double y);
  // The Integrate tool's solution curve through (x0, y0).
  void integrate(double x0, double y0);

  // Appends the runs of function `id`, drawn as the PlotType of code `type`
  // (1 to 4), for the region the graph shows now; the engine's status is not
  // reported: a caller judges by whether runs came. Fills only `curve`, which
  // the caller owns, so nothing points into the graph's store while a long
  // plot yields.
  void sampleFunction(int id, dataSet* curve, int type);
  // The next colour of the curve-colour cycle, held by the window until the
  // next call; callers copy it.
  wxColour* nextColour();

  // The steps every tool takes to show a curve it has sampled: the slide
  // stops, no curve waiting for a trace to end is shown any more, the curve
  // takes the next colour and goes to the graph, is traced line by line or
  // drawn at once as "Draw slowly" says, and its row goes to the top of the
  // list in the curve's colour. Returns the row's record, `record` with the
  // data set's id filled in.
  curvix::GraphListItem* addCurve(dataSet& curve, const curvix::GraphListItem& record, const wxString& label);
  // The parts of those steps, for commands that take them in another order.
  void stopForNewCurve();
  void showCurve(int dataSetId, int traceMode);
  curvix::GraphListItem* insertRow(const wxString& label, const curvix::GraphListItem& record, const wxColour& colour);
  void offerToChoices(curvix::GraphListItem* record, const wxString& label, const curvix::ChoiceOffer& offer);

  // Deletes the first entry of `choice`, one of the function choices, whose
  // text is `label`; a deleted selection passes to the entry before it, or
  // after it when it was the first. Without such an entry nothing changes.
  void removeChoiceItem(wxChoice* choice, const wxString& label);

  // The row whose label equals `label` when letter case is ignored, or -1.
  long findRow(const wxString& label) const;
  curvix::GraphListItem* recordOfRow(long row) const;

  // While a long plot yields to the toolkit, a command that would change the
  // functions, rows, data sets or view waits until the plot has returned:
  // true when `handler` was held back and the caller must stop.
  bool heldBackWhileSampling(void (GraphFrame::*handler)(wxCommandEvent&));

  // Event handlers; the constructor and the graph file also call some of
  // them directly.
  void onPlot(wxCommandEvent& event);
  void onRemove(wxCommandEvent& event);
  void onClearAll(wxCommandEvent& event);
  void onSolveY(wxCommandEvent& event);
  void onSolveX(wxCommandEvent& event);
  void onTangent(wxCommandEvent& event);
  void onFirstDerivative(wxCommandEvent& event);
  void onSecondDerivative(wxCommandEvent& event);
  void onIntegrate(wxCommandEvent& event);
  void onInverse(wxCommandEvent& event);
  void onDefIntegralArea(wxCommandEvent& event);
  void onDefIntegral(wxCommandEvent& event);
  void onExpressionSelected(wxCommandEvent& event);
  void onCoordSysReady(wxCommandEvent& event);
  void onCoordSysChanged(wxCommandEvent& event);
  void onCoordSysPropertiesApplied(wxCommandEvent& event);
  void onRadianMode(wxCommandEvent& event);
  void onDegreeMode(wxCommandEvent& event);
  void onCopyToClipboard(wxCommandEvent& event);
  void onDrawSlowly(wxCommandEvent& event);
  void onZoomRectangle(wxCommandEvent& event);
  void onZoomOut(wxCommandEvent& event);
  void onDefaultZoom(wxCommandEvent& event);
  void onAbout(wxCommandEvent& event);
  // Reads only the event's integer: not 0 means automatic options.
  void onAutoOptions(wxCommandEvent& event);
  void onClose(wxCloseEvent& event);
  // Another entry picked in a function choice: a result that came from the
  // function it showed before goes.
  void onFunctionChosen(wxCommandEvent& event);
  // Every menu and tool-bar command without a handler of its own: the
  // tools, Clear, Graph Properties and Exit. Reads only the event's id.
  void onMenu(wxCommandEvent& event);

  // The window's side of the session, and the session: the document every
  // command works on. The names below refer into it, so they come after.
  curvix::GraphViewHost viewHost;
  curvix::GraphSession session;

  int& pendingCurveId = session.pending.curveId;
  int& pendingAnimationId = session.pending.animationId;
  bool& pendingMoveBase = session.pending.moveBase;
  double& pendingX = session.pending.x;
  double& pendingY = session.pending.y;
  GraphFileReader fileReader;
  // Whether the window offers a graph file's entries; the session holds them.
  const bool& fileMode = session.fileMode();
  FunctionList& functionList = session.functionList;
  curvix::ListRecords& listRecords = session.records;  // the records of the list's rows
  curvix::SamplingGate& samplingGate = session.samplingGate;
  int& colourIndex = session.colourIndex;
  int& animationMethod = session.animationMethod;
  bool& drawSlowly = session.drawSlowly;
  // The last five colours of the curve-colour cycle, held by the session.
  wxColour* colourPurple = &session.namedColours.purple;
  wxColour* colourCoral = &session.namedColours.coral;
  wxColour* colourNavy = &session.namedColours.navy;
  wxColour* colourSeaGreen = &session.namedColours.seaGreen;
  wxColour* colourMagenta = &session.namedColours.magenta;
  wxMenuBar* menuBar = nullptr;
  wxStatusBar* statusBar = nullptr;
  wxToolBar* toolBar = nullptr;

  wxStaticLine* topLine = nullptr;
  wxStaticText* expressionLabel = nullptr;
  wxComboBox* expressionBox = nullptr;
  wxButton* plotButton = nullptr;
  wxStaticText* domainMinLabel = nullptr;
  wxTextCtrl* domainMinText = nullptr;
  wxStaticText* domainMaxLabel = nullptr;
  wxTextCtrl* domainMaxText = nullptr;
  GraphCoordSys* graphView = nullptr;
  wxStaticLine* graphSideLine = nullptr;
  wxStaticLine* sideTopLine = nullptr;
  wxStaticText* listLabel = nullptr;
  ListCtrlWithTips* displayedList = nullptr;
  wxButton* removeButton = nullptr;
  wxButton* clearAllButton = nullptr;
  wxStaticLine* instructionsLine = nullptr;
  wxStaticText* instructionsLabel = nullptr;
  wxTextCtrl* instructionsText = nullptr;
  wxStaticLine* toolLine = nullptr;
  wxPanel* mainPanel = nullptr;

  wxStaticText* solverTitle = nullptr;
  wxChoice* solverChoice = nullptr;
  wxStaticText* solverXLabel = nullptr;
  wxTextCtrl* solverXText = nullptr;
  wxButton* solveYButton = nullptr;
  wxStaticText* solverYLabel = nullptr;
  wxTextCtrl* solverYText = nullptr;
  wxButton* solveXButton = nullptr;
  wxStaticText* solverResult = nullptr;

  wxStaticText* xInterceptTitle = nullptr;
  wxChoice* xInterceptChoice = nullptr;
  wxStaticText* xInterceptHelp = nullptr;
  wxStaticText* xInterceptResult = nullptr;

  // One sizer per tool panel, in the tool table's order; the one shown is
  // the one record of the current tool.
  std::array<wxBoxSizer*, 11> toolSizers{};
  // Below its heading, each panel lies in an area of its own, in the same
  // order, which scrolls while the window is too short for the panel.
  std::array<wxScrolledWindow*, 11> toolAreas{};
  wxBoxSizer* sideSizer = nullptr;
  wxBoxSizer* shownToolSizer = nullptr;

  wxStaticText* yInterceptTitle = nullptr;
  wxChoice* yInterceptChoice = nullptr;
  wxStaticText* yInterceptHelp = nullptr;
  wxStaticText* yInterceptResult = nullptr;

  wxStaticText* intersectTitle = nullptr;
  wxChoice* intersectChoice1 = nullptr;
  wxChoice* intersectChoice2 = nullptr;
  wxStaticText* intersectHelp = nullptr;
  wxStaticText* intersectResult = nullptr;

  wxStaticText* tangentTitle = nullptr;
  wxChoice* tangentChoice = nullptr;
  wxStaticText* tangentXLabel = nullptr;
  wxTextCtrl* tangentXText = nullptr;
  wxButton* tangentButton = nullptr;
  wxStaticText* tangentHelp = nullptr;
  wxStaticText* tangentResult = nullptr;

  wxStaticText* deriv1Title = nullptr;
  wxChoice* deriv1Choice = nullptr;
  wxStaticText* deriv1Help = nullptr;
  wxButton* deriv1Button = nullptr;

  wxStaticText* deriv2Title = nullptr;
  wxChoice* deriv2Choice = nullptr;
  wxStaticText* deriv2Help = nullptr;
  wxButton* deriv2Button = nullptr;

  wxStaticText* optimumTitle = nullptr;
  wxChoice* optimumChoice = nullptr;
  wxStaticText* optimumHelp = nullptr;
  wxStaticText* optimumResult = nullptr;

  wxStaticText* defIntTitle = nullptr;
  wxChoice* defIntChoice = nullptr;
  wxStaticText* defIntEndLabel = nullptr;
  wxTextCtrl* defIntEndText = nullptr;
  wxStaticText* defIntStartLabel = nullptr;
  wxTextCtrl* defIntStartText = nullptr;
  wxStaticText* defIntIntervalsLabel = nullptr;
  wxTextCtrl* defIntIntervalsText = nullptr;
  wxRadioBox* defIntTypeBox = nullptr;
  wxStaticText* defIntResult = nullptr;
  wxButton* defIntAreaButton = nullptr;
  wxButton* defIntIntegralButton = nullptr;

  wxStaticText* integrateTitle = nullptr;
  wxChoice* integrateChoice = nullptr;
  wxCheckBox* autoOptionsCheck = nullptr;
  wxStaticText* stepSizeLabel = nullptr;
  wxTextCtrl* stepSizeText = nullptr;
  wxStaticText* stepsLabel = nullptr;
  wxTextCtrl* stepsText = nullptr;
  wxRadioBox* methodBox = nullptr;
  wxStaticText* initialLabel = nullptr;
  wxStaticText* initialXLabel = nullptr;
  wxTextCtrl* initialXText = nullptr;
  wxStaticText* initialYLabel = nullptr;
  wxTextCtrl* initialYText = nullptr;
  wxButton* integrateButton = nullptr;

  wxStaticText* inverseTitle = nullptr;
  wxChoice* inverseChoice = nullptr;
  wxStaticText* inverseHelp = nullptr;
  wxButton* inverseButton = nullptr;

 private:
  // The colour nextColour handed out last.
  wxColour handedOutColour;

  void createMenus();
  void createBars();
  void createMainControls(bool offerSamples);
  void createToolPanels();
  void createPanelControl(wxWindow* parent, const curvix::PanelControl& control);
  // Lays out the lines `first` to `last` (not included) of `panel`.
  wxBoxSizer* layOutLines(const curvix::ToolPanel& panel, std::size_t first, std::size_t last);
  void cursorMoved(double x, double y) override;
  void graphClicked(double x, double y) override;
  void traceEnded() override;
  void selectTool(const curvix::MenuCommand& command);
  std::size_t shownTool() const;

  // Shows what a command of the session changed, in the order it changed it.
  void apply(const curvix::Outcome& outcome);
  // The choices' selections as they stand, for the session.
  void noteChoiceSelections();
  void releaseHeldCommands(curvix::SamplingGate::Released released);
  void applyGraphFile(const wxString& path);
  void fillExpressionBox();
  // The expression box shows its first entry, with that entry's domain.
  void selectFirstEntry();
  // Typing goes into the expression box and replaces the entry it shows.
  void focusExpressionBox();

  void showDefiniteIntegral(bool area);
  // Solve Y and Solve X: `search` says which of the Solver's fields holds the
  // given value; `handler` is the one to run again if it must wait.
  void solveFromFields(curvix::PointSearch search, void (GraphFrame::*handler)(wxCommandEvent&));
  // The Integrate tool's options as its fields show them.
  curvix::IntegrateRequest integrateOptions() const;

  // The tools' result lines, and the texts their panels start with, to which
  // a result that no longer holds goes back.
  wxStaticText* resultLabel(curvix::ResultLine line) const;
  void dropStaleResults();
  // The row made the only selected one, in place of a second copy.
  void selectOnlyRow(long row);
  std::array<wxString, curvix::resultLineCount> resultFirstTexts;
  // Controls as the panels make them, in `parent`; the creators note which
  // font each gets, and initControls gives the fonts.
  wxStaticText* boldText(wxWindow* parent, const wxString& text, wxSize size = wxDefaultSize, long style = 0);
  wxStaticText* resultText(wxWindow* parent, const wxString& text, wxSize size = wxDefaultSize);
  wxStaticText* helpText(wxWindow* parent, const wxString& text);
  wxButton* boldButton(wxWindow* parent, int id, const wxString& label, wxSize size = wxDefaultSize);
  wxTextCtrl* field(wxWindow* parent, const wxString& text, wxSize size = wxDefaultSize, long style = 0);
  // A field for one number, `width` wide or as wide as a number like
  // -3.14159 needs, whichever is wider.
  wxTextCtrl* numberField(wxWindow* parent, const wxString& text, wxSize width);
  wxChoice* functionChoice(wxWindow* parent);
  std::vector<wxWindow*> boldWindows;
  std::vector<wxWindow*> instructionWindows;

  wxDECLARE_EVENT_TABLE();
};
