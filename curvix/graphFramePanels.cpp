// The controls of the main window and of the eleven tool panels, created in
// tab order. All are children of the one main panel; a tool panel is held
// together only by its sizer.

#include <wx/arrstr.h>

#include "curvix/commandIds.h"
#include "curvix/graphFrame.h"

using namespace curvix;

namespace {

// Offered in the expression box when no graph file is given.
const wxString sampleEquations[] = {"y = sin(x)",    "x = y^2", "x^2 + y^2 = 9", "r = 3sin(5t)",
                                    "x = 2cos(t); y = 2sin(3t)", "dy/dx = x + y"};

const wxSize width40(40, -1);
const wxSize width50(50, -1);
const wxSize width70(70, -1);
const wxSize height30(-1, 30);

}  // namespace

void GraphFrame::createMainControls(bool offerSamples) {
  topLine = new wxStaticLine(mainPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
  expressionLabel = boldText("Expression:");
  wxArrayString entries;
  if (offerSamples) {
    for (const wxString& equation : sampleEquations) entries.Add(equation);
  }
  expressionBox = new wxComboBox(mainPanel, ExpressionBoxId, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                 entries, wxCB_DROPDOWN);
  plotButton = boldButton(PlotButtonId, "&Plot");
  domainMinLabel = boldText("Domain - Min:");
  domainMinText = numberField(wxEmptyString, width40);
  domainMaxLabel = boldText("Max:");
  domainMaxText = numberField(wxEmptyString, width40);
  graphView = new GraphCoordSys(mainPanel, GraphViewId, wxDefaultPosition, wxDefaultSize, wxSUNKEN_BORDER);
  graphSideLine = new wxStaticLine(mainPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL);
  sideTopLine = new wxStaticLine(mainPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
  listLabel = boldText(" Displayed Functions:");
  // Several rows may be selected at once.
  displayedList = new ListCtrlWithTips(mainPanel, wxID_ANY, wxDefaultPosition, wxSize(165, 100),
                                       wxLC_REPORT | wxLC_NO_HEADER, wxDefaultValidator, "listCtrlWithTips");
  removeButton = boldButton(RemoveButtonId, "&Remove");
  clearAllButton = boldButton(ClearAllButtonId, "&Clear All");
  instructionsLine = new wxStaticLine(mainPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
  instructionsLabel = boldText("Instructions:");
  instructionsText = field(wxEmptyString, wxDefaultSize, wxTE_MULTILINE | wxTE_READONLY);
  toolLine = new wxStaticLine(mainPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
}

void GraphFrame::createToolPanels() {
  solverTitle = boldText("Current Tool: Solver");
  solverChoice = functionChoice();
  solverXLabel = boldText("x =");
  solverXText = numberField(wxEmptyString, width70);
  solveYButton = boldButton(SolveYButtonId, "Solve &Y", width70);
  solverYLabel = boldText("y =");
  solverYText = numberField(wxEmptyString, width70);
  solveXButton = boldButton(SolveXButtonId, "Solve &X", width70);
  solverResult = resultText("Solution at [x, y]", height30);

  xInterceptTitle = boldText("Current Tool: x - Intercepts");
  xInterceptChoice = functionChoice();
  xInterceptHelp = helpText(
      "Click near an x-intercept for \nthe selected function to\ncreate a marker on it and to\ndisplay its "
      "position below.");
  xInterceptResult = resultText("x-intercept at x = ?");

  yInterceptTitle = boldText("Current Tool: y - Intercepts");
  yInterceptChoice = functionChoice();
  yInterceptHelp = helpText(
      "Click near a y-intercept for \nthe selected function to\ncreate a marker on it and to\ndisplay its "
      "position below.");
  yInterceptResult = resultText("y-intercept at y = ?");

  intersectTitle = boldText("Current Tool: Intersections");
  intersectChoice1 = functionChoice();
  intersectChoice2 = functionChoice();
  intersectHelp = helpText(
      "Click near an intersection\nbetween the two selected\nfunctions to create a\nmarker on it and to display\n"
      "its position below.");
  intersectResult = resultText("Intersect at [x, y]", height30);

  tangentTitle = boldText("Current Tool: Tangent");
  tangentChoice = functionChoice();
  tangentXLabel = boldText("x =");
  tangentXText = numberField(wxEmptyString, width70);
  tangentButton = boldButton(TangentButtonId, "&Display", width70);
  tangentHelp = helpText(
      "Click on the graph or enter\nan x value below and click\nthe display button to draw a\ntangent and show "
      "its slope.");
  tangentResult = resultText("Slope of tangent = ?", height30);

  deriv1Title = boldText("Current Tool: First Derivative");
  deriv1Choice = functionChoice();
  deriv1Help = helpText("Click the display button\nbelow to graph the first\nderivative of the above\nselected function.");
  deriv1Button = boldButton(Deriv1ButtonId, "&Display");

  deriv2Title = boldText("Current Tool: 2nd Derivative");
  deriv2Choice = functionChoice();
  deriv2Help =
      helpText("Click the display button\nbelow to graph the second\nderivative of the above\nselected function.");
  deriv2Button = boldButton(Deriv2ButtonId, "&Display");

  optimumTitle = boldText("Current Tool: Optimum");
  optimumChoice = functionChoice();
  optimumHelp = helpText(
      "Click near a local optimum\nvalue for the selected\nfunction to create a marker\non it and to display its\n"
      "position below.");
  optimumResult = resultText("Optimum at [x, y]", height30);

  defIntTitle = boldText("Current Tool: Definite Integral");
  defIntChoice = functionChoice();
  defIntStartLabel = boldText("Domain start:");
  defIntStartText = numberField("0", width70);
  defIntEndLabel = boldText("Domain end:");
  defIntEndText = numberField("1", width70);
  defIntIntervalsLabel = boldText("No. intervals:");
  defIntIntervalsText = numberField("100", width70);
  const wxString sumTypes[] = {" Left", "Midpt", "Right"};
  defIntTypeBox = new wxRadioBox(mainPanel, wxID_ANY, "Integration Type", wxDefaultPosition, wxSize(170, -1), 3,
                                 sumTypes, 3, wxRA_SPECIFY_COLS);
  defIntAreaButton = boldButton(DefIntAreaButtonId, "&Area");
  defIntIntegralButton = boldButton(DefIntIntegralButtonId, "&Integral");
  defIntResult = resultText("Integral = ?");

  integrateTitle = boldText("Current Tool: Integrate");
  integrateChoice = functionChoice();
  autoOptionsCheck = new wxCheckBox(mainPanel, AutoOptionsCheckId, "Use automatic options", wxDefaultPosition,
                                    width50);
  boldWindows.push_back(autoOptionsCheck);
  stepSizeLabel = boldText("Step size:");
  stepSizeText = numberField("0.01", width50);
  stepsLabel = boldText("No. steps:");
  stepsText = numberField("1000", width50);
  const wxString methods[] = {"x-step", "arc-step"};
  methodBox = new wxRadioBox(mainPanel, wxID_ANY, "Integration method", wxDefaultPosition, wxSize(150, -1), 2,
                             methods, 2, wxRA_SPECIFY_COLS);
  initialLabel = boldText("Initial Condition:");
  initialXLabel = boldText("x =");
  initialXText = numberField("0", width50);
  initialYLabel = boldText("y =");
  initialYText = numberField("0", width50);
  integrateButton = boldButton(IntegrateButtonId, "&Display");

  inverseTitle = boldText("Current Tool: Inverse");
  inverseChoice = functionChoice();
  inverseHelp = helpText("Click the display button\nbelow to graph the inverse\nof the above selected\nfunction.");
  inverseButton = boldButton(InverseButtonId, "&Display");
}
