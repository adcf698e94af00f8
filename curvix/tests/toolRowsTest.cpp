// What the tools leave behind: a curve a tool would add a second time is the
// listed row, selected; a result line goes with the rows it came from and
// when its tool's choice moves to another function.

#include <functional>
#include <string>
#include <vector>

#include "curvix/tests/toolWindowFixture.h"

namespace {

using Labels = std::vector<wxString>;

class ToolRows : public ToolWindow {
 protected:
  void tangentAt(const wxString& x) {
    frame->tangentXText->ChangeValue(x);
    click(frame->tangentButton);
  }
  void integral(const wxString& start, const wxString& end, const wxString& intervals, wxButton* button) {
    frame->defIntStartText->ChangeValue(start);
    frame->defIntEndText->ChangeValue(end);
    frame->defIntIntervalsText->ChangeValue(intervals);
    click(button);
  }
  void integrateFrom(const wxString& x, const wxString& y) {
    frame->initialXText->ChangeValue(x);
    frame->initialYText->ChangeValue(y);
    click(frame->integrateButton);
  }
  std::vector<long> selectedRows() const {
    std::vector<long> rows;
    for (long row = -1; (row = frame->displayedList->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) >= 0;) {
      rows.push_back(row);
    }
    return rows;
  }
  // An entry picked as a user picks it: the choice tells its window.
  void pickAsUser(wxChoice* choice, const wxString& label) {
    pick(choice, label);
    wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
    event.SetEventObject(choice);
    event.SetInt(choice->GetSelection());
    choice->ProcessWindowEvent(event);
  }
  std::vector<unsigned> choiceCounts() const {
    std::vector<unsigned> counts;
    for (const wxChoice* choice : frame->functionChoices()) counts.push_back(choice->GetCount());
    return counts;
  }
};

TEST_F(ToolRows, ACurveAToolAddsAgainIsTheListedRowSelected) {
  wxButton* integralButton = frame->defIntIntegralButton;
  wxButton* areaButton = frame->defIntAreaButton;
  const struct {
    const char* what;
    std::function<void()> first;
    std::function<void()> again;
    Labels rows;  // after both, newest first
    const char* defIntResult;  // checked when given
  } cases[] = {
      {"1st Deriv's button", [&] { click(frame->deriv1Button); }, [&] { click(frame->deriv1Button); },
       {"1st deriv (y = x^2)", "y = x^2"}, nullptr},
      {"clicks in 1st Deriv", [&] { clickGraph(curvix::Deriv1Tool, 1, 1); },
       [&] { clickGraph(curvix::Deriv1Tool, -3, 2); }, {"1st deriv (y = x^2)", "y = x^2"}, nullptr},
      {"2nd Deriv's button", [&] { click(frame->deriv2Button); }, [&] { click(frame->deriv2Button); },
       {"2nd deriv (y = x^2)", "y = x^2"}, nullptr},
      {"clicks in Inverse", [&] { clickGraph(curvix::InverseTool, 1, 1); },
       [&] { clickGraph(curvix::InverseTool, 2, 2); }, {"Inverse (y = x^2)", "y = x^2"}, nullptr},
      {"a tangent at one x", [&] { tangentAt("1"); }, [&] { tangentAt("1"); }, {"y = 2x - 1", "y = x^2"}, nullptr},
      {"a click in Tangent at the same x", [&] { tangentAt("1"); }, [&] { clickGraph(curvix::TangentTool, 1, 4); },
       {"y = 2x - 1", "y = x^2"}, nullptr},
      {"the same integral", [&] { integral("0", "1", "4", integralButton); },
       [&] { integral("0", "1", "4", integralButton); }, {"Def Integral (y = x^2)", "y = x^2"},
       "Integral = 0.328125"},
      {"the area of the same bars", [&] { integral("0", "1", "4", integralButton); },
       [&] { integral("0", "1", "4", areaButton); }, {"Def Integral (y = x^2)", "y = x^2"}, "Area = 0.328125"},
      {"the same solution curve", [&] { integrateFrom("0", "1"); }, [&] { integrateFrom("0", "1"); },
       {"Integral (y = x^2)", "y = x^2"}, nullptr},
      // Not repeats: each draws something else.
      {"an integral over another range", [&] { integral("0", "1", "4", integralButton); },
       [&] { integral("0", "2", "4", integralButton); },
       {"Def Integral (y = x^2)", "Def Integral (y = x^2)", "y = x^2"},
       "Integral = 2.625"},
      {"a tangent at another x", [&] { tangentAt("1"); }, [&] { tangentAt("2"); },
       {"y = 4x - 4", "y = 2x - 1", "y = x^2"}, nullptr},
      {"a solution curve from another point", [&] { integrateFrom("0", "1"); }, [&] { integrateFrom("0", "2"); },
       {"Integral (y = x^2)", "Integral (y = x^2)", "y = x^2"}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    click(frame->clearAllButton);
    plot("y = x^2");
    c.first();
    const int functions = frame->functionList.count();
    const int dataSets = frame->graphView->getDataSetCount();
    const std::vector<unsigned> counts = choiceCounts();
    c.again();
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(rowLabels(*frame), c.rows);
    if (c.defIntResult) {
      EXPECT_EQ(frame->defIntResult->GetLabel(), c.defIntResult);
    }
    if (c.rows.size() > 2) continue;
    EXPECT_EQ(selectedRows(), std::vector<long>{0}) << "the listed row is selected";
    EXPECT_EQ(frame->functionList.count(), functions);
    EXPECT_EQ(frame->graphView->getDataSetCount(), dataSets);
    EXPECT_EQ(choiceCounts(), counts);
  }
}

// Each result line, made on y = x^2 - 4 beside y = x, then one thing done.
TEST_F(ToolRows, AResultGoesWithItsRowsAndWhenItsChoiceMoves) {
  const wxString parabola = "y = x^2 - 4";
  const struct {
    const char* what;
    int tool;
    wxStaticText* line;
    const char* firstText;
    std::function<void()> make;
    wxChoice* choice;
    const char* sourceRow;  // the row whose removal takes the result
  } kinds[] = {
      {"Solver", curvix::SolverTool, frame->solverResult, "Solution at [x, y]",
       [&] { clickGraph(curvix::SolverTool, 1, 0); }, frame->solverChoice, "y = x^2 - 4"},
      {"x-intercept", curvix::XInterceptTool, frame->xInterceptResult, "x-intercept at x = ?",
       [&] { clickGraph(curvix::XInterceptTool, 1.9, 0); }, frame->xInterceptChoice, "y = x^2 - 4"},
      {"y-intercept", curvix::YInterceptTool, frame->yInterceptResult, "y-intercept at y = ?",
       [&] { clickGraph(curvix::YInterceptTool, 0, 1); }, frame->yInterceptChoice, "y = x^2 - 4"},
      {"Intersections", curvix::IntersectTool, frame->intersectResult, "Intersect at [x, y]",
       [&] {
         pick(frame->intersectChoice2, "y = x");
         clickGraph(curvix::IntersectTool, 2.5, 2.5);
       },
       frame->intersectChoice1, "y = x^2 - 4"},
      {"Tangent", curvix::TangentTool, frame->tangentResult, "Slope of tangent = ?",
       [&] { clickGraph(curvix::TangentTool, 1, 0); }, frame->tangentChoice, "y = 2x - 5"},
      {"Optimum", curvix::OptimumTool, frame->optimumResult, "Optimum at [x, y]",
       [&] { clickGraph(curvix::OptimumTool, 0.5, 0); }, frame->optimumChoice, "y = x^2 - 4"},
      {"Definite Integral", curvix::DefIntTool, frame->defIntResult, "Integral = ?",
       [&] { integral("0", "1", "4", frame->defIntIntegralButton); }, frame->defIntChoice,
       "Def Integral (y = x^2 - 4)"},
  };
  enum Trigger { switchToolAndBack, removeAnotherRow, plotWithoutChoices, removeItsRow, pickAnother, clearAll };
  const struct {
    Trigger trigger;
    const char* what;
    bool stays;
  } triggers[] = {
      {switchToolAndBack, "switching tools and back", true},
      {removeAnotherRow, "removing another row", true},
      {plotWithoutChoices, "plotting a curve no tool takes", true},
      {removeItsRow, "removing the row it came from", false},
      {pickAnother, "picking another function", false},
      {clearAll, "Clear All", false},
  };
  for (const auto& kind : kinds) {
    for (const auto& t : triggers) {
      SCOPED_TRACE(testing::Message() << kind.what << ", " << t.what);
      click(frame->clearAllButton);
      plot("y = x");
      plot("y = 2");
      plot(parabola);
      for (wxChoice* choice : frame->functionChoices()) {
        if (choice->FindString(parabola) != wxNOT_FOUND) pick(choice, parabola);
      }
      kind.make();
      const wxString result = kind.line->GetLabel();
      ASSERT_NE(result, kind.firstText);
      messages.clear();
      switch (t.trigger) {
        case switchToolAndBack:
          choose(kind.tool == curvix::SolverTool ? curvix::OptimumTool : curvix::SolverTool);
          choose(kind.tool);
          break;
        case removeAnotherRow:
          frame->displayedList->SetItemState(frame->findRow("y = 2"), wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
          click(frame->removeButton);
          break;
        case plotWithoutChoices:
          plot("r = 2");
          break;
        case removeItsRow:
          frame->displayedList->SetItemState(frame->findRow(kind.sourceRow), wxLIST_STATE_SELECTED,
                                             wxLIST_STATE_SELECTED);
          click(frame->removeButton);
          break;
        case pickAnother:
          pickAsUser(kind.choice, "y = 2");
          break;
        case clearAll:
          click(frame->clearAllButton);
          break;
      }
      EXPECT_TRUE(messages.messages().empty());
      EXPECT_EQ(kind.line->GetLabel(), t.stays ? result : wxString(kind.firstText));
    }
  }
}

// A new function that the tools take moves their choices to it, and so
// takes the results of every tool that reads one of them.
TEST_F(ToolRows, PlottingAFunctionTheToolsTakeClearsTheirResults) {
  plot("y = x^2 - 4");
  clickGraph(curvix::OptimumTool, 0.5, 0);
  ASSERT_EQ(frame->optimumResult->GetLabel(), "Optimum at [0, -4]");
  plot("y = 2x + 1");
  EXPECT_EQ(frame->optimumResult->GetLabel(), "Optimum at [x, y]");
}

}  // namespace
