#pragma once

// A main window for tests of the tools: functions plotted, entries picked in
// the tools' choices, clicks on the graph, and every message box recorded.

#include <vector>

#include "curvix/choiceRules.h"
#include "curvix/commandIds.h"
#include "curvix/tests/mainWindowFixture.h"

class ToolWindow : public QuickWindow {
 protected:
  // The entry labelled `label` picked in `choice`.
  void pick(wxChoice* choice, const wxString& label) {
    const int entry = choice->FindString(label, true);
    ASSERT_NE(entry, wxNOT_FOUND) << label.utf8_string();
    choice->SetSelection(entry);
  }

  // A click on the graph with the tool `toolId` shown.
  void clickGraph(int toolId, double x, double y) {
    choose(toolId);
    frame->onGraphClick(x, y);
  }

  const std::vector<markedPoint>& markers() const { return frame->graphView->markers(); }

  // The selections of the twelve choices, in the order of curvix::ChoiceSlot.
  std::vector<int> selections() const {
    std::vector<int> all;
    for (const wxChoice* choice : frame->functionChoices()) all.push_back(choice->GetSelection());
    return all;
  }

  // A field message names its tool and has no parent; a failed calculation
  // is an error owned by the frame.
  void expectFieldMessage(const wxString& text, const wxString& tool) {
    ASSERT_EQ(messages.messages().size(), 1u);
    const wxtest::MessageBoxRecorder::Message& m = messages.messages()[0];
    EXPECT_EQ(m.text, text);
    EXPECT_EQ(m.caption, tool);
    EXPECT_EQ(m.style, wxOK | wxCENTRE);
    EXPECT_EQ(m.parent, nullptr);
  }
  void expectFailure(const wxString& text) {
    ASSERT_EQ(messages.messages().size(), 1u);
    const wxtest::MessageBoxRecorder::Message& m = messages.messages()[0];
    EXPECT_EQ(m.text, text);
    EXPECT_EQ(m.caption, "Error");
    EXPECT_EQ(m.style, wxOK | wxICON_ERROR);
    EXPECT_EQ(m.parent, frame);
  }

  wxtest::MessageBoxRecorder messages;
};
