// Showing what a command of the session changed: the list's rows, the
// choices' entries, the graph, the result lines, a message box and the
// status bar, step by step in the order the command took them.

#include <type_traits>
#include <variant>

#include "curvix/graphFrame.h"
#include "curvix/uiText.h"
#include "platform/gui/messageBox.h"

using curvix::uiText;
namespace step = curvix::step;

// std::visit picks each step's branch at compile time, and the steps run in the order the outcome
// lists them, so a row or entry index in a later step counts the rows and entries that earlier
// steps inserted or deleted.
void GraphFrame::apply(const curvix::Outcome& outcome) {
  for (const curvix::OutcomeStep& each : outcome.steps) {
    std::visit(
        [this](const auto& s) {
          using Step = std::decay_t<decltype(s)>;
          if constexpr (std::is_same_v<Step, step::InsertRow>) {
            // New rows always go in at the top, so every row already listed moves down by one; the
            // record pointer and colour are then set on that same row 0.
            displayedList->InsertItem(0, uiText(s.label));
            displayedList->SetItemPtrData(0, reinterpret_cast<wxUIntPtr>(s.record));
            displayedList->SetItemTextColour(0, s.colour);
          } else if constexpr (std::is_same_v<Step, step::DeleteRow>) {
            displayedList->DeleteItem(s.row);
          } else if constexpr (std::is_same_v<Step, step::DeleteAllRows>) {
            displayedList->DeleteAllItems();
          } else if constexpr (std::is_same_v<Step, step::SelectOnlyRow>) {
            selectOnlyRow(s.row);
          } else if constexpr (std::is_same_v<Step, step::AppendEntry>) {
            choiceFor(s.slot)->Append(uiText(s.label), s.record);
          } else if constexpr (std::is_same_v<Step, step::DeleteEntry>) {
            choiceFor(s.slot)->Delete(static_cast<unsigned>(s.entry));
          } else if constexpr (std::is_same_v<Step, step::SelectEntry>) {
            choiceFor(s.slot)->SetSelection(s.entry);
          } else if constexpr (std::is_same_v<Step, step::ClearAllEntries>) {
            // Unlike the other entry steps, this one names no slot and empties every function
            // choice.
            for (wxChoice* choice : functionChoices()) choice->Clear();
          } else if constexpr (std::is_same_v<Step, step::ShowCurve>) {
            // Trace plays the curve in the given trace mode; otherwise the data set is drawn at
            // once.
            if (s.trace) {
              graphView->traceDataSet(s.dataSetId, s.traceMode);
            } else {
              graphView->drawDataSetNow(s.dataSetId);
            }
          } else if constexpr (std::is_same_v<Step, step::Slide>) {
            graphView->animateCurve(s.dataSetId, s.colour, s.x, s.y, s.moveBase);
          } else if constexpr (std::is_same_v<Step, step::StopAnimation>) {
            graphView->stopAnimation();
          } else if constexpr (std::is_same_v<Step, step::Repaint>) {
            graphView->Refresh(true);
          } else if constexpr (std::is_same_v<Step, step::ResultText>) {
            resultLabel(s.line)->SetLabel(uiText(s.text));
          } else if constexpr (std::is_same_v<Step, step::ResetResult>) {
            // The line's first text is looked up in resultFirstTexts, indexed by the line's enum
            // value.
            resultLabel(s.line)->SetLabel(resultFirstTexts[static_cast<std::size_t>(s.line)]);
          } else if constexpr (std::is_same_v<Step, step::Message>) {
            // A message owned by the window gets it as parent; any other gets nullptr.
            platform::showMessageBox(uiText(s.text), uiText(s.caption), s.style, s.ownedByWindow ? this : nullptr);
          } else if constexpr (std::is_same_v<Step, step::Status>) {
            // Status text always goes to the status bar's first field.
            SetStatusText(uiText(s.text), 0);
          }
        },
        each);
  }
}
