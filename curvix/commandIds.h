#pragma once

// The ids through which the main window's event table routes events. They
// are fixed numbers because button and menu events of one id are told apart
// only by their event type: 11 names both the Clear command and the graph
// view, 12 both the Graph Properties command and the Integral button.

namespace curvix {

// Window ids of the controls whose events the main window handles.
enum ControlId : int {
  ExpressionBoxId = 0,
  PlotButtonId = 1,
  RemoveButtonId = 2,
  ClearAllButtonId = 3,
  SolveYButtonId = 4,
  SolveXButtonId = 5,
  Deriv1ButtonId = 6,
  Deriv2ButtonId = 7,
  IntegrateButtonId = 8,
  InverseButtonId = 9,
  DefIntAreaButtonId = 10,
  GraphViewId = 11,
  DefIntIntegralButtonId = 12,
  AutoOptionsCheckId = 17,
  TangentButtonId = 21,
};

// Menu and tool-bar commands; Exit and About use the toolkit's stock ids.
enum CommandId : int {
  SolverTool = 1,
  XInterceptTool = 2,
  YInterceptTool = 3,
  IntersectTool = 4,
  Deriv1Tool = 5,
  Deriv2Tool = 6,
  OptimumTool = 7,
  DefIntTool = 8,
  IntegrateTool = 9,
  InverseTool = 10,
  ClearCommand = 11,
  GraphPropertiesCommand = 12,
  RadianModeCommand = 13,
  DegreeModeCommand = 14,
  CopyToClipboardCommand = 15,
  DrawSlowlyCommand = 16,
  ZoomRectangleCommand = 18,
  ZoomOutCommand = 19,
  DefaultZoomCommand = 20,
  TangentTool = 21,
};

}  // namespace curvix
