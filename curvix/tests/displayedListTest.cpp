// The displayed-functions list: its tool tips, and Remove and Clear All, which
// take rows, records, data sets and choice entries away together.

#include <string>
#include <vector>

#include <wx/tooltip.h>

#include "curvix/tests/mainWindowFixture.h"

namespace {

using Labels = std::vector<wxString>;

class DisplayedList : public QuickWindow {
 protected:
  // A motion over the middle of `row`, or below the last row for -1, as the
  // rows' window passes it to the list.
  void moveOver(long row) {
    wxRect rect;
    const long shown = row >= 0 ? row : frame->displayedList->GetItemCount() - 1;
    ASSERT_TRUE(frame->displayedList->GetItemRect(shown, rect));
    wxPoint at(rect.x + 10, rect.y + rect.height / 2);
    if (row < 0) at.y = rect.GetBottom() + rect.height;
    wxMouseEvent motion(wxEVT_MOTION);
    motion.SetPosition(at);
    motion.SetEventObject(rows());
    rows()->ProcessWindowEvent(motion);
  }
  wxWindow* rows() { return frame->displayedList->rowsWindow(); }
  wxString tip() { return rows()->GetToolTip() ? rows()->GetToolTip()->GetTip() : wxString("(none)"); }

  void select(long row) { frame->displayedList->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED); }
};

TEST_F(DisplayedList, ARowsTipShowsOnTheSecondMotionOverIt) {
  const wxString longLabel = "y = sin(x) + cos(2x) + sin(3x) + cos(4x) + sin(5x)";
  plot("y = x");
  plot(longLabel);
  ASSERT_GT(frame->displayedList->GetTextExtent(longLabel).x, frame->displayedList->GetColumnWidth(0)) << "the tip shows what the column cuts";
  const struct {
    long row;
    const char* tip;
  } motions[] = {
      {0, "(none)"}, {0, longLabel.c_str()}, {1, "(none)"}, {1, "y = x"}, {-1, "(none)"}, {1, "(none)"},
  };
  int step = 0;
  for (const auto& m : motions) {
    moveOver(m.row);
    EXPECT_EQ(tip(), m.tip) << "motion " << step;
    EXPECT_EQ(frame->displayedList->lastItem, m.row) << "motion " << step;
    ++step;
  }
}

