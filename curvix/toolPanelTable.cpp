/*
 * Describes every tool's side panel as data rather than code. Each ToolPanel pairs a tool id with
 * lines of PanelControl entries. Each entry names its kind of piece, the GraphFrame member that
 * will hold the made control, and whatever text, id, size, options or choice slot that kind needs.
 * The small builders below fill one kind each, and panel() puts the caption and function choice
 * first. toolPanels() builds the table once and hands out the same vector on every call.
 * headingLineCount() reads back how many opening lines are lone captions or choices.
 */
#include "curvix/toolPanelTable.h"

#include "curvix/commandIds.h"
#include "curvix/graphFrame.h"

namespace curvix {

namespace {

// Each builder names only the members its kind uses. Designated initializers must follow
// PanelControl's member order, and every member not named takes its default.
PanelControl title(wxStaticText* GraphFrame::*slot, std::string_view caption) {
  return {.piece = PanelPiece::title, .slot = slot, .text = caption};
}

PanelControl choice(wxChoice* GraphFrame::*slot, ChoiceSlot choiceSlot) {
  return {.piece = PanelPiece::choice, .slot = slot, .choiceSlot = choiceSlot};
}

PanelControl help(wxStaticText* GraphFrame::*slot, std::string_view text) {
  return {.piece = PanelPiece::help, .slot = slot, .text = text};
}

PanelControl label(wxStaticText* GraphFrame::*slot, std::string_view text) {
  return {.piece = PanelPiece::label, .slot = slot, .text = text};
}

PanelControl field(wxTextCtrl* GraphFrame::*slot, std::string_view startText, int width) {
  return {.piece = PanelPiece::field, .slot = slot, .text = startText, .width = width};
}

// Width stays -1 unless given; of the buttons, only the Display buttons of Deriv1, Deriv2, Inverse
// and Integrate, and the Area and Integral buttons, leave it so.
PanelControl button(wxButton* GraphFrame::*slot, int id, std::string_view text, int width = -1) {
  return {.piece = PanelPiece::button, .slot = slot, .text = text, .id = id, .width = width};
}

PanelControl check(wxCheckBox* GraphFrame::*slot, int id, std::string_view text, int width) {
  return {.piece = PanelPiece::check, .slot = slot, .text = text, .id = id, .width = width};
}

// The caption goes into text, and the options string is passed whole as written.
PanelControl radio(wxRadioBox* GraphFrame::*slot, std::string_view caption, std::string_view options, int width) {
  return {.piece = PanelPiece::radio, .slot = slot, .text = caption, .width = width, .options = options};
}

// Two-line results are given room for both lines from the start.
PanelControl result(wxStaticText* GraphFrame::*slot, ResultLine line, std::string_view startText, int height = -1) {
  return {.piece = PanelPiece::result, .slot = slot, .text = startText, .height = height, .resultLine = line};
}

// The height given to the Solver, Intersections, Tangent and Optimum results.
constexpr int twoLines = 30;

// Every panel opens with its caption over its function choice.
ToolPanel panel(int tool, PanelControl caption, PanelControl functionChoice, std::vector<PanelLine> rest) {
  // The caption and the choice each take a line of their own and come first, which is what
  // headingLineCount() counts on.
  std::vector<PanelLine> lines{{{std::move(caption)}}, {{std::move(functionChoice)}}};
  lines.insert(lines.end(), rest.begin(), rest.end());
  return {tool, std::move(lines)};
}

using F = GraphFrame;

// Panels stand in the order of this list, with Tangent fifth between Intersections and First
// Derivative. A number or flag after a line's control list fills the later PanelLine members, and
// lines without them keep their defaults. Help texts carry their own line breaks.
std::vector<ToolPanel> makeToolPanels() {
  return {
      panel(SolverTool, title(&F::solverTitle, "Current Tool: Solver"), choice(&F::solverChoice, ChoiceSlot::solver),
            {{{label(&F::solverXLabel, "x ="), field(&F::solverXText, "", 70),
               button(&F::solveYButton, SolveYButtonId, "Solve &Y", 70), label(&F::solverYLabel, "y ="),
               field(&F::solverYText, "", 70), button(&F::solveXButton, SolveXButtonId, "Solve &X", 70)},
              3},
             {{result(&F::solverResult, ResultLine::solver, "Solution at [x, y]", twoLines)}}}),
      panel(XInterceptTool, title(&F::xInterceptTitle, "Current Tool: x - Intercepts"),
            choice(&F::xInterceptChoice, ChoiceSlot::xIntercept),
            {{{help(&F::xInterceptHelp,
                    "Click near an x-intercept for \nthe selected function to\ncreate a marker on it and to\ndisplay "
                    "its position below.")}},
             {{result(&F::xInterceptResult, ResultLine::xIntercept, "x-intercept at x = ?")}}}),
      panel(YInterceptTool, title(&F::yInterceptTitle, "Current Tool: y - Intercepts"),
            choice(&F::yInterceptChoice, ChoiceSlot::yIntercept),
            {{{help(&F::yInterceptHelp,
                    "Click near a y-intercept for \nthe selected function to\ncreate a marker on it and to\ndisplay "
                    "its position below.")}},
             {{result(&F::yInterceptResult, ResultLine::yIntercept, "y-intercept at y = ?")}}}),
      panel(IntersectTool, title(&F::intersectTitle, "Current Tool: Intersections"),
            choice(&F::intersectChoice1, ChoiceSlot::intersect1),
            {{{choice(&F::intersectChoice2, ChoiceSlot::intersect2)}},
             {{help(&F::intersectHelp,
                    "Click near an intersection\nbetween the two selected\nfunctions to create a\nmarker on it and to "
                    "display\nits position below.")}},
             {{result(&F::intersectResult, ResultLine::intersection, "Intersect at [x, y]", twoLines)}}}),
      panel(
          TangentTool, title(&F::tangentTitle, "Current Tool: Tangent"), choice(&F::tangentChoice, ChoiceSlot::tangent),
          {{{help(&F::tangentHelp,
                  "Click on the graph or enter\nan x value below and click\nthe display button to draw a\ntangent and "
                  "show its slope.")}},
           {{label(&F::tangentXLabel, "x ="), field(&F::tangentXText, "", 70)}, 2, true},
           {{button(&F::tangentButton, TangentButtonId, "&Display", 70)}},
           {{result(&F::tangentResult, ResultLine::tangent, "Slope of tangent = ?", twoLines)}}}),
      panel(
          Deriv1Tool, title(&F::deriv1Title, "Current Tool: First Derivative"),
          choice(&F::deriv1Choice, ChoiceSlot::deriv1),
          {{{help(&F::deriv1Help,
                  "Click the display button\nbelow to graph the first\nderivative of the above\nselected function.")}},
           {{button(&F::deriv1Button, Deriv1ButtonId, "&Display")}}}),
      panel(
          Deriv2Tool, title(&F::deriv2Title, "Current Tool: 2nd Derivative"),
          choice(&F::deriv2Choice, ChoiceSlot::deriv2),
          {{{help(&F::deriv2Help,
                  "Click the display button\nbelow to graph the second\nderivative of the above\nselected function.")}},
           {{button(&F::deriv2Button, Deriv2ButtonId, "&Display")}}}),
      panel(OptimumTool, title(&F::optimumTitle, "Current Tool: Optimum"),
            choice(&F::optimumChoice, ChoiceSlot::optimum),
            {{{help(&F::optimumHelp,
                    "Click near a local optimum\nvalue for the selected\nfunction to create a marker\non it and to "
                    "display its\nposition below.")}},
             {{result(&F::optimumResult, ResultLine::optimum, "Optimum at [x, y]", twoLines)}}}),
      panel(DefIntTool, title(&F::defIntTitle, "Current Tool: Definite Integral"),
            choice(&F::defIntChoice, ChoiceSlot::defInt),
            {{{label(&F::defIntStartLabel, "Domain start:"), field(&F::defIntStartText, "0", 70),
               label(&F::defIntEndLabel, "Domain end:"), field(&F::defIntEndText, "1", 70),
               label(&F::defIntIntervalsLabel, "No. intervals:"), field(&F::defIntIntervalsText, "100", 70)},
              2},
             {{radio(&F::defIntTypeBox, "Integration Type", " Left|Midpt|Right", 170)}},
             {{button(&F::defIntAreaButton, DefIntAreaButtonId, "&Area"),
               button(&F::defIntIntegralButton, DefIntIntegralButtonId, "&Integral")},
              2},
             {{result(&F::defIntResult, ResultLine::definiteIntegral, "Integral = ?")}}}),
      panel(IntegrateTool, title(&F::integrateTitle, "Current Tool: Integrate"),
            choice(&F::integrateChoice, ChoiceSlot::integrate),
            {{{check(&F::autoOptionsCheck, AutoOptionsCheckId, "Use automatic options", 50)}},
             {{label(&F::stepSizeLabel, "Step size:"), field(&F::stepSizeText, "0.01", 50),
               label(&F::stepsLabel, "No. steps:"), field(&F::stepsText, "1000", 50)},
              2,
              true},
             {{radio(&F::methodBox, "Integration method", "x-step|arc-step", 150)}},
             {{label(&F::initialLabel, "Initial Condition:")}},
             {{label(&F::initialXLabel, "x ="), field(&F::initialXText, "0", 50), label(&F::initialYLabel, "y ="),
               field(&F::initialYText, "0", 50)},
              4},
             {{button(&F::integrateButton, IntegrateButtonId, "&Display")}}}),
      panel(InverseTool, title(&F::inverseTitle, "Current Tool: Inverse"),
            choice(&F::inverseChoice, ChoiceSlot::inverse),
            {{{help(&F::inverseHelp,
                    "Click the display button\nbelow to graph the inverse\nof the above selected\nfunction.")}},
             {{button(&F::inverseButton, InverseButtonId, "&Display")}}}),
  };
}

}  // namespace

// The function-local static is built on the first call only, and that first build is thread-safe.
// The returned reference stays valid for the rest of the program.
const std::vector<ToolPanel>& toolPanels() {
  static const std::vector<ToolPanel> panels = makeToolPanels();
  return panels;
}

// For the Solver this gives 2, caption then choice. For Intersections it gives 3, because its
// second choice stands alone on the third line.
std::size_t headingLineCount(const ToolPanel& panel) {
  std::size_t count = 0;
  for (const PanelLine& line : panel.lines) {
    // Each line must hold at least one control, since front() on an empty line is undefined; every
    // line in this table does.
    const PanelPiece piece = line.controls.front().piece;
    // The loop breaks rather than skips, so a lone caption or choice after any other line is not
    // counted.
    if (line.controls.size() != 1 || (piece != PanelPiece::title && piece != PanelPiece::choice)) break;
    ++count;
  }
  return count;
}

}  // namespace curvix
