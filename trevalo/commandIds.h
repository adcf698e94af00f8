#pragma once

// The ids through which Trevalo's windows route events. The main window's
// view (3) and the Open Figure command (3) share a number; their events
// differ in type, so they never meet.

namespace trevalo {

// Controls of the main window.
enum FrameControlId : int {
  NextButtonId = 1,
  PreviousButtonId = 2,
  FigureViewId = 3,
};

// Menu commands of the main window; Exit and About use the toolkit's stock ids.
enum FrameCommandId : int {
  OpenFigureCommand = 3,
  CopyToClipboardCommand = 4,
  ShowGridCommand = 5,
  ResetFigureCommand = 6,
};

// Controls of the figure browser.
enum BrowserControlId : int {
  CategoryListId = 1,
  FigureListId = 2,
  PreviewWindowId = 3,
  PreviewViewId = 4,
  BrowseButtonId = 5,
};

}  // namespace trevalo