TEST_F(DisplayedList, RemoveTakesTheSelectedRowsOrTheTopOne) {
  const struct {
    const char* what;
    std::vector<long> selected;
    Labels left;
  } cases[] = {
      {"no selection: the newest row", {}, {"y = 2x", "y = x"}},
      {"one row", {1}, {"y = 3x", "y = x"}},
      {"several rows", {0, 2}, {"y = 2x"}},
      {"every row", {0, 1, 2}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    click(frame->clearAllButton);
    for (const char* text : {"y = x", "y = 2x", "y = 3x"}) plot(text);
    for (long row : c.selected) select(row);
    click(frame->removeButton);
    EXPECT_EQ(rowLabels(*frame), c.left);
    EXPECT_EQ(frame->graphView->getDataSetCount(), static_cast<int>(c.left.size()));
    EXPECT_EQ(frame->listRecords.size(), c.left.size());
    EXPECT_EQ(entries(*frame->solverChoice).size(), c.left.size());
    EXPECT_EQ(frame->functionList.count(), c.left.empty() ? 0 : 3) << "functions go with the last row";
  }
}

TEST_F(DisplayedList, MarkersGoWithTheirCurve) {
  plot("y = x");
  plot("y = 2x");
  markedPoint onCurve;
  onCurve.ownerDataSetId = frame->recordOfRow(0)->dataSetId;
  const int ownedId = frame->graphView->addMarkedPoint(onCurve);
  markedPoint onItsOwn;
  const int freeId = frame->graphView->addMarkedPoint(onItsOwn);
  markedPoint onOtherCurve;
  onOtherCurve.ownerDataSetId = frame->recordOfRow(1)->dataSetId;
  const int otherId = frame->graphView->addMarkedPoint(onOtherCurve);

  click(frame->removeButton);
  EXPECT_FALSE(frame->graphView->removeMarkedPoint(ownedId)) << "went with its curve";
  EXPECT_TRUE(frame->graphView->removeMarkedPoint(otherId));
  const int otherAgain = frame->graphView->addMarkedPoint(onOtherCurve);
  click(frame->clearAllButton);
  EXPECT_FALSE(frame->graphView->removeMarkedPoint(otherAgain));
  EXPECT_TRUE(frame->graphView->removeMarkedPoint(freeId)) << "a marker of no curve stays";
}

// Remove and Clear All end a running trace: its end must not show a curve
// that waited for it, not even one that is about to go.
TEST_F(MainWindow, NothingWaitingIsShownAfterRemoveOrClearAll) {
  for (wxButton* GraphFrame::*button : {&GraphFrame::removeButton, &GraphFrame::clearAllButton}) {
    plot("y = x");
    plot("y = 2x");
    ASSERT_TRUE(frame->graphView->isTracing());
    frame->pendingCurveId = frame->recordOfRow(1)->dataSetId;
    frame->pendingAnimationId = frame->recordOfRow(1)->dataSetId;
    click(frame->*button);
    EXPECT_EQ(frame->pendingCurveId, 0);
    EXPECT_EQ(frame->pendingAnimationId, 0);
    EXPECT_FALSE(frame->graphView->isTracing());
    EXPECT_FALSE(frame->graphView->animating);
    click(frame->clearAllButton);
  }
}

// The end of a trace shows or slides only a data set the graph still holds.
TEST_F(DisplayedList, TheEndOfATraceSkipsWhatHasGone) {
  plot("y = x");
  const int gone = frame->recordOfRow(0)->dataSetId;
  frame->graphView->removeDataSet(gone);
  const int colours = frame->colourIndex;
  for (int* pending : {&frame->pendingCurveId, &frame->pendingAnimationId}) {
    *pending = gone;
    frame->graphView->sendTraceDoneEvent(gone);
    EXPECT_EQ(*pending, 0);
    EXPECT_FALSE(frame->graphView->isTracing());
    EXPECT_FALSE(frame->graphView->animating);
  }
  EXPECT_EQ(frame->colourIndex, colours) << "no slide took a colour";
}

// A caller deletes the entry of one choice by its text: the rows stay, the
// selection passes on as when a row goes, a result of the function it
// passed from goes, and the tool then works on the function its choice shows.
TEST_F(DisplayedList, RemoveChoiceItemDeletesTheEntryWithThatText) {
  const Labels three{"y = x", "y = 2x", "y = 3x"};
  const struct {
    const char* what;
    int selected;  // -1: none
    const char* label;
    Labels left;
    int selection;
    bool resultStays;
    const char* solved;  // Solve Y at x = 2
    Labels plotted = {"y = x", "y = 2x", "y = 3x"};
  } cases[] = {
      {"the selected entry: to the one before", 1, "y = 2x", {"y = x", "y = 3x"}, 0, false, "Solution at [2, 2]"},
      {"the selected first entry: to the one after", 0, "y = x", {"y = 2x", "y = 3x"}, 0, false,
       "Solution at [2, 4]"},
      {"another entry: the selection stays on its own", 2, "y = x", {"y = 2x", "y = 3x"}, 1, true,
       "Solution at [2, 6]"},
      {"without a selection none is made", -1, "y = 2x", {"y = x", "y = 3x"}, -1, true, "Solution at [x, y]"},
      {"no entry with that text", 1, "y = 4x", three, 1, true, "Solution at [2, 4]"},
      {"the text with other letter case", 1, "Y = 2X", three, 1, true, "Solution at [2, 4]"},
      {"the text that begins an entry before it", 0, "y = x", {"y = x^2"}, 0, true, "Solution at [2, 4]",
       {"y = x^2", "y = x"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    click(frame->clearAllButton);
    for (const wxString& text : c.plotted) plot(text);
    frame->solverChoice->SetSelection(c.selected);
    frame->solverXText->ChangeValue("2");
    frame->solverYText->ChangeValue("0");
    click(frame->solveYButton);
    const std::string before = frame->solverResult->GetLabel().utf8_string();
    frame->removeChoiceItem(frame->solverChoice, c.label);
    EXPECT_EQ(entries(*frame->solverChoice), c.left);
    EXPECT_EQ(frame->solverChoice->GetSelection(), c.selection);
    EXPECT_EQ(rowLabels(*frame), Labels(c.plotted.rbegin(), c.plotted.rend()));
    EXPECT_EQ(entries(*frame->xInterceptChoice), c.plotted) << "the other choices keep their entries";
    EXPECT_EQ(frame->solverResult->GetLabel().utf8_string(), c.resultStays ? before : "Solution at [x, y]");
    click(frame->solveYButton);
    EXPECT_EQ(frame->solverResult->GetLabel().utf8_string(), c.solved);
  }
}

}  // namespace
