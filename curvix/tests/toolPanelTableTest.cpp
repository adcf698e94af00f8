// The tool panel table, read without a window: one panel per tool in the
// tool bar's order, every result line and function choice made exactly once,
// and every row's member of the type its piece makes.

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "curvix/toolPanelTable.h"
#include "curvix/toolTable.h"

namespace {

using curvix::PanelPiece;

// The index of the slot's type in curvix::PanelSlot that each piece needs.
std::size_t slotTypeOf(PanelPiece piece) {
  switch (piece) {
    case PanelPiece::title:
    case PanelPiece::label:
    case PanelPiece::help:
    case PanelPiece::result:
      return 0;
    case PanelPiece::field:
      return 1;
    case PanelPiece::button:
      return 2;
    case PanelPiece::choice:
      return 3;
    case PanelPiece::check:
      return 4;
    case PanelPiece::radio:
      return 5;
  }
  return 99;
}

TEST(ToolPanelTable, OnePanelPerToolInTheToolBarsOrder) {
  ASSERT_EQ(curvix::toolPanels().size(), curvix::tools.size());
  for (std::size_t i = 0; i < curvix::tools.size(); ++i) {
    EXPECT_EQ(curvix::toolPanels()[i].tool, curvix::tools[i].id) << "panel " << i;
    const curvix::PanelControl& first = curvix::toolPanels()[i].lines.front().controls.front();
    EXPECT_EQ(first.piece, PanelPiece::title) << "panel " << i;
    EXPECT_EQ(std::string(first.text).rfind("Current Tool: ", 0), 0u) << first.text;
  }
}

TEST(ToolPanelTable, EveryResultLineAndFunctionChoiceIsMadeOnce) {
  std::array<int, curvix::resultLineCount> results{};
  std::array<int, 12> choices{};
  curvix::forEachPanelControl([&](const curvix::PanelControl& control) {
    EXPECT_EQ(control.resultLine.has_value(), control.piece == PanelPiece::result) << control.text;
    EXPECT_EQ(control.choiceSlot.has_value(), control.piece == PanelPiece::choice) << control.text;
    if (control.resultLine) ++results.at(static_cast<std::size_t>(*control.resultLine));
    if (control.choiceSlot) ++choices.at(static_cast<std::size_t>(*control.choiceSlot));
  });
  for (std::size_t i = 0; i < results.size(); ++i) EXPECT_EQ(results[i], 1) << "result line " << i;
  for (std::size_t i = 0; i < choices.size(); ++i) EXPECT_EQ(choices[i], 1) << "choice " << i;
}

// A row whose member has another type would stop the window as it is made.
TEST(ToolPanelTable, EachRowKeepsItsControlInAMemberOfItsType) {
  for (const curvix::ToolPanel& panel : curvix::toolPanels()) {
    for (const curvix::PanelLine& line : panel.lines) {
      ASSERT_FALSE(line.controls.empty()) << "tool " << panel.tool;
      EXPECT_EQ(line.controls.size() % static_cast<std::size_t>(line.columns), 0u) << "tool " << panel.tool;
      for (const curvix::PanelControl& control : line.controls) {
        EXPECT_EQ(control.slot.index(), slotTypeOf(control.piece)) << "tool " << panel.tool << ": " << control.text;
        const bool routed = control.piece == PanelPiece::button || control.piece == PanelPiece::check;
        EXPECT_EQ(control.id != wxID_ANY, routed) << "tool " << panel.tool << ": " << control.text;
      }
    }
  }
}

// The heading that stays in view while a panel scrolls is its title and
// every function choice it has: the toolkit brings a choice that takes the
// keyboard focus into view by no means of its own.
TEST(ToolPanelTable, EveryFunctionChoiceStandsInItsPanelsHeading) {
  for (const curvix::ToolPanel& panel : curvix::toolPanels()) {
    const std::size_t heading = curvix::headingLineCount(panel);
    EXPECT_GE(heading, 2u) << "panel of tool " << panel.tool;
    for (std::size_t line = 0; line < panel.lines.size(); ++line) {
      for (const curvix::PanelControl& control : panel.lines[line].controls) {
        if (control.piece != PanelPiece::choice) continue;
        EXPECT_LT(line, heading) << "panel of tool " << panel.tool;
      }
    }
  }
}

}  // namespace
